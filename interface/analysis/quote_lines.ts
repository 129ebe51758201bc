// The priced lines a reader found in a quote, ready to show under the offer so that
// the scopes of offers compared by their totals can be read side by side.
import { display_unit } from '../intake';
import type { BriefQuoteLine, ComparisonQuote, CurrencyFormatter, NumberFormatter } from './types';
import { known } from './values';

/**
 * The quote's lines with every value formatted: amounts in the quote's own currency
 * (bare when the quote names none), a value the line does not state as `unknown`.
 * Stored lines are read defensively; a line without any text or figure is left out.
 */
export function quote_lines(
  quote: ComparisonQuote,
  format_number: NumberFormatter,
  format_amount: CurrencyFormatter,
  unknown: string,
): BriefQuoteLine[] {
  const stored: unknown = quote.lines;
  if (!Array.isArray(stored)) return [];
  const amount = (value: unknown) =>
    !known(value) ? unknown : quote.currency ? format_amount(value, quote.currency) : format_number(value);
  return stored
    .filter((line: unknown): line is Record<string, unknown> => line !== null && typeof line === 'object')
    .map((line) => ({
      item: typeof line.item === 'string' && line.item.trim() !== '' ? line.item : unknown,
      quantity: known(line.quantity) ? format_number(line.quantity) : unknown,
      unit: typeof line.unit === 'string' && line.unit.trim() !== '' ? display_unit(line.unit) : unknown,
      unitPrice: amount(line.unit_price),
      amount: amount(line.amount),
    }))
    .filter((line) => Object.values(line).some((value) => value !== unknown));
}
