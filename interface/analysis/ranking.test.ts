import { describe, expect, it } from 'vitest';
import { evaluate } from './evaluate';
import { complete_quote, make_options } from './quote_fixture';
import type { Analysis, ComparisonOptions, ComparisonQuote } from './types';

const TODAY = '2026-06-01';

function analyse(quotes: ComparisonQuote[], options: Partial<ComparisonOptions> = {}): Analysis {
  const result = evaluate(quotes, make_options(options), TODAY);
  if (!result.ok) throw new Error(result.error);
  return result.analysis;
}

/** A complete offer for 500 pcs with free shipping and no other costs: its cost is 500 × price. */
function priced(supplier: string, unit_price: number, members: Partial<ComparisonQuote> = {}): ComparisonQuote {
  return complete_quote({ supplier, unit_price, shipping: 0, other_costs: 0, total_price: null, ...members });
}

describe('cost ranking', () => {
  it.each([
    ['two equal and one dearer', [2, 2, 2.4], [0, 1, 2], [1, 1, 3], [0, 1]],
    ['the dearest first', [2.4, 2, 2], [1, 2, 0], [3, 1, 1], [1, 2]],
    ['all different', [3, 1, 2], [1, 2, 0], [3, 1, 2], [1]],
  ])('%s', (_case, prices, eligible, ranks, best) => {
    const analysis = analyse(prices.map((price, index) => priced(`S${index}`, price)));
    expect(analysis.eligible).toEqual(eligible);
    expect(analysis.offers.map((offer) => offer.rank)).toEqual(ranks);
    expect(analysis.best).toEqual(best);
  });

  it('ranks a single eligible offer without calling it the lowest cost', () => {
    const analysis = analyse([priced('A', 2), priced('B', 1, { quantity_unit: 'kg' })]);
    expect(analysis.eligible).toEqual([0]);
    expect(analysis.offers.map((offer) => offer.rank)).toEqual([1, null]);
    expect(analysis.best).toEqual([]);
    expect(analysis.recommended).toBeNull();
  });

  it.each([
    ['a different unit', { quantity_unit: 'kg' }],
    ['an MOQ above the requested quantity', { minimum_order_quantity: 1000 }],
    ['no rate for its currency', { currency: 'USD' }],
    ['unknown shipping', { shipping: null }],
    ['no unit price', { unit_price: null }],
    ['another quoted quantity', { quantity: 1000 }],
    ['a conflicting total', { warnings: ['Quoted total differs from quantity × unit price + shipping.'] }],
    ['several line items', { warnings: ['review.multipleItems'] }],
    ['an expired validity', { validity: '2026-05-31' }],
    ['another destination', { source: 'Incoterm: DAP Praha' }],
    ['a hard specification mismatch', { technical_details: 'Thickness 32 mm\nWidth 150 mm' }],
    [
      'the same source as an earlier offer',
      { source: 'alpha s.r.o.\nquotation\nincoterm: dap brno plant\noak boards 27 mm x 150 mm' },
    ],
  ])('leaves out an offer with %s, even when it is cheaper', (_case, members) => {
    const analysis = analyse([priced('Alpha s.r.o.', 2), priced('Beta', 1, members)]);
    expect(analysis.eligible).toEqual([0]);
    expect(analysis.offers[1].rank).toBeNull();
  });

  it.each([
    ['unconfirmed other costs, ranked on a matching quoted total', { other_costs: null, total_price: 500 }],
    ['no Incoterm', { source: 'Beta quotation' }],
    ['a soft specification difference', { item: 'Oak boards, planed, air dried' }],
    ['an incomplete timber specification', { technical_details: null }],
  ])('still ranks an offer with %s', (_case, members) => {
    const analysis = analyse([priced('Alpha', 2), priced('Beta', 1, members)], { confirmed: [] });
    expect(analysis.eligible).toEqual([1, 0]);
  });

  it('does not rank a wire offer whose specification is incomplete', () => {
    const wire = (supplier: string, grade: string) =>
      priced(supplier, 2, {
        item: `Spring steel wire EN 10270-1${grade}`,
        source: `${supplier}\nIncoterm: DAP Brno plant\nDiameter: 2.5 mm\nSurface: zinc`,
        technical_details: null,
      });
    const analysis = analyse([wire('Alpha', ' SH'), wire('Beta', '')]);
    expect(analysis.offers[1].missing).toContain('missing.spec');
    expect(analysis.eligible).toEqual([0]);
  });
});

describe('choices among the candidates', () => {
  it.each([
    ['mixed bases', ['10 working days', '14 days'], []],
    ['one basis', ['10 working days', '8-14 working days'], [0]],
    ['equal upper bounds', ['5-10 days', '10 days'], [0, 1]],
    ['unparsed lead times are left out', ['approx. 3 weeks', '30 days'], [1]],
    ['none parsed', ['soon', 'approx. 3 weeks'], []],
  ])('fastest with %s', (_case, lead_times, fastest) => {
    const analysis = analyse(lead_times.map((lead_time, index) => priced(`S${index}`, 2, { lead_time })));
    expect(analysis.fastest).toEqual(fastest);
  });

  it('picks the lowest MOQ among candidates quoted in the requested unit', () => {
    const analysis = analyse([
      priced('A', 2, { minimum_order_quantity: 200 }),
      priced('B', 2, { minimum_order_quantity: 50, quantity_unit: 'kg' }),
      priced('C', 2, { minimum_order_quantity: 200 }),
      priced('D', 2, { minimum_order_quantity: null }),
    ]);
    expect(analysis.lowestMoq).toEqual([0, 2]);
  });

  it.each([
    ['every offer expired', [{ validity: '2026-01-01' }, { validity: '2026-01-01' }], 'not'],
    ['one candidate left', [{}, { validity: '2026-01-01' }], 'not'],
    ['two complete candidates', [{}, {}], 'comparable'],
    ['one partial candidate', [{}, { payment_terms: null }], 'partial'],
  ])('overall status with %s', (_case, members, status) => {
    const analysis = analyse(members.map((member, index) => priced(`S${index}`, 2, member)));
    expect(analysis.status).toBe(status);
  });

  it('has no candidates, picks or recommendation when every offer has expired', () => {
    const analysis = analyse([priced('A', 2, { validity: '2026-01-01' }), priced('B', 3, { validity: '2026-01-01' })]);
    expect(analysis).toMatchObject({
      eligible: [],
      best: [],
      fastest: [],
      lowestMoq: [],
      recommended: null,
      status: 'not',
    });
  });
});

describe('dominance and the recommendation', () => {
  it.each([
    ['cheaper with equal terms', {}, 0],
    [
      'cheaper, faster, longer net term and lower MOQ',
      { lead_time: '12 working days after order confirmation', payment_terms: 'Net 14', minimum_order_quantity: 200 },
      0,
    ],
    [
      'cheaper but the other delivers sooner (a trade-off)',
      { lead_time: '5 working days after order confirmation' },
      null,
    ],
    ['cheaper but the other pays later', { payment_terms: '60 days net' }, null],
    ['cheaper but with a higher MOQ', { minimum_order_quantity: 50 }, null],
    ['one quote states no MOQ', { minimum_order_quantity: null }, null],
    ['different lead-time bases', { lead_time: '10 days after order confirmation' }, null],
    ['different starting events', { lead_time: '10 working days after payment' }, null],
    ['an unspecified starting event', { lead_time: '10 working days' }, null],
    ['payment terms without net days', { payment_terms: '30 days net, 2 % discount' }, null],
    ['a quoted rather than complete price', { other_costs: null, total_price: 1500 }, null],
  ])('A %s: recommended %s', (_case, b_members, recommended) => {
    const a = priced('A', 2);
    const b = priced('B', 3, b_members);
    const analysis = analyse([a, b]);
    expect(analysis.eligible).toEqual([0, 1]);
    expect(analysis.recommended).toBe(recommended);
  });

  it.each([
    ['equal in every respect', priced('A', 2), priced('B', 2), null],
    [
      'without a stated MOQ on the cheaper offer',
      priced('A', 2, { minimum_order_quantity: null }),
      priced('B', 3),
      null,
    ],
    [
      'with a specification match that needs confirmation',
      priced('A', 2, { technical_details: null }),
      priced('B', 3, { technical_details: null }),
      null,
    ],
  ])('no recommendation %s', (_case, a, b, recommended) => {
    expect(analyse([a, b]).recommended).toBe(recommended);
  });

  it('recommends only an offer that dominates every other eligible offer', () => {
    const analysis = analyse([
      priced('A', 2),
      priced('B', 3),
      priced('C', 4, { lead_time: '5 working days after order confirmation' }),
    ]);
    expect(analysis.recommended).toBeNull();
    expect(analyse([priced('A', 2), priced('B', 3), priced('C', 4)]).recommended).toBe(0);
  });
});
