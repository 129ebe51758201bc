// A validity read from a document that can be read two ways ("04/05/2027" in a quote
// that does not write month first) is never taken as either date: the purchaser is
// shown what the document writes and both readings, and the one chosen is stored as
// their entry.
import { read_date, writes_month_first } from './dates';
import type { ComparisonQuote } from './types';

export interface DateChoice {
  /** the date as the document writes it */
  written: string;
  /** day first, then month first, each as YYYY-MM-DD */
  readings: [string, string];
}

/** The two readings of the quote's validity as read, or null when it reads one way or not at all. */
export function validity_choice(quote: Pick<ComparisonQuote, 'validity' | 'source'>): DateChoice | null {
  if (typeof quote.validity !== 'string') return null;
  const reading = read_date(quote.validity, writes_month_first(quote.source ?? ''));
  if (reading.kind !== 'ambiguous') return null;
  return { written: quote.validity.trim(), readings: [reading.dayFirst, reading.monthFirst] };
}
