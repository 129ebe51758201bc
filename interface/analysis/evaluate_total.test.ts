import { describe, expect, it } from 'vitest';
import { evaluate } from './evaluate';
import { clarification_request } from './clarification';
import { create_comparison } from './document';
import { complete_quote, make_options, make_quote } from './quote_fixture';
import type { QuoteLine } from '../intake/types';
import type { Analysis, ComparisonOptions, ComparisonQuote } from './types';

const TODAY = '2026-06-01';
const BY_TOTAL: Partial<ComparisonOptions> = { priceBasis: 'total' };

function analyse(quotes: ComparisonQuote[], options: Partial<ComparisonOptions> = {}): Analysis {
  const result = evaluate(quotes, make_options({ ...BY_TOTAL, ...options }), TODAY);
  if (!result.ok) throw new Error(result.error);
  return result.analysis;
}

function line(item: string, quantity: number, unit: string, unit_price: number, amount: number): QuoteLine {
  return { item, quantity, unit, unit_price, amount };
}

// A project quote: three priced lines summing to 1,000.00, no single unit price.
const PROJECT_LINES = [
  line('Design', 10, 'h', 40, 400),
  line('Installation', 1, 'pcs', 500, 500),
  line('Commissioning', 2, 'h', 50, 100),
];

function project(members: Partial<ComparisonQuote> = {}): ComparisonQuote {
  return complete_quote({
    item: 'Conveyor retrofit',
    quantity: null,
    unit_price: null,
    quantity_unit: null,
    total_price: 1000,
    shipping: null,
    other_costs: null,
    calculated_subtotal: null,
    warnings: ['review.multipleItems'],
    lines: PROJECT_LINES,
    ...members,
  });
}

describe('an offer priced by its quoted total', () => {
  // Every figure below is worked out by hand from the quote and options of its row.
  it.each([
    [
      'net total, shipping stated as a line of the table: inside the total',
      { shipping: 100, other_costs: 0, lines: [...PROJECT_LINES.slice(0, 2), line('Freight', 1, 'pcs', 100, 100)] },
      {},
      { goods: 1000, shipping: 0, fees: 0, landed: 1000, comparisonCost: 1000, priceScope: 'complete' },
    ],
    [
      'a line of the shipping amount that names something else: cannot tell, so it is not added',
      { shipping: 100, other_costs: 0 },
      {},
      { goods: 1000, shipping: null, fees: 0, landed: null, comparisonCost: 1000, priceScope: 'quoted' },
    ],
    [
      'net total made of the lines, shipping stated beside it: added',
      { shipping: 80, other_costs: 0 },
      {},
      { goods: 1000, shipping: 80, fees: 0, landed: 1080, comparisonCost: 1080, priceScope: 'complete' },
    ],
    [
      'total that already holds the shipping on top of the lines: not added again',
      { total_price: 1080, shipping: 80, other_costs: 0 },
      {},
      { goods: 1080, shipping: 0, fees: 0, landed: 1080, comparisonCost: 1080, priceScope: 'complete' },
    ],
    [
      'no lines and no subtotal: cannot tell where the shipping stands, so it is not added',
      { lines: undefined, shipping: 80, other_costs: 0 },
      {},
      { goods: 1000, shipping: null, fees: 0, landed: null, comparisonCost: 1000, priceScope: 'quoted' },
    ],
    [
      'free shipping and no other costs',
      { shipping: 0, other_costs: 0 },
      {},
      { goods: 1000, shipping: 0, fees: 0, landed: 1000, comparisonCost: 1000, priceScope: 'complete' },
    ],
    [
      'other costs stated beside the total, shipping inside a line',
      {
        shipping: 100,
        other_costs: 25,
        lines: [...PROJECT_LINES.slice(0, 2), line('Versandkosten pauschal', 1, 'pcs', 100, 100)],
      },
      {},
      { goods: 1000, shipping: 0, fees: 25, landed: 1025, comparisonCost: 1025, priceScope: 'complete' },
    ],
    [
      "the purchaser's other costs take the place of the quote's",
      { shipping: 0, other_costs: 25 },
      { fees: { '0': 12.5 } },
      { goods: 1000, shipping: 0, fees: 12.5, landed: 1012.5, comparisonCost: 1012.5, priceScope: 'complete' },
    ],
    [
      'other costs unknown: left out of the quoted cost, never counted as zero in the landed cost',
      { shipping: 0, other_costs: null },
      {},
      { goods: 1000, shipping: 0, fees: null, landed: null, comparisonCost: 1000, priceScope: 'quoted' },
    ],
    [
      'CZK at a manual rate of 0.04: 24,000 CZK + 1,500 CZK shipping beside it + 500 CZK fees',
      {
        currency: 'CZK',
        total_price: 24000,
        shipping: 1500,
        other_costs: null,
        lines: [line('Panels', 20, 'pcs', 1000, 20000), line('Mounting', 1, 'pcs', 4000, 4000)],
      },
      { rates: { CZK: 0.04 }, fees: { '0': 500 } },
      { goods: 960, shipping: 60, fees: 20, landed: 1040, comparisonCost: 1040, priceScope: 'complete', rate: 0.04 },
    ],
    [
      'USD at 0.9155: cent rounding of each converted part, then of the sum',
      { currency: 'USD', total_price: 1234.56, shipping: 0, other_costs: 10.01, lines: undefined },
      { rates: { USD: 0.9155 } },
      // 1234.56 × 0.9155 = 1130.23968 → 1130.24; other costs 10.01 are not placed (no lines, no subtotal).
      { goods: 1130.24, shipping: 0, fees: null, landed: null, comparisonCost: 1130.24, priceScope: 'quoted' },
    ],
    [
      'no rate for the currency: nothing priced',
      { currency: 'CZK', shipping: 0, other_costs: 0 },
      {},
      { goods: null, shipping: null, fees: null, landed: null, comparisonCost: null, priceScope: 'unknown' },
    ],
  ])('%s', (_case, quote, options, expected) => {
    const offer = analyse([project(quote as Partial<ComparisonQuote>)], options as Partial<ComparisonOptions>)
      .offers[0];
    expect(offer).toMatchObject(expected);
  });

  it('uses a total that includes VAT only flagged, and never as a complete cost', () => {
    const offer = analyse([project({ total_price: 1190, total_includes_tax: true, shipping: 0, other_costs: 0 })])
      .offers[0];
    expect(offer).toMatchObject({ goods: 1190, comparisonCost: 1190, landed: null, priceScope: 'quoted' });
    expect(offer.reasons).toContain('risk.grossTotal');
    expect(offer.missing[0]).toBe('missing.netTotal');
  });

  it.each([
    ['no total at all', { total_price: null }],
    ['a total of 0', { total_price: 0 }],
  ])('does not rank an offer with %s and says why', (_case, members) => {
    const analysis = analyse([project({ shipping: 0, other_costs: 0 }), project(members)]);
    const offer = analysis.offers[1];
    expect(offer).toMatchObject({ goods: null, comparisonCost: null, priceScope: 'unknown', rank: null });
    expect(offer.reasons).toContain('risk.noTotal');
    expect(offer.missing).toContain('missing.total');
    expect(analysis.eligible).toEqual([0]);
  });

  it('applies no quantity, unit or unit-price check, but keeps MOQ, validity, terms and review', () => {
    const offer = analyse(
      [
        project({
          quantity: 3,
          quantity_unit: 'kg',
          shipping: 0,
          other_costs: 0,
          minimum_order_quantity: 1000,
          validity: '2026-01-31',
          payment_terms: null,
          warnings: ['review.multipleItems', 'review.totalDiffers'],
        }),
      ],
      { quantity: 500, unit: 'pcs' },
    ).offers[0];
    for (const unit_basis of [
      'risk.unitMismatch',
      'risk.unit',
      'risk.price',
      'risk.normalized',
      'risk.total',
      'risk.multipleItems',
      'risk.shipping',
    ]) {
      expect(offer.reasons).not.toContain(unit_basis);
    }
    expect(offer.missing).not.toContain('missing.price');
    expect(offer.missing).not.toContain('missing.quantity');
    expect(offer.normalized).toBe(false);
    expect(offer.reasons).toEqual(expect.arrayContaining(['risk.moq', 'risk.expired', 'risk.review']));
    expect(offer.missing).toContain('missing.payment');
    expect(offer.status).toBe('not');
  });

  it('holds no MOQ against a requested quantity the purchaser left empty', () => {
    const offer = analyse([project({ minimum_order_quantity: 100, shipping: 0, other_costs: 0 })], { quantity: 0 })
      .offers[0];
    expect(offer.reasons).not.toContain('risk.moq');
    expect(offer.reasons).not.toContain('risk.quantityInput');
  });

  it('reads a stored basis other than "total" as the unit basis', () => {
    for (const price_basis of ['unit', 'TOTAL', 1, null, undefined]) {
      const offer = analyse([project({ shipping: 0, other_costs: 0 })], {
        priceBasis: price_basis as ComparisonOptions['priceBasis'],
      }).offers[0];
      expect(offer.comparisonCost).toBeNull();
      expect(offer.reasons).toContain('risk.price');
    }
  });
});

describe('ranking and recommendation by quoted total', () => {
  // Three offers on identical terms (DAP Brno plant, 10 working days after confirmation,
  // Net 30, MOQ 100) that differ only in their net totals.
  const offers = [
    project({ supplier: 'Alpha', total_price: 1200, shipping: 0, other_costs: 0 }),
    project({ supplier: 'Beta', total_price: 950, shipping: 0, other_costs: 0 }),
    project({ supplier: 'Gamma', total_price: 1100, shipping: 0, other_costs: 0 }),
  ];

  it('ranks the offers by their converted totals, cheapest first', () => {
    const analysis = analyse(offers);
    expect(analysis.eligible).toEqual([1, 2, 0]);
    expect(analysis.offers.map((offer) => offer.rank)).toEqual([3, 1, 2]);
    expect(analysis.best).toEqual([1]);
  });

  it('recommends no offer until the dominating one is reviewed', () => {
    expect(analyse(offers).recommended).toBeNull();
    expect(analyse(offers, { confirmed: [0, 2] }).recommended).toBeNull();
    expect(analyse(offers, { confirmed: [1] }).recommended).toBe(1);
  });

  it('recommends no reviewed offer that does not dominate', () => {
    const slower = offers.map((quote, index) =>
      index === 1 ? { ...quote, lead_time: '20 working days after order confirmation' } : quote,
    );
    expect(analyse(slower, { confirmed: [0, 1, 2] }).recommended).toBeNull();
  });

  it('leaves the unit basis recommending without a review, as before', () => {
    const units = [complete_quote(), complete_quote({ supplier: 'Beta', unit_price: 2.4 })];
    const result = evaluate(units, make_options(), TODAY);
    expect(result.ok && result.analysis.recommended).toBe(0);
  });
});

describe('the clarification request by quoted total', () => {
  it('asks for the net total when only a total including VAT is printed, and for no quantity', () => {
    const quotes = [project({ total_price: 1190, total_includes_tax: true, shipping: 0, other_costs: 0 })];
    const options = make_options({ ...BY_TOTAL, quantity: 500 });
    const result = evaluate(quotes, options, TODAY);
    if (!result.ok) throw new Error(result.error);
    const text = clarification_request(
      { id: 'c', title: 'Quote comparison', quotes, options },
      result.analysis,
      0,
      (key) => key,
      String,
    );
    expect(text).toContain('• missing.netTotal');
    expect(text).not.toContain('missing.quantityQuestion');
  });
});

describe('the basis an import proposes', () => {
  const defaults = { currency: 'EUR', rates: {} };
  const create = (quotes: ComparisonQuote[]) =>
    create_comparison({ quotes, defaults, title: 'Quote comparison', now: new Date(0), id: 'c' }).options;

  it.each([
    ['most quotes state a total but several lines', [project(), project(), complete_quote()], 'total'],
    ['most quotes state a total but no unit price', [project({ lines: undefined }), project(), make_quote()], 'total'],
    ['half of the quotes only', [project(), complete_quote()], undefined],
    ['every quote has one priced line', [complete_quote(), complete_quote()], undefined],
    ['several lines but no total', [project({ total_price: null }), project({ total_price: null })], undefined],
  ])('when %s', (_case, quotes, basis) => {
    expect(create(quotes).priceBasis).toBe(basis);
  });
});
