import { describe, expect, it } from 'vitest';
import {
  format_amount,
  date_locale,
  format_calendar_date,
  format_date,
  format_long_calendar_date,
  format_date_time,
  format_number,
  format_time,
  formatters,
  moment_of_seconds,
} from './formatters';
import type { Language } from './languages';

// Intl separates groups with narrow or ordinary no-break spaces; compare with plain spaces.
const plain = (text: string) => text.replace(/[\u00a0\u202f]/g, ' ');

describe('numbers', () => {
  it.each<[Language, string]>([
    ['en', '1,234.5'],
    ['cs', '1 234,5'],
    ['sk', '1 234,5'],
    ['de', '1.234,5'],
    ['it', '1234,5'],
    ['es', '1234,5'],
  ])('in %s: %s', (language, text) => {
    expect(plain(format_number(language, 1234.5))).toBe(text);
  });

  it('honours the asked number of decimals', () => {
    expect(format_number('en', 2, { minimumFractionDigits: 2 })).toBe('2.00');
    expect(format_number('en', 1.23456, { maximumFractionDigits: 4 })).toBe('1.2346');
  });
});

describe('amounts', () => {
  it.each<[Language, string, string]>([
    ['en', 'USD', '$1,234.50'],
    ['cs', 'CZK', '1 234,50 Kč'],
    ['de', 'EUR', '1.234,50 €'],
    // Languages without a symbol of their own for a currency show its code.
    ['sk', 'USD', '1 234,50 USD'],
    ['it', 'CZK', '1234,50 CZK'],
    ['es', 'EUR', '1234,50 €'],
  ])('in %s and %s: %s', (language, currency, text) => {
    expect(plain(format_amount(language, 1234.5, currency))).toBe(text);
  });

  it('accepts a code in lower case', () => {
    expect(format_amount('en', 5, 'eur')).toBe('€5.00');
  });

  it('shows an amount with a code Intl refuses as the number and the code, never nothing', () => {
    expect(format_amount('en', 12.5, 'EURO')).toBe('12.50 EURO');
    expect(format_amount('de', 12.5, '')).toBe('12,50');
  });

  it('keeps more decimals when asked, for unrounded unit prices', () => {
    expect(format_amount('en', 0.12345, 'EUR', { maximumFractionDigits: 4 })).toBe('€0.1235');
  });
});

describe('dates and times', () => {
  const moment = new Date(2026, 2, 5, 9, 7); // local 5 March 2026, 09:07

  it.each<[Language, string]>([
    ['en', '05/03/2026'],
    ['cs', '05. 03. 2026'],
    ['sk', '05. 03. 2026'],
    ['de', '05.03.2026'],
    ['it', '05/03/2026'],
    ['es', '05/03/2026'],
  ])('show the day with two-digit day and month and the full year in %s: %s', (language, text) => {
    expect(plain(format_date(language, moment))).toBe(text);
  });

  it('show the time with two-digit hour and minute', () => {
    expect(format_time('de', moment)).toBe('09:07');
    expect(plain(format_time('en', moment))).toBe('09:07');
  });

  it("join day and time in the language's own way", () => {
    expect(plain(format_date_time('de', moment))).toBe('05.03.2026, 09:07');
  });

  it('read the core time stamps as whole seconds', () => {
    expect(moment_of_seconds(1_700_000_000).toISOString()).toBe('2023-11-14T22:13:20.000Z');
  });

  it('show a calendar date as that very day, whatever the time zone', () => {
    expect(format_calendar_date('de', '2026-01-01')).toBe('01.01.2026');
    expect(format_calendar_date('en', '2026-12-31')).toBe('31/12/2026');
  });

  it('name the month of a calendar date, so that day and month cannot be mistaken', () => {
    expect(format_long_calendar_date('en', '2027-04-04')).toBe('4 April 2027');
    expect(format_long_calendar_date('de', '2027-04-03')).toBe('3. April 2027');
    expect(format_long_calendar_date('cs', '2027-04-03')).toBe('3. dubna 2027');
  });

  // English is written day first unless the system itself is set to US English.
  it.each<[Language, string | undefined, string]>([
    ['en', 'en-US', 'en-US'],
    ['en', 'en_US.UTF-8', 'en-US'],
    ['en', 'en-GB', 'en-GB'],
    ['en', 'en-IE', 'en-GB'],
    ['en', 'de-DE', 'en-GB'],
    ['en', undefined, 'en-GB'],
    ['de', 'en-US', 'de'],
    ['cs', undefined, 'cs'],
  ])('write %s dates on a %s system as %s', (language, system, locale) => {
    expect(date_locale(language, system)).toBe(locale);
  });

  it.each(['2026-02-30', '31.12.2026', '2026-1-1', ''])(
    'leave the text %j that is no calendar date unchanged',
    (text) => {
      expect(format_calendar_date('cs', text)).toBe(text);
    },
  );
});

describe('formatters', () => {
  it('binds every format to one language', () => {
    const german = formatters('de');
    expect(german.number(1234.5)).toBe('1.234,5');
    expect(plain(german.amount(3, 'EUR'))).toBe('3,00 €');
    expect(german.calendarDate('2026-03-05')).toBe('05.03.2026');
  });
});
