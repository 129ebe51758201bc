// The comparison document: creation from imported quotes, the saved form and its text.
import type { ComparisonDocument, ComparisonOptions, NewComparison, SavedComparison } from './types';
import { corrected_quotes } from './corrections';
import { evaluate } from './evaluate';
import { proposed_price_basis } from './price_basis';
import { offered_rates } from './rate_memory';

const TOP_LEVEL_ORDER = ['id', 'title', 'quotes', 'options', 'selectedOffer', 'selectedAt', 'decisionSummary'] as const;
const OPTION_ORDER = [
  'quantity',
  'unit',
  'currency',
  'rates',
  'rateSource',
  'reference',
  'fees',
  'confirmed',
  'rateTimestamp',
  'rateDates',
  'carriedRates',
  'priceBasis',
] as const;

/** A new comparison from the imported quotes in file order and the comparison defaults. */
export function create_comparison({ quotes, defaults, remembered, title, now, id }: NewComparison): ComparisonDocument {
  const with_quantity = quotes.find((quote) => quote.quantity !== null && quote.quantity !== undefined);
  const with_unit = quotes.find((quote) => quote.quantity_unit !== null && quote.quantity_unit !== undefined);
  const currencies = new Set(quotes.map((quote) => quote.currency ?? null));
  const shared_currency = currencies.size === 1 ? [...currencies][0] : null;
  const currency = shared_currency ?? defaults.currency;
  // Only rates to this base currency: a Settings rate to another base would convert wrongly.
  const offered = offered_rates(currency, defaults, remembered ?? {});
  const options: ComparisonOptions = {
    quantity: with_quantity?.quantity ?? 0,
    unit: with_unit?.quantity_unit ?? '',
    currency,
    rates: offered.rates,
    rateSource: 'manual',
    reference: 0,
    fees: {},
    confirmed: [],
    rateTimestamp: now.toISOString(),
  };
  if (offered.carriedRates.length > 0) {
    options.rateDates = offered.rateDates;
    options.carriedRates = offered.carriedRates;
  }
  // Proposed only; the purchaser may go back to the unit price on the result page.
  if (proposed_price_basis(quotes) === 'total') options.priceBasis = 'total';
  return { id: id ?? crypto.randomUUID(), title, quotes, options };
}

/** Members in written order: known ones first, then any others as they come. */
function ordered<T extends object>(value: T, order: readonly string[], leave_out: readonly string[] = []): T {
  const result: Record<string, unknown> = {};
  const source = value as Record<string, unknown>;
  for (const key of order) if (Object.hasOwn(source, key) && source[key] !== undefined) result[key] = source[key];
  for (const key of Object.keys(source)) {
    if (!order.includes(key) && !leave_out.includes(key) && source[key] !== undefined) result[key] = source[key];
  }
  return result as T;
}

/** The document's members in written order, without `updatedAt` and `analysis`. */
function ordered_document(document: ComparisonDocument | SavedComparison): Record<string, unknown> {
  const top = ordered(document, TOP_LEVEL_ORDER, ['updatedAt', 'analysis']) as Record<string, unknown>;
  if (document.options !== null && typeof document.options === 'object') {
    top.options = ordered(document.options, OPTION_ORDER);
  }
  return top;
}

/**
 * What every save sends: the document without `updatedAt`, evaluated afresh with
 * today's local date ("YYYY-MM-DD"), `analysis` last and left out when the options fail.
 */
export function saved_form(document: ComparisonDocument, today: string): SavedComparison {
  const copy = ordered_document(document) as unknown as SavedComparison;
  const result = evaluate(corrected_quotes(copy.quotes, copy.options), copy.options, today);
  return result.ok ? { ...copy, analysis: result.analysis } : copy;
}

/**
 * The JSON text of a document as saved: members in their written order and
 * without `updatedAt`, so the same document always gives the same text.
 */
export function comparison_text(document: ComparisonDocument | SavedComparison): string {
  const top = ordered_document(document);
  if (document.analysis !== undefined) top.analysis = document.analysis;
  return JSON.stringify(top);
}

/** The local calendar date of a moment as "YYYY-MM-DD", the form the evaluation compares validity with. */
export function local_calendar_date(moment: Date): string {
  const year = String(moment.getFullYear()).padStart(4, '0');
  const month = String(moment.getMonth() + 1).padStart(2, '0');
  const day = String(moment.getDate()).padStart(2, '0');
  return `${year}-${month}-${day}`;
}
