// The comparison defaults of the desktop state. The core stores whatever JSON value it was
// given under "comparison" and hands it back unchanged, so the interface checks its shape:
// anything but an object with an ISO 4217 currency code (and, if given, an object of rates) means the
// built-in defaults, EUR and no rates, quietly, as if nothing had been stored.

import type { ComparisonDefaults } from '../../analysis';
import { is_currency_code } from '../../intake';

const BUILT_IN_DEFAULTS: Readonly<ComparisonDefaults> = Object.freeze({ currency: 'EUR', rates: {} });

function plain_object(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * The stored defaults when they have the expected shape; rates that are not finite numbers
 * are dropped, and so are dates that are not moments of a kept rate.
 */
export function comparison_defaults(stored: unknown): ComparisonDefaults {
  if (!plain_object(stored)) return { ...BUILT_IN_DEFAULTS, rates: {} };
  const { currency, rates, rateDates: rate_dates } = stored;
  if (!is_currency_code(currency) || typeof currency !== 'string') return { ...BUILT_IN_DEFAULTS, rates: {} };
  if (rates !== undefined && !plain_object(rates)) return { ...BUILT_IN_DEFAULTS, rates: {} };
  const kept: Record<string, number> = {};
  for (const [code, rate] of Object.entries(rates ?? {})) {
    if (is_currency_code(code) && typeof rate === 'number' && Number.isFinite(rate)) kept[code] = rate;
  }
  const dates: Record<string, string> = {};
  for (const [code, moment] of Object.entries(plain_object(rate_dates) ? rate_dates : {})) {
    if (Object.hasOwn(kept, code) && typeof moment === 'string' && !Number.isNaN(Date.parse(moment))) {
      dates[code] = moment;
    }
  }
  return Object.keys(dates).length > 0 ? { currency, rates: kept, rateDates: dates } : { currency, rates: kept };
}
