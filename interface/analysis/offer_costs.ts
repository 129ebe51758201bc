// The pieces both evaluations of an offer price it with, by the unit price or by the
// quoted total: the purchaser's entry, a cost in the base
// currency and how complete the offer's cost is.
import type { PriceScope } from './types';
import { cent_amount } from './rounding';
import { is_record, known } from './values';

/** The value stored under a key of a plain object, if the object has that key. */
export function own_entry(container: unknown, key: string): { found: boolean; value: unknown } {
  if (!is_record(container) || !Object.hasOwn(container, key)) return { found: false, value: undefined };
  return { found: true, value: container[key] };
}

/** A cost in the base currency, to the cent; null when the cost or the rate is unknown or the cost is negative. */
export function converted_cost(value: unknown, rate: number | null): number | null {
  return known(value) && value >= 0 && rate !== null ? cent_amount(value * rate) : null;
}

/** Complete when every part of the cost is known, quoted when the quote's own figure stands for it. */
export function price_scope(landed: number | null, quoted_cost: number | null): PriceScope {
  return landed !== null ? 'complete' : quoted_cost !== null ? 'quoted' : 'unknown';
}
