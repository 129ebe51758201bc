// The settings page's rules, free of React: the comparison defaults form, the feedback
// form's checks and which pilot controls are usable.

import { CURRENCY_CODES, is_currency_code } from '../../intake';

/** The currencies the page offers first, each with a rate field of its own. */
const OFFERED_CURRENCIES = ['EUR', 'CZK', 'USD'] as const;

/** Every ISO 4217 code, the offered ones first and the rest in alphabetical order. */
export const BASE_CURRENCIES: readonly string[] = [
  ...OFFERED_CURRENCIES,
  ...[...CURRENCY_CODES].filter((code) => !OFFERED_CURRENCIES.some((offered) => offered === code)).sort(),
];

export type Rates = Readonly<Record<string, number>>;

export interface ComparisonDefaults {
  currency: string;
  rates: Rates;
  /** when each rate was saved (ISO 8601 UTC), where known */
  rateDates?: Readonly<Record<string, string>>;
}

/**
 * The stored defaults as the form starts from them: the built-in defaults, EUR and no rates,
 * for anything that is not the expected shape.
 */
export { comparison_defaults as defaults_of } from '../frame/comparison-defaults';

/**
 * The currencies with a rate field: the offered ones other than the base, then those with a
 * stored rate and those the purchaser added, each once and never the base itself.
 */
export function rate_currencies(base: string, rates: Rates = {}, added: readonly string[] = []): string[] {
  const shown = [...OFFERED_CURRENCIES, ...Object.keys(rates), ...added].filter(
    (code) => code !== base && is_currency_code(code),
  );
  return [...new Set(shown)];
}

/** The codes a rate can still be added for: every ISO 4217 code without a field yet. */
export function addable_currencies(base: string, shown: readonly string[]): string[] {
  return BASE_CURRENCIES.filter((code) => code !== base && !shown.includes(code));
}

/** The code typed or chosen to add a rate for, when it is an ISO 4217 code; "gbp" counts as GBP. */
export function chosen_currency(text: string): string | undefined {
  const code = text.trim().toUpperCase();
  return is_currency_code(code) ? code : undefined;
}

/** "1 EUR → CZK": one unit of the source currency in the base currency. */
export function rate_label(source: string, base: string): string {
  return `1 ${source} → ${base}`;
}

/** A new base currency starts with no rates. */
export function with_base(_defaults: ComparisonDefaults, currency: string): ComparisonDefaults {
  return { currency, rates: {} };
}

/** The number typed into a rate field; an emptied field counts as 0. */
export function typed_rate(text: string): number {
  if (text.trim() === '') return 0;
  const value = Number(text);
  return Number.isFinite(value) ? value : 0;
}

export function with_rate(defaults: ComparisonDefaults, currency: string, text: string): ComparisonDefaults {
  return { ...defaults, rates: { ...defaults.rates, [currency]: typed_rate(text) } };
}

/**
 * The defaults as saved now: each rate keeps the date it was saved with (or none, when it was
 * saved before dates were kept) while it and the base currency stay the same, a new or
 * changed rate is dated now, and an emptied one has none.
 * A new comparison is offered the more recently entered of these and the rates typed in
 * comparisons.
 */
export function dated_defaults(saved: ComparisonDefaults, typed: ComparisonDefaults, now: Date): ComparisonDefaults {
  const rate_dates: Record<string, string> = {};
  for (const [code, rate] of Object.entries(typed.rates)) {
    if (!(rate > 0)) continue;
    if (saved.currency !== typed.currency || saved.rates[code] !== rate) rate_dates[code] = now.toISOString();
    else if (saved.rateDates?.[code] !== undefined) rate_dates[code] = saved.rateDates[code];
  }
  return { currency: typed.currency, rates: { ...typed.rates }, rateDates: rate_dates };
}

/** What a rate field shows: the stored rate, or nothing. */
export function rate_text(rates: Rates, currency: string): string {
  const value = rates[currency];
  return typeof value === 'number' ? String(value) : '';
}

export const FEEDBACK_CATEGORIES = [
  { value: 'bug', label: 'pilot.bug' },
  { value: 'idea', label: 'pilot.idea' },
  { value: 'other', label: 'pilot.other' },
] as const;

export type FeedbackCategory = (typeof FEEDBACK_CATEGORIES)[number]['value'];

export const MESSAGE_LENGTH = { shortest: 10, longest: 4000 } as const;
export const EMAIL_LONGEST = 200;

// The form's own check of an address: one @ with something on both sides, no spaces, and
// a dot inside the domain. The core checks only the length.
const EMAIL_SHAPE = /^[^\s@]+@[^\s@.]+(\.[^\s@.]+)+$/;

/** An empty address is fine; otherwise a well-formed one of at most 200 characters. */
export function email_acceptable(email: string): boolean {
  if (email === '') return true;
  return email.length <= EMAIL_LONGEST && EMAIL_SHAPE.test(email);
}

/** 10 to 4000 characters, counting as the text area does. */
export function message_acceptable(message: string): boolean {
  const length = message.length;
  return length >= MESSAGE_LENGTH.shortest && length <= MESSAGE_LENGTH.longest;
}

/** The answer of `pilot_state`. */
export interface PilotState {
  configured: boolean;
  consent: boolean;
  countryConsent: boolean;
}

export interface PilotControls {
  configured: boolean;
  statisticsTicked: boolean;
  statisticsDisabled: boolean;
  countryTicked: boolean;
  countryDisabled: boolean;
  sendDisabled: boolean;
  checkDisabled: boolean;
  installDisabled: boolean;
}

/**
 * Which pilot controls are usable. Until the pilot state has loaded (or when loading it
 * failed) the service counts as not configured.
 */
export function pilot_controls(
  pilot: PilotState | null,
  busy: { consent: boolean; feedback: boolean; update: boolean },
): PilotControls {
  const configured = pilot?.configured === true;
  const consent = pilot?.consent === true;
  return {
    configured,
    statisticsTicked: consent,
    statisticsDisabled: !configured || busy.consent,
    countryTicked: consent && pilot?.countryConsent === true,
    countryDisabled: !configured || busy.consent || !consent,
    sendDisabled: !configured || busy.feedback,
    checkDisabled: !configured || busy.update,
    installDisabled: busy.update,
  };
}

/** The update section's status line: the last outcome, else the unconfigured note. */
export function update_status_line(status: string, configured: boolean): string {
  if (status !== '') return status;
  return configured ? '' : 'pilot.unconfigured';
}
