import { describe, expect, it } from 'vitest';
import { make_options, make_quote } from '../quote_fixture';
import type { ComparisonOptions, ComparisonQuote } from '../types';
import { compare_lines } from './line_comparison';
import type { LineComparison } from './types';

type Row = [item: string, quantity: number | null, unit: string | null, unit_price: number | null];

function quote(
  supplier: string,
  currency: string,
  shipping: number | null,
  rows: Row[],
  members = {},
): ComparisonQuote {
  return make_quote({
    supplier,
    currency,
    shipping,
    lines: rows.map(([item, quantity, unit, unit_price]) => ({
      item,
      quantity,
      unit,
      unit_price,
      amount: quantity !== null && unit_price !== null ? Math.round(quantity * unit_price * 100) / 100 : null,
    })),
    ...members,
  });
}

// Base EUR; C quotes in CZK at 0.04 EUR. Hand-computed, in EUR:
//            bolt   nut   washer | scope | shipping | single
//   A        200    100    25    |  325  |   10     |  335
//   B        180     80    60    |  320  |   20     |  340
//   C        120     96    60    |  276  |   25     |  301
// Split: bolt C 120, nut B 80, washer A 25 = 225 + shipping 10 + 20 + 25 = 280; 301 − 280 = 21 less.
const QUOTES = [
  quote(
    'A',
    'EUR',
    10,
    [
      ['AB-100 Hex bolt M8x40', 100, 'pcs', 2],
      ['Nut M8', 200, 'pcs', 0.5],
      ['Washer 8,4 mm', 500, 'pcs', 0.05],
      ['Drill 8 mm', 10, 'pcs', 5],
      ['Cable NYM 3x1.5', 100, 'm', 1],
    ],
    { total_price: 535, minimum_order_quantity: 50 },
  ),
  quote('B', 'EUR', 20, [
    ['Washer 8.4 mm', 500, 'pcs', 0.12],
    ['AB100 Bolt, hexagon head, M8 x 40', 100, 'pcs', 1.8],
    ['NUT M8', 200, 'pcs', 0.4],
    ['Cable NYM 3x1,5', 1, 'roll', 90],
  ]),
  quote('C', 'CZK', 625, [
    ['AB 100 Hex bolt', 100, 'pcs', 30],
    ['Nut M8', 200, 'pcs', 12],
    ['Washer 8,4 mm', 500, 'pcs', 3],
    ['Cable NYM 3x1.5', 100, 'm', 20],
    ['Spring washer', 500, 'pcs', 1],
  ]),
];

function compare(quotes: ComparisonQuote[], options: Partial<ComparisonOptions> = {}): LineComparison {
  const comparison = compare_lines({
    quotes,
    options: make_options({ currency: 'EUR', rates: { CZK: 0.04 }, ...options }),
  });
  if (comparison === null) throw new Error('no comparison');
  return comparison;
}

describe('items side by side', () => {
  const comparison = compare(QUOTES);

  it('pairs by number and by description, leaving the rest alone', () => {
    expect(comparison.items.map((item) => item.lines.map((line) => line?.line ?? null))).toEqual([
      [0, 1, 0],
      [1, 2, 1],
      [2, 0, 2],
      [3, null, null],
      [4, 3, 3],
      [null, null, 4],
    ]);
  });

  it.each([
    // item, base costs per offer, the cheapest offers
    [0, [200, 180, 120], [2]],
    [1, [100, 80, 96], [1]],
    [2, [25, 60, 60], [0]],
    [3, [50, null, null], []],
    [4, [100, null, 80], [0, 2].slice(1)],
    [5, [null, null, 20], []],
  ])('item %d costs %j, cheapest %j', (item, costs, cheapest) => {
    const lines = comparison.items[item]?.lines ?? [];
    expect(lines.map((line) => line?.cost ?? null)).toEqual(costs);
    expect(lines.flatMap((line, index) => (line?.cheapest ? [index] : []))).toEqual(cheapest);
  });

  it('shows a line in its own currency and in the base currency', () => {
    const bolt = comparison.items[0]?.lines[2];
    expect([bolt?.unitPrice, bolt?.amount, bolt?.unitPriceBase]).toEqual([30, 3000, 1.2]);
  });

  it('flags a unit that differs and never prices it against the others', () => {
    const cable = comparison.items[4];
    expect(cable?.unit).toBe('m');
    expect(cable?.lines[1]?.flags).toEqual(['lines.unitDiffers']);
    expect(cable?.common).toBe(false);
  });
});

describe('fair totals and the split award', () => {
  const comparison = compare(QUOTES);

  it('totals each offer over the items every offer quotes', () => {
    expect(comparison.common).toEqual([0, 1, 2]);
    expect(comparison.offers.map((offer) => [offer.scopeGoods, offer.shipping, offer.quoted])).toEqual([
      [325, 10, 5],
      [320, 20, 4],
      [276, 25, 5],
    ]);
    expect(comparison.offers.map((offer) => offer.quotedTotal)).toEqual([535, null, null]);
  });

  it('buys each item from its cheapest offer, shipping added once per supplier', () => {
    expect(comparison.split).toEqual({
      shares: [
        { index: 0, items: [2], goods: 25, shipping: 10, minimumOrderQuantity: 50 },
        { index: 1, items: [1], goods: 80, shipping: 20, minimumOrderQuantity: null },
        { index: 2, items: [0], goods: 120, shipping: 25, minimumOrderQuantity: null },
      ],
      goods: 225,
      shipping: 55,
      total: 280,
      best: { index: 2, total: 301 },
      difference: 21,
    });
  });

  it.each<[string, ComparisonQuote[], Partial<ComparisonOptions>, unknown]>([
    [
      'a chosen supplier without shipping leaves the total open',
      [QUOTES[0], { ...QUOTES[1], shipping: null }, QUOTES[2]] as ComparisonQuote[],
      {},
      null,
    ],
    ['an offer without a rate leaves the common scope', QUOTES, { rates: {} }, 'none'],
  ])('%s', (_case, quotes, options, expected) => {
    const changed = compare(quotes, options);
    if (expected === 'none') {
      expect(changed.common).toEqual([]);
      expect(changed.split).toBeNull();
      expect(changed.items[0]?.lines[2]?.flags).toEqual(['lines.noRate']);
    } else {
      expect(changed.split?.total).toBe(expected);
      expect(changed.split?.best).toEqual({ index: 2, total: 301 });
    }
  });

  it('is no split when one offer is cheapest for every item', () => {
    const cheap = quote('D', 'EUR', 0, [
      ['AB100 Hex bolt', 100, 'pcs', 1],
      ['Nut M8', 200, 'pcs', 0.1],
      ['Washer 8.4 mm', 500, 'pcs', 0.01],
    ]);
    expect(compare([QUOTES[0] as ComparisonQuote, cheap]).split).toBeNull();
  });

  it('is no comparison when fewer than two offers list lines', () => {
    const options = make_options();
    expect(compare_lines({ quotes: [QUOTES[0] as ComparisonQuote, make_quote()], options })).toBeNull();
  });
});

describe('lines the purchaser changed', () => {
  it('prices an entered line, marks it and drops a deleted one', () => {
    const comparison = compare(QUOTES, {
      enteredLines: {
        1: { 2: { item: 'NUT M8', quantity: 200, unit: 'pcs', unit_price: 0.3, amount: 60 }, 0: null },
        2: { 5: { item: 'Drill 8mm', quantity: 10, unit: 'pieces', unit_price: 100, amount: 1000 } },
      },
    });
    const nut = comparison.items[1]?.lines[1];
    expect([nut?.cost, nut?.entered, nut?.cheapest]).toEqual([60, true, true]);
    expect(comparison.items[2]?.lines[1]).toBeNull();
    expect(comparison.items[3]?.lines.map((line) => line?.cost ?? null)).toEqual([50, null, 40]);
    expect(comparison.items[3]?.lines[2]?.entered).toBe(true);
    // washer now lacks B, drill lacks B: only bolt and nut are common
    expect(comparison.common).toEqual([0, 1]);
  });
});

describe('price breaks', () => {
  const tiers = [
    { quantity: 100, unit_price: 2.4 },
    { quantity: 500, unit_price: 2.1 },
    { quantity: 1000, unit_price: 1.95 },
  ];

  it.each([
    // quantity, the tier, cost, the next-tier note
    [400, 100, 960, null],
    [480, 100, 1152, { quantity: 500, saving: 102, savingBase: 102 }],
    [500, 500, 1050, null],
    [50, null, null, null],
  ])('%d units', (quantity, tier, cost, next) => {
    const tiered = make_quote({
      currency: 'EUR',
      lines: [{ item: 'Hex bolt M8', quantity, unit: 'pcs', unit_price: null, amount: null, tiers } as never],
    });
    const plain = quote('B', 'EUR', 0, [['Hex bolt M8', quantity, 'pcs', 9]]);
    const line = compare([tiered, plain]).items[0]?.lines[0];
    expect([line?.tier?.quantity ?? null, line?.cost, line?.nextTier]).toEqual([tier, cost, next]);
  });
});
