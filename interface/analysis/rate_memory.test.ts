import { describe, expect, it } from 'vitest';
import { create_comparison } from './document';
import { make_options, make_quote } from './quote_fixture';
import {
  MOST_REMEMBERED,
  offered_rates,
  rate_entries,
  rate_note,
  remembered_rates_of,
  remembered_with,
  type RememberedRates,
} from './rate_memory';
import type { ComparisonDefaults } from './types';

const MONDAY = '2026-12-14T09:30:00.000Z';
const TUESDAY = '2026-12-15T02:10:00.000Z';
const NOW = new Date('2026-12-16T08:00:00.000Z');

const remembered: RememberedRates = {
  EUR: { GBP: { rate: 1.17, enteredAt: TUESDAY }, USD: { rate: 0.93, enteredAt: MONDAY } },
  CZK: { GBP: { rate: 29.4, enteredAt: MONDAY } },
};

describe('the rates a new comparison is offered', () => {
  const settings = (rates: Record<string, number>, rate_dates?: Record<string, string>): ComparisonDefaults =>
    rate_dates ? { currency: 'EUR', rates, rateDates: rate_dates } : { currency: 'EUR', rates };

  it.each([
    ['a typed rate with no Settings rate', settings({}), 1.17, TUESDAY],
    ['a typed rate over an undated Settings rate', settings({ GBP: 1.2 }), 1.17, TUESDAY],
    ['a typed rate over an older Settings rate', settings({ GBP: 1.2 }, { GBP: MONDAY }), 1.17, TUESDAY],
    [
      'a Settings rate saved after the typed one',
      settings({ GBP: 1.2 }, { GBP: '2026-12-15T10:00:00.000Z' }),
      1.2,
      '2026-12-15T10:00:00.000Z',
    ],
    [
      'a typed rate over a Settings rate of 0 (an emptied field)',
      settings({ GBP: 0 }, { GBP: NOW.toISOString() }),
      1.17,
      TUESDAY,
    ],
  ])('%s', (_case, defaults, rate, entered_at) => {
    const offered = offered_rates('EUR', defaults, remembered);
    expect(offered.rates.GBP).toBe(rate);
    expect(offered.rateDates.GBP).toBe(entered_at);
    expect(offered.carriedRates).toContain('GBP');
  });

  it('offers only rates to the base currency: Settings rates to another base are left out', () => {
    const czk_settings: ComparisonDefaults = { currency: 'CZK', rates: { GBP: 30, USD: 23 } };
    expect(offered_rates('EUR', czk_settings, remembered)).toEqual({
      rates: { GBP: 1.17, USD: 0.93 },
      rateDates: { GBP: TUESDAY, USD: MONDAY },
      carriedRates: ['GBP', 'USD'],
    });
    expect(offered_rates('PLN', czk_settings, remembered)).toEqual({ rates: {}, rateDates: {}, carriedRates: [] });
  });

  it('carries an undated Settings rate without a date, so it is not shown as entered today', () => {
    const offered = offered_rates('EUR', settings({ CHF: 1.06 }), {});
    expect(offered).toEqual({ rates: { CHF: 1.06 }, rateDates: {}, carriedRates: ['CHF'] });
  });

  it('pre-fills a new comparison whose quotes need the pair, marked as carried with its date', () => {
    const document = create_comparison({
      quotes: [make_quote({ currency: 'EUR' }), make_quote({ currency: 'GBP' })],
      defaults: { currency: 'EUR', rates: {} },
      remembered,
      title: 'Quote comparison',
      now: NOW,
    });
    expect(document.options).toMatchObject({
      currency: 'EUR',
      rates: { GBP: 1.17, USD: 0.93 },
      rateTimestamp: NOW.toISOString(),
      rateDates: { GBP: TUESDAY, USD: MONDAY },
      carriedRates: ['GBP', 'USD'],
    });
    expect(rate_entries(document)).toEqual([{ currency: 'GBP', rate: 1.17, enteredAt: TUESDAY, carried: true }]);
  });

  it('leaves a comparison with nothing to carry as it was written before', () => {
    const document = create_comparison({
      quotes: [make_quote({ currency: 'EUR' }), make_quote({ currency: 'GBP' })],
      defaults: { currency: 'EUR', rates: {} },
      title: 'Quote comparison',
      now: NOW,
    });
    expect(document.options).not.toHaveProperty('rateDates');
    expect(document.options).not.toHaveProperty('carriedRates');
  });
});

describe('remembering the rates typed in a comparison', () => {
  const typed = make_options({
    currency: 'EUR',
    rates: { GBP: 1.19, CHF: 1.06, USD: 0.95 },
    rateDates: { GBP: '2026-12-16T07:00:00.000Z', CHF: MONDAY, USD: '2026-12-16T07:00:00.000Z' },
    carriedRates: ['USD'],
  });

  it('adds or replaces each typed pair, keeps the rest and leaves carried rates alone', () => {
    expect(remembered_with(remembered, typed)).toEqual({
      EUR: {
        GBP: { rate: 1.19, enteredAt: '2026-12-16T07:00:00.000Z' },
        CHF: { rate: 1.06, enteredAt: MONDAY },
        USD: { rate: 0.93, enteredAt: MONDAY },
      },
      CZK: { GBP: { rate: 29.4, enteredAt: MONDAY } },
    });
  });

  it('keeps a pair entered later elsewhere: an older comparison saved again changes nothing', () => {
    const older = make_options({ rates: { GBP: 1.1 }, rateDates: { GBP: MONDAY } });
    expect(remembered_with(remembered, older)).toBeNull();
    const same = make_options({ rates: { GBP: 1.17 }, rateDates: { GBP: TUESDAY } });
    expect(remembered_with(remembered, same)).toBeNull();
  });

  it.each([
    ['a document written before rates had dates', make_options({ rates: { GBP: 1.2 } })],
    ['a rate typed as no number', make_options({ rates: { GBP: Number.NaN }, rateDates: { GBP: TUESDAY } })],
    ['a rate of 0', make_options({ rates: { GBP: 0 }, rateDates: { GBP: NOW.toISOString() } })],
    ['a rate of the base currency', make_options({ rates: { EUR: 1 }, rateDates: { EUR: NOW.toISOString() } })],
  ])('remembers nothing of %s', (_case, options) => {
    expect(remembered_with(remembered, options)).toBeNull();
  });

  it(`keeps the ${MOST_REMEMBERED} most recently entered pairs`, () => {
    const many: RememberedRates = { EUR: {} };
    for (let index = 0; index < MOST_REMEMBERED; index += 1) {
      const code = `X${String.fromCharCode(65 + Math.floor(index / 26))}${String.fromCharCode(65 + (index % 26))}`;
      many.EUR[code] = { rate: 1 + index, enteredAt: new Date(Date.UTC(2026, 0, 1 + index)).toISOString() };
    }
    const kept = remembered_with(many, typed);
    expect(Object.keys(kept?.EUR ?? {})).toHaveLength(MOST_REMEMBERED);
    expect(kept?.EUR.GBP?.rate).toBe(1.19);
    expect(kept?.EUR.XAA).toBeUndefined();
  });

  it('keeps what it remembers within the 4 kB the core stores, however long the rates are written', () => {
    const widest: RememberedRates = {};
    for (let index = 0; index < MOST_REMEMBERED * 2; index += 1) {
      const base = `B${String.fromCharCode(65 + Math.floor(index / 26))}${String.fromCharCode(65 + (index % 26))}`;
      widest[base] = {
        GBP: { rate: 1.2345678901234567e-7, enteredAt: new Date(Date.UTC(2026, 0, 1, 0, index)).toISOString() },
      };
    }
    const kept = remembered_with(widest, typed);
    expect(new TextEncoder().encode(JSON.stringify(kept)).length).toBeLessThanOrEqual(4096);
  });

  it('reads back only well-formed pairs from the desktop state', () => {
    const stored = {
      EUR: {
        GBP: { rate: 1.17, enteredAt: TUESDAY },
        USD: { rate: -1, enteredAt: TUESDAY },
        CHF: { rate: 1.06, enteredAt: 'yesterday' },
        EUR: { rate: 1, enteredAt: TUESDAY },
        pound: { rate: 1.2, enteredAt: TUESDAY },
      },
      euro: { GBP: { rate: 1.2, enteredAt: TUESDAY } },
      CZK: 'none',
    };
    expect(remembered_rates_of(stored)).toEqual({ EUR: { GBP: { rate: 1.17, enteredAt: TUESDAY } } });
    for (const wrong of [null, 42, 'EUR', [1]]) expect(remembered_rates_of(wrong)).toEqual({});
  });
});

describe('each rate used, with when it was entered', () => {
  const quotes = [{ currency: 'EUR' }, { currency: 'GBP' }, { currency: 'USD' }, { currency: 'GBP' }, {}];

  it('lists the foreign currencies once, in quote order, with their own dates', () => {
    const options = make_options({
      rates: { GBP: 1.17, USD: 0.93, CHF: 1.06 },
      rateDates: { GBP: TUESDAY, USD: MONDAY },
      carriedRates: ['USD'],
    });
    expect(rate_entries({ quotes, options })).toEqual([
      { currency: 'GBP', rate: 1.17, enteredAt: TUESDAY, carried: false },
      { currency: 'USD', rate: 0.93, enteredAt: MONDAY, carried: true },
    ]);
  });

  it('dates the rates of a document written before each had its date from its one rate moment', () => {
    const options = make_options({ rates: { GBP: 1.17, USD: 0.93 }, rateTimestamp: MONDAY });
    expect(rate_entries({ quotes, options }).map((entry) => entry.enteredAt)).toEqual([MONDAY, MONDAY]);
  });

  it('leaves out a currency without a usable rate', () => {
    const options = make_options({ rates: { GBP: Number.NaN, USD: 0 } });
    expect(rate_entries({ quotes, options })).toEqual([]);
  });

  it.each([
    [{ carried: false, enteredAt: TUESDAY }, 'entered on 15 Dec'],
    [{ carried: true, enteredAt: MONDAY }, 'remembered from an earlier entry on 14 Dec'],
    [{ carried: true, enteredAt: null }, 'default rate from Settings'],
  ])('says how the rate came: %j', (entry, text) => {
    const t = (key: string) =>
      ({
        'comparison.rateEntered': 'entered on {date}',
        'comparison.rateRemembered': 'remembered from an earlier entry on {date}',
        'comparison.rateFromSettings': 'default rate from Settings',
      })[key] ?? key;
    const day = (moment: Date) => `${moment.getUTCDate()} Dec`;
    expect(rate_note({ currency: 'GBP', rate: 1.17, ...entry }, t, day)).toBe(text);
  });
});
