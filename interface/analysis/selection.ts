// The offer the purchaser chose for the decision, as every shared form of the
// comparison names it: the brief, the printed sheet and the exported table.
import type { ComparisonDocument, Translator } from './types';

export interface PurchaserSelection {
  /** index of the chosen quote */
  index: number;
  /** "Selected by the purchaser on 14/12/2026" */
  text: string;
}

/**
 * The purchaser's choice, or null when none was made or the stored index names no
 * quote. A choice saved without its moment is still named, without a date.
 */
export function purchaser_selection(
  document: Pick<ComparisonDocument, 'quotes' | 'selectedOffer' | 'selectedAt'>,
  t: Translator,
  format_date: (moment: Date) => string,
): PurchaserSelection | null {
  const stored = document.selectedOffer;
  if (typeof stored !== 'string' || !/^\d$/.test(stored)) return null;
  const index = Number(stored);
  if (index >= document.quotes.length) return null;
  const moment = typeof document.selectedAt === 'string' ? new Date(document.selectedAt) : null;
  const text =
    moment === null || Number.isNaN(moment.getTime())
      ? t('brief.selectedUndated')
      : t('brief.selected').replace('{date}', format_date(moment));
  return { index, text };
}
