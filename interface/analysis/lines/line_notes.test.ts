import { describe, expect, it } from 'vitest';
import { make_options, make_quote } from '../quote_fixture';
import type { ComparisonQuote } from '../types';
import { line_notes } from './line_notes';

const t = (key: string) =>
  ({
    'brief.splitAward': 'Split saves {saving} against {supplier}: {shares}.',
    'lines.nextTier': 'buying {quantity} instead of {requested} costs {saving} less',
  })[key] ?? key;
const number = (value: number) => String(value);
const amount = (value: number, currency: string) => `${currency} ${value.toFixed(2)}`;

function offer(shipping: number, prices: [number, number], tiers: unknown = undefined): ComparisonQuote {
  return make_quote({
    currency: 'EUR',
    shipping,
    lines: [
      { item: 'Bolt', quantity: 480, unit: 'pcs', unit_price: prices[0], amount: null, ...(tiers ? { tiers } : {}) },
      { item: 'Nut', quantity: 100, unit: 'pcs', unit_price: prices[1], amount: null },
    ] as never,
  });
}

function notes(quotes: ComparisonQuote[]) {
  return line_notes({ quotes, options: make_options({ currency: 'EUR' }) }, ['A', 'B'], t, number, amount);
}

describe('the brief on the lines', () => {
  it.each([
    // A alone: 480 + 200 + its shipping; the split: 480 from A + 100 from B + both shippings, 100 − B's shipping less
    ['the split costs less with both shippings', [10, 10], ['Split saves EUR 90.00 against A: A: Bolt; B: Nut.']],
    ['the added shipping eats the saving', [10, 120], []],
    ['the added shipping equals the saving', [10, 100], []],
  ])('%s', (_case, [first, second], expected) => {
    expect(notes([offer(first as number, [1, 2]), offer(second as number, [2, 1])])).toEqual(expected);
  });

  it.each([
    // 480 × 2.40 = 1,152 against 500 × 2.10 = 1,050
    [
      'names the next break when it costs less',
      [2.4, 2.1],
      ['A · Bolt: buying 500 instead of 480 costs EUR 102.00 less'],
    ],
    // 480 × 2.20 = 1,056 against 1,050: still less, by 6
    ['even by little', [2.2, 2.1], ['A · Bolt: buying 500 instead of 480 costs EUR 6.00 less']],
    // 480 × 2.15 = 1,032 against 1,050
    ['says nothing when the larger quantity costs more', [2.15, 2.1], []],
  ])('%s', (_case, [low, high], expected) => {
    const tiers = [
      { quantity: 100, unit_price: low },
      { quantity: 500, unit_price: high },
    ];
    expect(notes([offer(0, [0, 1], tiers), offer(0, [9, 1])])).toEqual(expected);
  });
});

describe('the brief on an offer of one item priced by breaks', () => {
  const single = (unit_price: number) =>
    make_quote({
      currency: 'EUR',
      unit_price,
      lines: [{ item: '100 pcs 2.40 / 500 pcs 2.10', quantity: 100, unit: 'pcs', unit_price: 2.4, amount: 240 }],
    });

  it.each([
    // 480 × 2.40 = 1,152 against 500 × 2.10 = 1,050
    [
      'names the next break when it costs less',
      480,
      2.4,
      ['A · 100 pcs 2.40 / 500 pcs 2.10: buying 500 instead of 480 costs EUR 102.00 less'],
    ],
    // 400 × 2.40 = 960 against 1,050
    ['says nothing when the larger quantity costs more', 400, 2.4, []],
    // The purchaser entered 2.30: the breaks are not where the price comes from.
    ['says nothing when the price is none of the breaks', 480, 2.3, []],
  ])('%s', (_case, quantity, unit_price, expected) => {
    const options = make_options({ currency: 'EUR', quantity });
    expect(line_notes({ quotes: [single(unit_price), make_quote()], options }, ['A', 'B'], t, number, amount)).toEqual(
      expected,
    );
  });
});
