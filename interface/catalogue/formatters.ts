// Numbers, amounts, dates and times in the conventions of the interface language.
// The language code serves as the locale; the platform's Intl services do the work.

import type { Language } from './languages';

const number_formats = new Map<string, Intl.NumberFormat>();
const date_formats = new Map<string, Intl.DateTimeFormat>();

function number_format(language: Language, options: Intl.NumberFormatOptions): Intl.NumberFormat {
  const cache_key = `${language}|${JSON.stringify(options)}`;
  let format = number_formats.get(cache_key);
  if (!format) {
    format = new Intl.NumberFormat(language, options);
    number_formats.set(cache_key, format);
  }
  return format;
}

/**
 * The locale dates are written in: the interface language's, with English in day-month
 * order (as in Britain) unless the system itself is set to US English.
 */
export function date_locale(
  language: Language,
  system_locale: string | undefined = globalThis.navigator?.language,
): string {
  if (language !== 'en') return language;
  return /^en[-_]US\b/iu.test(system_locale ?? '') ? 'en-US' : 'en-GB';
}

function date_format(language: Language, options: Intl.DateTimeFormatOptions): Intl.DateTimeFormat {
  const cache_key = `${language}|${JSON.stringify(options)}`;
  let format = date_formats.get(cache_key);
  if (!format) {
    format = new Intl.DateTimeFormat(date_locale(language), options);
    date_formats.set(cache_key, format);
  }
  return format;
}

export interface NumberOptions {
  /** Fewest digits after the decimal separator (default 0). */
  readonly minimumFractionDigits?: number;
  /** Most digits after the decimal separator (default 3 for plain numbers). */
  readonly maximumFractionDigits?: number;
}

/** A plain number with the language's grouping and decimal separator. */
export function format_number(language: Language, value: number, options: NumberOptions = {}): string {
  return number_format(language, {
    minimumFractionDigits: options.minimumFractionDigits,
    maximumFractionDigits: options.maximumFractionDigits,
  }).format(value);
}

/**
 * An amount in a currency: the currency's symbol where the language has one, its code otherwise.
 * By default the currency's own number of decimals (two for most). A code that Intl refuses
 * is shown as the number followed by the code, so a bad code never hides the amount.
 */
export function format_amount(
  language: Language,
  amount: number,
  currency: string,
  options: NumberOptions = {},
): string {
  const code = currency.trim().toUpperCase();
  try {
    return number_format(language, {
      style: 'currency',
      currency: code,
      currencyDisplay: 'symbol',
      minimumFractionDigits: options.minimumFractionDigits,
      maximumFractionDigits: options.maximumFractionDigits,
    }).format(amount);
  } catch {
    const digits = {
      minimumFractionDigits: options.minimumFractionDigits ?? 2,
      maximumFractionDigits: options.maximumFractionDigits ?? 2,
    };
    return code ? `${format_number(language, amount, digits)} ${code}` : format_number(language, amount, digits);
  }
}

/** A moment from whole seconds since 1970-01-01 00:00 UTC, the core's time stamps. */
export function moment_of_seconds(seconds: number): Date {
  return new Date(seconds * 1000);
}

/** The local day of a moment: two-digit day and month, full year, in the language's order. */
export function format_date(language: Language, moment: Date): string {
  return date_format(language, { day: '2-digit', month: '2-digit', year: 'numeric' }).format(moment);
}

/** The local time of a moment: two-digit hour and minute. */
export function format_time(language: Language, moment: Date): string {
  return date_format(language, { hour: '2-digit', minute: '2-digit' }).format(moment);
}

/** The local day and time of a moment, joined in the language's own way. */
export function format_date_time(language: Language, moment: Date): string {
  return date_format(language, {
    day: '2-digit',
    month: '2-digit',
    year: 'numeric',
    hour: '2-digit',
    minute: '2-digit',
  }).format(moment);
}

const calendar_date = /^(\d{4})-(\d{2})-(\d{2})$/;

/**
 * A calendar-date text ("2026-03-31") in the language's conventions. The date has no time zone,
 * so it is formatted as the same day everywhere; a text that is no valid date is returned unchanged.
 */
export function format_calendar_date(language: Language, iso_date: string): string {
  const match = calendar_date.exec(iso_date);
  if (!match) return iso_date;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  const moment = new Date(Date.UTC(year, month - 1, day));
  if (moment.getUTCFullYear() !== year || moment.getUTCMonth() !== month - 1 || moment.getUTCDate() !== day)
    return iso_date;
  return date_format(language, { day: '2-digit', month: '2-digit', year: 'numeric', timeZone: 'UTC' }).format(moment);
}

/** A calendar-date text with its month named ("4 April 2027"), so that day and month cannot be mistaken. */
export function format_long_calendar_date(language: Language, iso_date: string): string {
  const match = calendar_date.exec(iso_date);
  if (!match) return iso_date;
  const moment = new Date(Date.UTC(Number(match[1]), Number(match[2]) - 1, Number(match[3])));
  return date_format(language, { day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC' }).format(moment);
}

/** The formatters bound to one language, for screens that pass them around. */
export interface LocaleFormatters {
  readonly number: (value: number, options?: NumberOptions) => string;
  readonly amount: (amount: number, currency: string, options?: NumberOptions) => string;
  readonly date: (moment: Date) => string;
  readonly time: (moment: Date) => string;
  readonly dateTime: (moment: Date) => string;
  readonly calendarDate: (iso_date: string) => string;
  readonly longCalendarDate: (iso_date: string) => string;
}

export function formatters(language: Language): LocaleFormatters {
  return {
    number: (value, options) => format_number(language, value, options),
    amount: (amount, currency, options) => format_amount(language, amount, currency, options),
    date: (moment) => format_date(language, moment),
    time: (moment) => format_time(language, moment),
    dateTime: (moment) => format_date_time(language, moment),
    calendarDate: (iso_date) => format_calendar_date(language, iso_date),
    longCalendarDate: (iso_date) => format_long_calendar_date(language, iso_date),
  };
}
