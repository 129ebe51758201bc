// Exchange rates a purchaser entered, remembered per pair (the converted currency to a
// base currency) with the moment each was entered. A new comparison is offered, for
// each pair it may need, the more recently entered of the Settings default and the
// rate last typed in a comparison; an undated Settings rate counts as older than any
// typed one.

import { is_currency_code } from '../intake';
import type { ComparisonDefaults, ComparisonOptions } from './types';
import { is_record } from './values';

/** One rate as it was entered: one unit of a currency in the base currency, and when. */
interface RememberedRate {
  rate: number;
  /** ISO 8601 UTC moment with milliseconds */
  enteredAt: string;
}

/** By base currency, then by the currency converted into it. */
export type RememberedRates = Record<string, Record<string, RememberedRate>>;

/** The rates a comparison starts from for one base currency. */
export interface OfferedRates {
  rates: Record<string, number>;
  rateDates: Record<string, string>;
  /** the currencies whose rate was carried from an earlier entry, each once */
  carriedRates: string[];
}

/** One rate of the comparison as the page, the brief and the shared files list it. */
export interface RateEntry {
  currency: string;
  rate: number;
  /** when the rate was entered; null for a Settings rate stored before its date was kept */
  enteredAt: string | null;
  /** true when the rate was carried from an earlier entry and not typed in this comparison */
  carried: boolean;
}

/** The most pairs kept: the preference holds at most 4 kB. */
export const MOST_REMEMBERED = 40;

const MOMENT = /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/;

function moment_text(value: unknown): value is string {
  return typeof value === 'string' && MOMENT.test(value) && !Number.isNaN(Date.parse(value));
}

function usable_rate(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value) && value > 0;
}

/** The remembered rates of the desktop state; entries of another shape are left out. */
export function remembered_rates_of(stored: unknown): RememberedRates {
  const kept: RememberedRates = {};
  if (!is_record(stored)) return kept;
  for (const [base, pairs] of Object.entries(stored)) {
    if (!is_currency_code(base) || !is_record(pairs)) continue;
    for (const [code, entry] of Object.entries(pairs)) {
      if (code === base || !is_currency_code(code) || !is_record(entry)) continue;
      const { rate, enteredAt } = entry;
      if (!usable_rate(rate) || !moment_text(enteredAt)) continue;
      kept[base] = { ...kept[base], [code]: { rate, enteredAt } };
    }
  }
  return kept;
}

/** The later of two moments; a missing one is older than any other. */
function later(first: string | undefined, second: string | undefined): 'first' | 'second' {
  if (first === undefined) return 'second';
  if (second === undefined) return 'first';
  return Date.parse(first) > Date.parse(second) ? 'first' : 'second';
}

/**
 * The rates offered for a base currency: for each currency with a Settings default
 * (when Settings use the same base) or a remembered rate, the more recently entered
 * of the two; on the same moment the remembered one.
 */
export function offered_rates(base: string, defaults: ComparisonDefaults, remembered: RememberedRates): OfferedRates {
  const offered: OfferedRates = { rates: {}, rateDates: {}, carriedRates: [] };
  const from_settings = defaults.currency === base ? defaults.rates : {};
  const from_comparisons = Object.hasOwn(remembered, base) ? remembered[base] : {};
  const codes = new Set([...Object.keys(from_settings), ...Object.keys(from_comparisons)]);
  for (const code of codes) {
    if (code === base) continue;
    const setting = Object.hasOwn(from_settings, code) ? from_settings[code] : undefined;
    const setting_date = defaults.rateDates?.[code];
    const typed = Object.hasOwn(from_comparisons, code) ? from_comparisons[code] : undefined;
    const choice =
      typed === undefined
        ? 'first'
        : !usable_rate(setting)
          ? 'second'
          : later(moment_text(setting_date) ? setting_date : undefined, typed.enteredAt);
    if (choice === 'second' && typed !== undefined) {
      offered.rates[code] = typed.rate;
      offered.rateDates[code] = typed.enteredAt;
    } else if (usable_rate(setting)) {
      offered.rates[code] = setting;
      if (moment_text(setting_date)) offered.rateDates[code] = setting_date;
    } else {
      continue;
    }
    offered.carriedRates.push(code);
  }
  return offered;
}

/**
 * The remembered rates with the rates typed in this comparison added: each replaces
 * the remembered one of its pair unless that was entered later. Only the most
 * recently entered pairs are kept. Null when nothing changes.
 */
export function remembered_with(remembered: RememberedRates, options: ComparisonOptions): RememberedRates | null {
  const base = options.currency;
  if (!is_currency_code(base) || !is_record(options.rates) || !is_record(options.rateDates)) return null;
  const carried = Array.isArray(options.carriedRates) ? options.carriedRates : [];
  const pairs = { ...(Object.hasOwn(remembered, base) ? remembered[base] : {}) };
  let changed = false;
  for (const [code, rate] of Object.entries(options.rates)) {
    const entered_at = options.rateDates[code];
    if (code === base || !is_currency_code(code) || carried.includes(code)) continue;
    if (!usable_rate(rate) || !moment_text(entered_at)) continue;
    const known = Object.hasOwn(pairs, code) ? pairs[code] : undefined;
    if (known !== undefined && (later(known.enteredAt, entered_at) === 'first' || known.enteredAt === entered_at)) {
      continue;
    }
    pairs[code] = { rate, enteredAt: entered_at };
    changed = true;
  }
  if (!changed) return null;
  const every = Object.entries({ ...remembered, [base]: pairs }).flatMap(([pair_base, entries]) =>
    Object.entries(entries).map(([code, entry]) => ({ base: pair_base, code, entry })),
  );
  every.sort((first, second) => Date.parse(second.entry.enteredAt) - Date.parse(first.entry.enteredAt));
  const kept: RememberedRates = {};
  for (const { base: pair_base, code, entry } of every.slice(0, MOST_REMEMBERED)) {
    kept[pair_base] = { ...kept[pair_base], [code]: entry };
  }
  return kept;
}

/** When the rate of a currency was entered: its own date, else the comparison's one rate moment. */
function rate_date(options: ComparisonOptions, code: string): string | null {
  const own = is_record(options.rateDates) ? options.rateDates[code] : undefined;
  if (typeof own === 'string') return own;
  const carried = Array.isArray(options.carriedRates) && options.carriedRates.includes(code);
  // A Settings rate carried before its date was kept has no moment of its own.
  return carried ? null : options.rateTimestamp;
}

/** The rates used by the offers (a currency other than the base), once each in quote order. */
export function rate_entries(document: {
  quotes: ReadonlyArray<{ currency?: string | null }>;
  options: ComparisonOptions;
}): RateEntry[] {
  const { options } = document;
  const codes = [...new Set(document.quotes.map((quote) => quote.currency))].filter(
    (code): code is string => typeof code === 'string' && code !== options.currency,
  );
  return codes.flatMap((code) => {
    const rate = is_record(options.rates) ? options.rates[code] : undefined;
    if (!usable_rate(rate)) return [];
    const carried = Array.isArray(options.carriedRates) && options.carriedRates.includes(code);
    return [{ currency: code, rate, enteredAt: rate_date(options, code), carried }];
  });
}

/** "entered on 14 Dec 2026, 09:30", "remembered, entered on …" or "default from Settings". */
export function rate_note(entry: RateEntry, t: (key: string) => string, format_moment: (moment: Date) => string) {
  if (entry.enteredAt === null) return t('comparison.rateFromSettings');
  const moment = new Date(entry.enteredAt);
  const date = Number.isNaN(moment.getTime()) ? entry.enteredAt : format_moment(moment);
  return t(entry.carried ? 'comparison.rateRemembered' : 'comparison.rateEntered').replace('{date}', date);
}
