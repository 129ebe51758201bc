import { describe, expect, it } from 'vitest';
import {
  currency_choices,
  foreign_currencies,
  unit_choices,
  with_confirmed,
  with_currency,
  with_fee,
  with_quantity,
  with_rate,
  with_reference,
  with_unit,
} from './options';
import { make_quote, saved_comparison } from '../../analysis/quote_fixture';
import type { ComparisonOptions, ComparisonQuote } from '../../analysis';

const document_of = (quotes: Partial<ComparisonQuote>[], options: Partial<ComparisonOptions> = {}) =>
  saved_comparison({ quotes: quotes.map(make_quote), options: { unit: 'kg', ...options } });

const now = new Date('2026-02-01T10:00:00.000Z');

describe('choices', () => {
  it("offer the current value and the quotes' values first, each once", () => {
    const document = document_of(
      [
        { filename: 'a.pdf', quantity_unit: 'm2', currency: 'CZK' },
        { filename: 'b.pdf', quantity_unit: null, currency: null },
        { filename: 'c.pdf', quantity_unit: 'kg', currency: 'GBP' },
      ],
      { unit: 'roll', currency: 'CHF' },
    );
    expect(unit_choices(document)).toEqual(['roll', 'm2', '', 'kg', 'pcs', 't', 'm', 'm3', 'h', 'l']);
    expect(currency_choices(document)).toEqual(['CHF', 'CZK', 'GBP', 'EUR', 'USD']);
    expect(foreign_currencies(document)).toEqual(['CZK', 'GBP']);
  });
});

describe('option changes', () => {
  const reviewed = document_of([{ filename: 'a.pdf' }, { filename: 'b.pdf' }], {
    confirmed: [0, 1],
    rates: { USD: 0.9 },
    fees: { '1': 12 },
  });

  it.each([
    ['a new unit', () => with_unit(reviewed, 'pcs')],
    ['a new reference offer', () => with_reference(reviewed, 1)],
  ])('%s clears every review mark', (_case, change) => {
    expect(change().options.confirmed).toEqual([]);
  });

  it('a new base currency drops the rates and stamps the time', () => {
    const changed = with_currency(reviewed, 'CZK', now);
    expect(changed.options).toMatchObject({
      currency: 'CZK',
      rates: {},
      rateTimestamp: '2026-02-01T10:00:00.000Z',
      confirmed: [0, 1],
    });
  });

  it.each([
    { typed: '', quantity: 0 },
    { typed: '250', quantity: 250 },
    { typed: '0.5', quantity: 0.5 },
  ])('quantity "$typed" stores $quantity', ({ typed, quantity }) => {
    expect(with_quantity(reviewed, typed).options.quantity).toBe(quantity);
  });

  it('a new base currency takes the rates offered for it, with their dates', () => {
    const offered = { rates: { USD: 23.4 }, rateDates: { USD: '2026-01-20T08:00:00.000Z' }, carriedRates: ['USD'] };
    expect(with_currency(reviewed, 'CZK', now, offered).options).toMatchObject({
      currency: 'CZK',
      rates: { USD: 23.4 },
      rateDates: { USD: '2026-01-20T08:00:00.000Z' },
      carriedRates: ['USD'],
    });
  });

  it('a typed rate is dated now and no longer carried; the others keep their dates', () => {
    const carried = {
      ...reviewed,
      options: {
        ...reviewed.options,
        rates: { USD: 0.9, GBP: 1.17, CHF: 1.06 },
        rateDates: { GBP: '2026-01-20T08:00:00.000Z' },
        carriedRates: ['GBP', 'CHF'],
        rateTimestamp: '2026-01-25T12:00:00.000Z',
      },
    };
    const typed = with_rate(carried, 'GBP', '1.18', now).options;
    expect(typed.rates.GBP).toBe(1.18);
    expect(typed.carriedRates).toEqual(['CHF']);
    // USD was set before rates had dates: it keeps the moment it was set, not the moment GBP was typed.
    expect(typed.rateDates).toEqual({ GBP: '2026-02-01T10:00:00.000Z', USD: '2026-01-25T12:00:00.000Z' });
    expect(with_rate(carried, 'GBP', '', now).options).toMatchObject({
      rates: { USD: 0.9, CHF: 1.06 },
      rateDates: { USD: '2026-01-25T12:00:00.000Z' },
      carriedRates: ['CHF'],
    });
  });

  it('fees and rates: typing stores the number, emptying removes the entry', () => {
    expect(with_fee(reviewed, 0, '0').options.fees).toEqual({ '0': 0, '1': 12 });
    expect(with_fee(reviewed, 1, '').options.fees).toEqual({});
    expect(with_rate(reviewed, 'GBP', '1.17', now).options.rates).toEqual({ USD: 0.9, GBP: 1.17 });
    expect(with_rate(reviewed, 'USD', '', now).options.rates).toEqual({});
  });

  it('review marks are added once and removed', () => {
    const none = with_unit(reviewed, 'kg');
    const twice = with_confirmed(with_confirmed(none, 1, true), 1, true);
    expect(twice.options.confirmed).toEqual([1]);
    expect(with_confirmed(twice, 1, false).options.confirmed).toEqual([]);
  });
});
