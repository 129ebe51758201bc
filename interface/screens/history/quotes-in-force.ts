// A listed comparison's quotes as the purchaser corrected them: the list and its search
// show the supplier, product and quote number in force, not the ones first read. The
// summary carries the purchaser's entries for those names; the analysis's own correction
// rules lay them over the values read, as the result page does.

import { corrected_quote, corrections_of, type ComparisonOptions, type ComparisonQuote } from '../../analysis';
import type { ListedComparison } from './listed-comparison';

function is_object(value: unknown): value is object {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The stored quotes with the trusted entries laid over them; a stored quote that is no object stays as it is. */
export function quotes_in_force(comparison: ListedComparison): unknown[] {
  const quotes: unknown[] = Array.isArray(comparison.quotes) ? comparison.quotes : [];
  const corrections = corrections_of(comparison.options as Partial<ComparisonOptions> | undefined);
  if (Object.keys(corrections).length === 0) return quotes;
  return quotes.map((quote, index) => {
    const entries = corrections[String(index)];
    return entries && is_object(quote) ? corrected_quote(quote as ComparisonQuote, entries) : quote;
  });
}
