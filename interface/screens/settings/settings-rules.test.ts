import { describe, expect, it } from 'vitest';
import {
  defaults_of,
  email_acceptable,
  message_acceptable,
  pilot_controls,
  addable_currencies,
  BASE_CURRENCIES,
  chosen_currency,
  dated_defaults,
  rate_currencies,
  rate_label,
  typed_rate,
  update_status_line,
  with_base,
  with_rate,
} from './settings-rules';

describe('comparison defaults', () => {
  it('start from what was stored, else EUR without rates', () => {
    expect(defaults_of({ currency: 'CZK', rates: { EUR: 25.2, USD: 23.1 } })).toEqual({
      currency: 'CZK',
      rates: { EUR: 25.2, USD: 23.1 },
    });
    for (const stored of [null, 'EUR', [], {}, { currency: 7 }, { currency: '' }]) {
      expect(defaults_of(stored), JSON.stringify(stored)).toEqual({ currency: 'EUR', rates: {} });
    }
    // A damaged rate is dropped rather than shown as a number it is not.
    expect(defaults_of({ currency: 'USD', rates: { EUR: '1.1', CZK: 0.043 } })).toEqual({
      currency: 'USD',
      rates: { CZK: 0.043 },
    });
  });

  it('ask for a rate of each other offered currency into the base', () => {
    expect(rate_currencies('EUR').map((code) => rate_label(code, 'EUR'))).toEqual(['1 CZK → EUR', '1 USD → EUR']);
    expect(rate_currencies('CZK').map((code) => rate_label(code, 'CZK'))).toEqual(['1 EUR → CZK', '1 USD → CZK']);
    expect(rate_currencies('USD').map((code) => rate_label(code, 'USD'))).toEqual(['1 EUR → USD', '1 CZK → USD']);
  });

  it('offer every ISO 4217 code as the base, the usual ones first, and keep a stored rate of any code', () => {
    expect(BASE_CURRENCIES.slice(0, 3)).toEqual(['EUR', 'CZK', 'USD']);
    expect(BASE_CURRENCIES).toEqual(expect.arrayContaining(['GBP', 'CHF', 'JPY', 'ZAR']));
    expect(new Set(BASE_CURRENCIES).size).toBe(BASE_CURRENCIES.length);
    expect(defaults_of({ currency: 'GBP', rates: { PLN: 0.2, XYZ: 3, EUR: 0.86 } })).toEqual({
      currency: 'GBP',
      rates: { PLN: 0.2, EUR: 0.86 },
    });
    expect(defaults_of({ currency: 'ABC', rates: {} })).toEqual({ currency: 'EUR', rates: {} });
    expect(rate_currencies('GBP', { PLN: 0.2, EUR: 0.86 }, ['CHF', 'PLN', 'GBP'])).toEqual([
      'EUR',
      'CZK',
      'USD',
      'PLN',
      'CHF',
    ]);
  });

  it('add a rate only for a code of the list that has no field yet', () => {
    const cases: [string, string | undefined][] = [
      ['GBP', 'GBP'],
      [' chf ', 'CHF'],
      ['GB', undefined],
      ['ABC', undefined],
      ['XXX', undefined],
      ['', undefined],
    ];
    for (const [typed, code] of cases) expect(chosen_currency(typed), typed).toBe(code);
    const addable = addable_currencies('EUR', ['CZK', 'USD', 'GBP']);
    expect(addable).not.toEqual(expect.arrayContaining(['EUR']));
    expect(addable.filter((code) => ['CZK', 'USD', 'GBP'].includes(code))).toEqual([]);
    expect(addable).toContain('CHF');
  });

  it('empty the rates when the base changes and read an emptied field as 0', () => {
    expect(with_base({ currency: 'EUR', rates: { CZK: 0.04 } }, 'USD')).toEqual({ currency: 'USD', rates: {} });
    expect(with_rate({ currency: 'EUR', rates: { CZK: 0.04 } }, 'CZK', '')).toEqual({
      currency: 'EUR',
      rates: { CZK: 0 },
    });
    expect([typed_rate('0.0395'), typed_rate(' '), typed_rate('1e-3'), typed_rate('-')]).toEqual([0.0395, 0, 0.001, 0]);
  });
});

describe('the feedback form', () => {
  it('accepts messages of 10 to 4000 characters', () => {
    const cases: [string, boolean][] = [
      ['123456789', false],
      ['1234567890', true],
      ['x'.repeat(4000), true],
      ['x'.repeat(4001), false],
    ];
    for (const [message, accepted] of cases) expect(message_acceptable(message), `${message.length}`).toBe(accepted);
  });

  it('accepts no address or a well-formed one of at most 200 characters', () => {
    const cases: [string, boolean][] = [
      ['', true],
      ['jana@firma.cz', true],
      ['j.novak+quotes@mail.example.co.uk', true],
      ['jana', false],
      ['jana@firma', false],
      ['@firma.cz', false],
      ['jana novak@firma.cz', false],
      ['jana@@firma.cz', false],
      ['jana@firma.', false],
      [`${'a'.repeat(190)}@firma.cz`, true],
      [`${'a'.repeat(192)}@firma.cz`, false],
    ];
    for (const [email, accepted] of cases) expect(email_acceptable(email), email).toBe(accepted);
  });
});

describe('the pilot controls', () => {
  const idle = { consent: false, feedback: false, update: false };

  it('stay disabled until a configured pilot state has loaded', () => {
    for (const pilot of [null, { configured: false, consent: true, countryConsent: true }]) {
      expect(pilot_controls(pilot, idle)).toMatchObject({
        configured: false,
        statisticsDisabled: true,
        countryDisabled: true,
        sendDisabled: true,
        checkDisabled: true,
      });
    }
  });

  it('keep the country box off and disabled while statistics are off', () => {
    expect(pilot_controls({ configured: true, consent: false, countryConsent: true }, idle)).toMatchObject({
      statisticsDisabled: false,
      statisticsTicked: false,
      countryDisabled: true,
      countryTicked: false,
    });
    expect(pilot_controls({ configured: true, consent: true, countryConsent: true }, idle)).toMatchObject({
      countryDisabled: false,
      countryTicked: true,
    });
  });

  it('disable each group only while its own action runs', () => {
    const pilot = { configured: true, consent: true, countryConsent: false };
    expect(pilot_controls(pilot, { ...idle, consent: true })).toMatchObject({
      statisticsDisabled: true,
      countryDisabled: true,
      sendDisabled: false,
      checkDisabled: false,
    });
    expect(pilot_controls(pilot, { ...idle, update: true })).toMatchObject({
      statisticsDisabled: false,
      checkDisabled: true,
      installDisabled: true,
    });
  });

  it('show the unconfigured note in the update line only when nothing else is to say', () => {
    expect(update_status_line('', false)).toBe('pilot.unconfigured');
    expect(update_status_line('', true)).toBe('');
    expect(update_status_line('pilot.current', false)).toBe('pilot.current');
  });
});

describe('stored comparison defaults of the wrong shape', () => {
  it.each([
    ['a number', 42],
    ['an array', [{ currency: 'CZK' }]],
    ['a currency that is no code', { currency: 'euro', rates: {} }],
    ['a currency in lower case', { currency: 'czk' }],
    ['rates as a list', { currency: 'CZK', rates: [25] }],
    ['rates as text', { currency: 'CZK', rates: 'EUR=25' }],
  ])('%s gives the built-in defaults, EUR and no rates', (_label, stored) => {
    expect(defaults_of(stored)).toEqual({ currency: 'EUR', rates: {} });
  });

  it('keeps a good currency and drops rates of codes that are no currency codes', () => {
    expect(defaults_of({ currency: 'CZK', rates: { EUR: 25, '<b>': 3, USD: Number.NaN } })).toEqual({
      currency: 'CZK',
      rates: { EUR: 25 },
    });
  });
});

describe('the dates of the default rates', () => {
  const monday = '2026-12-14T09:30:00.000Z';
  const now = new Date('2026-12-15T02:10:00.000Z');
  const saved = { currency: 'EUR', rates: { GBP: 1.17, USD: 0.92, CHF: 1.06 }, rateDates: { GBP: monday } };

  it('keeps the date of an unchanged rate, dates a new or changed one now and none of an emptied one', () => {
    const typed = { currency: 'EUR', rates: { GBP: 1.17, USD: 0.93, CHF: 1.06, PLN: 0, CZK: 0.04 } };
    expect(dated_defaults(saved, typed, now)).toEqual({
      currency: 'EUR',
      rates: typed.rates,
      // CHF was saved before dates were kept: it stays undated rather than looking new.
      rateDates: { GBP: monday, USD: now.toISOString(), CZK: now.toISOString() },
    });
  });

  it('dates every rate now under another base currency', () => {
    const typed = { currency: 'CZK', rates: { GBP: 1.17 } };
    expect(dated_defaults(saved, typed, now).rateDates).toEqual({ GBP: now.toISOString() });
  });

  it('reads back the dates of kept rates only', () => {
    const stored = { currency: 'EUR', rates: { GBP: 1.17 }, rateDates: { GBP: monday, USD: monday, CHF: 'soon' } };
    expect(defaults_of(stored)).toEqual({ currency: 'EUR', rates: { GBP: 1.17 }, rateDates: { GBP: monday } });
  });
});
