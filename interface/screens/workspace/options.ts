// Changes of the comparison's options through the result page's controls. Each returns
// a new document; the page hands it to the autosave.

import type { ComparisonDocument, ComparisonOptions, OfferedRates } from '../../analysis';

const STANDARD_UNITS = ['kg', 'pcs', 't', 'm', 'm2', 'm3', 'h', 'l'];
const STANDARD_CURRENCIES = ['EUR', 'CZK', 'USD'];

function distinct(values: string[]): string[] {
  return [...new Set(values)];
}

/** The unit choice: the current unit, each quote's unit ("" when absent), then the usual ones. */
export function unit_choices(document: ComparisonDocument): string[] {
  return distinct([
    document.options.unit,
    ...document.quotes.map((quote) => quote.quantity_unit ?? ''),
    ...STANDARD_UNITS,
  ]);
}

/** The base currency choice: the current one, each quote's currency, then EUR, CZK and USD. */
export function currency_choices(document: ComparisonDocument): string[] {
  const quoted = document.quotes.map((quote) => quote.currency).filter((code): code is string => !!code);
  return distinct([document.options.currency, ...quoted, ...STANDARD_CURRENCIES]);
}

/** The currencies that need a manual rate, once each, in quote order. */
export function foreign_currencies(document: ComparisonDocument): string[] {
  const base = document.options.currency;
  const quoted = document.quotes
    .map((quote) => quote.currency)
    .filter((code): code is string => !!code && code !== base);
  return distinct(quoted);
}

function with_options(document: ComparisonDocument, change: Partial<ComparisonOptions>): ComparisonDocument {
  return { ...document, options: { ...document.options, ...change } };
}

/** A typed quantity; an emptied field stores 0. */
export function with_quantity(document: ComparisonDocument, typed: string): ComparisonDocument {
  const quantity = typed.trim() === '' ? 0 : Number(typed);
  return with_options(document, { quantity });
}

export function with_unit(document: ComparisonDocument, unit: string): ComparisonDocument {
  return with_options(document, { unit, confirmed: [] });
}

/** Another base currency: the rates to it offered from earlier entries, none otherwise. */
export function with_currency(
  document: ComparisonDocument,
  currency: string,
  now: Date,
  offered: OfferedRates = { rates: {}, rateDates: {}, carriedRates: [] },
): ComparisonDocument {
  return with_options(document, {
    currency,
    rates: { ...offered.rates },
    rateTimestamp: now.toISOString(),
    rateDates: { ...offered.rateDates },
    carriedRates: [...offered.carriedRates],
  });
}

/** A typed rate, dated now and no longer carried; an emptied field leaves the currency without a rate. */
export function with_rate(document: ComparisonDocument, code: string, typed: string, now: Date): ComparisonDocument {
  const { options } = document;
  const rates = { ...options.rates };
  const carried = (options.carriedRates ?? []).filter((carried_code) => carried_code !== code);
  const rate_dates = { ...options.rateDates };
  // Rates of a document written before each had its date keep the moment they were set.
  const set_at = Date.parse(options.rateTimestamp);
  for (const other of Object.keys(rates)) {
    if (Object.hasOwn(rate_dates, other) || carried.includes(other) || Number.isNaN(set_at)) continue;
    rate_dates[other] = new Date(set_at).toISOString();
  }
  if (typed.trim() === '') {
    delete rates[code];
    delete rate_dates[code];
  } else {
    rates[code] = Number(typed);
    rate_dates[code] = now.toISOString();
  }
  return with_options(document, {
    rates,
    rateTimestamp: now.toISOString(),
    rateDates: rate_dates,
    carriedRates: carried,
  });
}

export function with_reference(document: ComparisonDocument, reference: number): ComparisonDocument {
  return with_options(document, { reference, confirmed: [] });
}

/** A typed other-cost entry; emptying the field removes the entry. */
export function with_fee(document: ComparisonDocument, index: number, typed: string): ComparisonDocument {
  const fees = { ...document.options.fees };
  if (typed.trim() === '') delete fees[String(index)];
  else fees[String(index)] = Number(typed);
  return with_options(document, { fees });
}

export function with_confirmed(document: ComparisonDocument, index: number, checked: boolean): ComparisonDocument {
  const others = document.options.confirmed.filter((confirmed) => confirmed !== index);
  return with_options(document, { confirmed: checked ? [...others, index] : others });
}

export function with_selected_offer(document: ComparisonDocument, index: number, now: Date): ComparisonDocument {
  return { ...document, selectedOffer: String(index), selectedAt: now.toISOString() };
}

export function with_title(document: ComparisonDocument, title: string): ComparisonDocument {
  return { ...document, title: title.slice(0, 199) };
}

export function with_decision_summary(document: ComparisonDocument, decision_summary: string): ComparisonDocument {
  return { ...document, decisionSummary: decision_summary };
}
