// A quote whose text was recognised from page images: every value it holds is
// marked for review, since recognition can read a 5 as an S or lose a decimal
// comma, and the pages that could not be recognised are named.

import { FIELD_NAMES } from './fields';
import type { ExtractedQuote } from './types';
import { field_warning, page_warning } from './warnings';

export function mark_scanned(
  quote: ExtractedQuote,
  recognised_pages: readonly number[],
  unread_pages: readonly number[],
): ExtractedQuote {
  if (recognised_pages.length === 0 && unread_pages.length === 0) return quote;
  const warnings = [...quote.warnings];
  for (const page of unread_pages) warnings.push(page_warning(page));
  if (recognised_pages.length > 0) {
    for (const field of FIELD_NAMES) {
      if (quote[field] !== null) warnings.push(field_warning('review.recognised', field));
    }
  }
  return recognised_pages.length > 0 ? { ...quote, warnings, scanned: true } : { ...quote, warnings };
}
