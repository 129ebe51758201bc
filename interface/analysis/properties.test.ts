import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { evaluate } from './evaluate';
import { complete_quote, make_options, make_quote } from './quote_fixture';
import { cent_round } from './rounding';
import type { ComparisonOptions, ComparisonQuote } from './types';

const TODAY = '2026-06-01';

const any_number = fc.oneof(
  fc.constant(null),
  fc.constantFrom(0, 1, 2, 2.4, 100, 500, 1000, 0.005, 1.005),
  fc.double({ min: 0, max: 1e12, noNaN: true }),
  fc.double(),
);
const sometimes = <T>(values: readonly T[]) => fc.oneof(fc.constant(null), fc.constantFrom(...values));

const SOURCES = [
  '',
  'Quote 1\nIncoterm: DAP Brno plant\nModel: X-200',
  'QUOTE 1 \n incoterm: dap brno plant\nmodel: x-200',
  'Spring steel wire EN 10270-1 SH\nDiameter: 2,5 mm\nSurface: zinc\nIncoterm: FCA Ostrava',
  'Item  Description  Quantity  Unit price\nOak boards, planed\n27x150 mm, MC 8-10 %\n500  pcs  2.00\nNotes: ex VAT',
];

const raw_quote: fc.Arbitrary<ComparisonQuote> = fc
  .record({
    supplier: sometimes(['Alpha', 'Beta', 'Šroubárna']),
    currency: sometimes(['EUR', 'USD', 'CZK']),
    item: sometimes(['Oak boards, planed, kiln dried', 'Spring steel wire EN 10270-1 SH', 'Šroub M8', 'Steel tube']),
    quantity: any_number,
    unit_price: any_number,
    total_price: any_number,
    shipping: any_number,
    other_costs: any_number,
    minimum_order_quantity: any_number,
    lead_time: sometimes(['10 working days after order confirmation', '14 days', '5-3 days', 'soon']),
    payment_terms: sometimes(['Net 30', '60 days net', '30 % advance, 70 % within 30 days after delivery']),
    validity: sometimes(['2026-12-31', '31.05.2026', '2026-06-01', 'end of March']),
    quantity_unit: sometimes(['pcs', 'kg', 'm3']),
    source: fc.oneof(fc.constantFrom(...SOURCES), fc.string()),
    warnings: fc.subarray([
      'review.multipleItems',
      'Quoted total differs from quantity × unit price + shipping.',
      'other',
    ]),
    technical_details: sometimes(['Thickness 27 mm', 'Diameter: 2.5 mm']),
  })
  .map((members) => make_quote(members));

// Nearly complete offers, so that ranking and recommendation are exercised often.
const likely_quote: fc.Arbitrary<ComparisonQuote> = fc
  .record({
    supplier: fc.constantFrom('A', 'B', 'C', 'D', 'E'),
    unit_price: fc.constantFrom(1.5, 2, 2, 2.5, 3),
    shipping: fc.constantFrom(0, 0, 25, 50),
    other_costs: fc.constantFrom(0, 10, null),
    minimum_order_quantity: fc.constantFrom(50, 100, 100, null),
    lead_time: fc.constantFrom(
      '10 working days after order confirmation',
      '5-8 working days after order confirmation',
      '14 days',
    ),
    payment_terms: fc.constantFrom('Net 30', '60 days net', '14 days net', '30 % advance, Net 30'),
    validity: fc.constantFrom('2026-12-31', '2026-01-01'),
  })
  .map((members) => complete_quote({ ...members, total_price: null }));

const options: fc.Arbitrary<ComparisonOptions> = fc
  .record({
    quantity: fc.oneof(fc.constantFrom(0, 500, 1000), fc.double()),
    unit: fc.constantFrom('', 'pcs', 'kg', 'm3', '2m'),
    currency: fc.constantFrom('EUR', 'USD', 'CZK', 'EURO'),
    rates: fc.dictionary(
      fc.constantFrom('EUR', 'USD', 'CZK'),
      fc.oneof(fc.constantFrom(0, 0.04, 1.11, 25), fc.double()),
    ),
    reference: fc.integer({ min: -1, max: 5 }),
    fees: fc.dictionary(fc.constantFrom('0', '1', '2', '3', '4'), fc.oneof(fc.constantFrom(0, 12.5), fc.double())),
    confirmed: fc.subarray([0, 1, 2, 3, 4]),
  })
  .map((members) => make_options(members));

const likely_options: fc.Arbitrary<ComparisonOptions> = fc
  .record({ confirmed: fc.subarray([0, 1, 2, 3, 4]), reference: fc.integer({ min: 0, max: 1 }) })
  .map((members) => make_options(members));

const AMOUNTS = ['goods', 'shipping', 'fees', 'landed', 'comparisonCost'] as const;

function is_cent_amount(value: number): boolean {
  return Number.isFinite(value) && Math.abs(cent_round(value) - value) <= Math.abs(value) * Number.EPSILON * 4;
}

function check(quotes: ComparisonQuote[], settings: ComparisonOptions): void {
  const result = evaluate(quotes, settings, TODAY);
  if (!result.ok) {
    expect(result.error).toBe('error.comparisonInput');
    return;
  }
  const { offers, eligible, recommended, best } = result.analysis;
  expect(offers).toHaveLength(quotes.length);
  for (const offer of offers) {
    for (const member of AMOUNTS) {
      const value = offer[member];
      if (value !== null) expect(is_cent_amount(value), `${member} ${value}`).toBe(true);
    }
    // an unknown cost is never ranked
    if (offer.comparisonCost === null) expect(offer.rank).toBeNull();
  }
  for (const index of best) expect(eligible).toContain(index);
  if (recommended !== null) {
    expect(eligible).toContain(recommended);
    const cost = offers[recommended].comparisonCost as number;
    for (const other of eligible) expect(cost).toBeLessThanOrEqual(offers[other].comparisonCost as number);
  }
}

describe('evaluation over any input', () => {
  it('fails only with the input error, or evaluates every quote with cent amounts and a cheapest recommendation', () => {
    fc.assert(
      fc.property(fc.array(fc.oneof(raw_quote, likely_quote), { maxLength: 5 }), options, (quotes, settings) => {
        check(quotes, settings);
      }),
      { numRuns: 400 },
    );
  });

  it('holds for sets of nearly complete offers, where recommendations happen', () => {
    let recommendations = 0;
    fc.assert(
      fc.property(fc.array(likely_quote, { minLength: 2, maxLength: 5 }), likely_options, (quotes, settings) => {
        check(quotes, settings);
        const result = evaluate(quotes, settings, TODAY);
        if (result.ok && result.analysis.recommended !== null) recommendations += 1;
      }),
      // Dominant offers are rare among random sets: a fixed seed keeps this run one
      // that reaches recommendations, so the check below can never pass vacuously.
      { numRuns: 400, seed: 20261213 },
    );
    expect(recommendations).toBeGreaterThan(0);
  });
});
