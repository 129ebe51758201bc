import { describe, expect, it } from 'vitest';
import { evaluate } from './evaluate';
import { complete_quote, make_options, make_quote } from './quote_fixture';
import type { Analysis, ComparisonOptions, ComparisonQuote, OfferEvaluation } from './types';

const TODAY = '2026-06-01';

function analyse(quotes: ComparisonQuote[], options: Partial<ComparisonOptions> = {}, today = TODAY): Analysis {
  const result = evaluate(quotes, make_options(options), today);
  if (!result.ok) throw new Error(result.error);
  return result.analysis;
}

function offer(
  quote: Partial<ComparisonQuote>,
  options: Partial<ComparisonOptions> = {},
  today = TODAY,
): OfferEvaluation {
  return analyse([complete_quote(quote)], options, today).offers[0];
}

describe('input check', () => {
  const quotes = [complete_quote(), complete_quote({ supplier: 'Beta' })];

  it.each([
    ['quantity below 0', { quantity: -1 }],
    ['quantity not a number', { quantity: Number.NaN }],
    ['quantity infinite', { quantity: Number.POSITIVE_INFINITY }],
    ['quantity above 1,000,000,000', { quantity: 1_000_000_001 }],
    ['quantity as text', { quantity: '500' as unknown as number }],
    ['currency not ISO 4217', { currency: 'EURO' }],
    ['currency in lower case', { currency: 'eur' }],
    ['unknown currency code', { currency: 'XYZ' }],
    ['unit starting with a digit', { unit: '2m' }],
    ['unit of 17 characters', { unit: 'a'.repeat(17) }],
    ['unit with a space', { unit: 'square m' }],
    ['reference below 0', { reference: -1 }],
    ['reference past the last quote', { reference: 2 }],
    ['reference not whole', { reference: 0.5 }],
  ])('fails on %s', (_case, options) => {
    expect(evaluate(quotes, make_options(options), TODAY)).toEqual({ ok: false, error: 'error.comparisonInput' });
  });

  it.each([
    ['quantity 0', { quantity: 0 }],
    ['quantity 1,000,000,000', { quantity: 1_000_000_000 }],
    ['empty unit', { unit: '' }],
    ['unit with a superscript', { unit: 'm²' }],
    ['unit of 16 characters', { unit: 'a'.repeat(16) }],
    ['any other script', { unit: 'кг' }],
    ['CZK', { currency: 'CZK' }],
    ['USD and the last quote as reference', { currency: 'USD', reference: 1 }],
  ])('passes with %s', (_case, options) => {
    const result = evaluate(quotes, make_options(options), TODAY);
    expect(result.ok).toBe(true);
    if (result.ok) expect(result.analysis.offers).toHaveLength(2);
  });

  it('fails without quotes, since no reference can exist', () => {
    expect(evaluate([], make_options(), TODAY).ok).toBe(false);
  });
});

describe('offer amounts', () => {
  it.each([
    [
      'CZK without a rate: nothing converted, other costs unconfirmed',
      { currency: 'CZK', other_costs: 100 },
      {},
      {
        rate: null,
        goods: null,
        shipping: null,
        fees: null,
        landed: null,
        comparisonCost: null,
        priceScope: 'unknown',
      },
      ['risk.fx', 'risk.fees'],
    ],
    [
      'a rate of 0 counts as none',
      { currency: 'CZK' },
      { rates: { CZK: 0 } },
      { rate: null, goods: null },
      ['risk.fx'],
    ],
    ['a negative rate counts as none', { currency: 'CZK' }, { rates: { CZK: -25 } }, { rate: null }, ['risk.fx']],
    [
      'the base currency is always at 1, whatever is entered for it',
      {},
      { rates: { EUR: 25 } },
      { rate: 1, goods: 1000, shipping: 50, fees: 0, landed: 1050, priceScope: 'complete' },
      [],
    ],
    [
      'a rate converts every part, each cent-rounded (250 × 0.0397 is stored below 9.925)',
      { currency: 'CZK', unit_price: 49.99, shipping: 1001, other_costs: 250, total_price: null },
      { rates: { CZK: 0.0397 } },
      { rate: 0.0397, goods: 992.3, shipping: 39.74, fees: 9.92, landed: 1041.96 },
      [],
    ],
    [
      'another quoted quantity: goods at the requested quantity, quoted total never used',
      { quantity: 1000, total_price: 2050, other_costs: null },
      {},
      { goods: 1000, shipping: 50, landed: null, comparisonCost: null, priceScope: 'unknown', normalized: true },
      ['risk.normalized'],
    ],
    [
      'free shipping counts as 0',
      { quantity: 50, unit_price: 2, shipping: 0, other_costs: 12.5 },
      { quantity: 50 },
      { goods: 100, shipping: 0, fees: 12.5, landed: 112.5, comparisonCost: 112.5, priceScope: 'complete' },
      [],
    ],
    [
      'unknown other costs with a matching quoted total: ranked on the total',
      { quantity: 600, total_price: 1250, other_costs: null },
      { quantity: 600 },
      { goods: 1200, shipping: 50, fees: null, landed: null, comparisonCost: 1250, priceScope: 'quoted' },
      ['risk.fees'],
    ],
    [
      'a quoted total within 0.02 of its parts',
      { quantity: 600, total_price: 1250.02, other_costs: null },
      { quantity: 600 },
      { comparisonCost: 1250.02, priceScope: 'quoted' },
      [],
    ],
    [
      'a quoted total exactly 0.02 off on a large order',
      { quantity: 500_000, total_price: 1_000_050.02, other_costs: null },
      { quantity: 500_000 },
      { comparisonCost: 1_000_050.02, priceScope: 'quoted' },
      [],
    ],
    [
      'a quoted total 0.03 off its parts is not used',
      { quantity: 600, total_price: 1250.03, other_costs: null },
      { quantity: 600 },
      { landed: null, comparisonCost: null, priceScope: 'unknown' },
      [],
    ],
    [
      'the purchaser confirms other costs of 0',
      { other_costs: null },
      { fees: { '0': 0 } },
      { fees: 0, landed: 1050, priceScope: 'complete' },
      [],
    ],
    [
      'the purchaser entry replaces the quoted other costs',
      { other_costs: 80 },
      { fees: { '0': 20 } },
      { fees: 20, landed: 1070 },
      [],
    ],
    [
      'a negative purchaser entry leaves the other costs unknown',
      { other_costs: 80 },
      { fees: { '0': -5 } },
      { fees: null, landed: null },
      ['risk.fees'],
    ],
    [
      'another unit: no conversion',
      { quantity_unit: 'pcs' },
      { unit: 'kg' },
      { goods: null, landed: null, comparisonCost: null, status: 'not' },
      ['risk.unitMismatch'],
    ],
    [
      'requested quantity 0 below an MOQ of 100',
      { minimum_order_quantity: 100 },
      { quantity: 0 },
      { goods: null, status: 'not' },
      ['risk.moq', 'risk.quantityInput', 'risk.normalized'],
    ],
    [
      'requested quantity below the MOQ, whatever the units',
      { minimum_order_quantity: 1000, quantity_unit: 'kg' },
      { unit: 'kg' },
      { status: 'not' },
      ['risk.moq'],
    ],
    [
      'a conflicting quoted total',
      { warnings: ['Quoted total differs from quantity × unit price + shipping. Check tax, discounts and source.'] },
      {},
      { landed: 1050, comparisonCost: null, priceScope: 'complete' },
      ['risk.total'],
    ],
    [
      'several line items',
      { warnings: ['review.multipleItems'] },
      {},
      { comparisonCost: 1050 },
      ['risk.multipleItems'],
    ],
  ])('%s', (_case, quote, options, expected, risks) => {
    const evaluation = offer(quote as Partial<ComparisonQuote>, options as Partial<ComparisonOptions>);
    expect(evaluation).toMatchObject(expected);
    for (const risk of risks) expect(evaluation.reasons).toContain(risk);
  });

  it('rounds every amount to cents on its own and sums the rounded parts', () => {
    const evaluation = offer({ quantity: 3, unit_price: 0.335, shipping: 0.125, other_costs: 0.005 }, { quantity: 3 });
    expect(evaluation).toMatchObject({ goods: 1.01, shipping: 0.13, fees: 0.01, landed: 1.15 });
  });
});

describe('risk and missing keys', () => {
  it('adds every key in the order of the steps for a quote that states nothing', () => {
    const evaluation = analyse([make_quote({ source: 'Some text' })], { quantity: 0 }).offers[0];
    expect(evaluation.reasons).toEqual([
      'risk.fx',
      'risk.unit',
      'risk.shipping',
      'risk.fees',
      'risk.price',
      'risk.quantityInput',
      'risk.normalized',
      'risk.incoterm',
      'risk.specUnknown',
      'risk.review',
    ]);
    expect(evaluation.missing).toEqual([
      'missing.unit',
      'missing.shipping',
      'missing.fees',
      'missing.quantity',
      'missing.moq',
      'missing.price',
      'missing.incoterm',
      'missing.payment',
      'missing.spec',
      'missing.validity',
    ]);
    expect(evaluation.status).toBe('partial');
  });

  it.each([
    ['not reviewed', [], ['risk.review'], 'comparable'],
    ['reviewed', [0], [], 'comparable'],
  ])('a complete offer %s is comparable', (_case, confirmed, reasons, status) => {
    const evaluation = offer({}, { confirmed });
    expect(evaluation.reasons).toEqual(reasons);
    expect(evaluation.missing).toEqual([]);
    expect(evaluation.status).toBe(status);
  });

  it.each([
    ['2025-12-31', '31.12.2025', false],
    ['2026-01-01', '31.12.2025', true],
    ['2026-01-01', '2025-12-31', true],
    ['2026-01-01', 'end of 2026', false],
  ])('on %s an offer valid until %j is expired: %s', (today, validity, expired) => {
    const evaluation = offer({ validity }, {}, today);
    expect(evaluation.reasons.includes('risk.expired')).toBe(expired);
    if (expired) expect(evaluation.status).toBe('not');
  });

  it('names a missing validity date', () => {
    expect(offer({ validity: 'end of 2026' }).missing).toEqual(['missing.validity']);
  });

  it('marks later copies of the same source text as duplicates, loosely compared', () => {
    const first = complete_quote({ source: 'Quote 17\nIncoterm: DAP Brno\nTotal 1050' });
    const copy = complete_quote({ source: '  QUOTE 17 \n\nincoterm:  dap brno\tTotal 1050 ' });
    const blank = complete_quote({ source: '   ' });
    const offers = analyse([first, copy, blank, { ...blank }]).offers;
    expect(offers.map((evaluation) => evaluation.duplicateOf)).toEqual([null, 0, null, null]);
    expect(offers[0].reasons).not.toContain('risk.duplicate');
    expect(offers[1].reasons).toContain('risk.duplicate');
  });

  it.each([
    ['the same Incoterm and destination', 'Incoterm: DAP  brno PLANT', false],
    ['another destination', 'Incoterm: DAP Praha', true],
    ['another Incoterm', 'Incoterm: FCA Brno plant', true],
    ['no destination but the same code', 'Delivered DAP', false],
  ])('against the reference, %s gives a delivery-terms risk: %s', (_case, source, risky) => {
    const offers = analyse([complete_quote(), complete_quote({ supplier: 'Beta', source })]).offers;
    expect(offers[0].reasons).not.toContain('risk.deliveryTerms');
    expect(offers[1].reasons.includes('risk.deliveryTerms')).toBe(risky);
  });

  it('reads delivery and payment terms', () => {
    const evaluation = offer({
      lead_time: '7 Werktage nach Auftragsbestätigung',
      payment_terms: '30 % advance, 70 % within 30 days after delivery',
    });
    expect(evaluation).toMatchObject({
      delivery: { min: 7, max: 7, basis: 'working', trigger: 'confirmation' },
      deliveryDays: 7,
      advancePercent: 30,
      balancePercent: 70,
      balanceDays: 30,
      paymentDays: null,
      incoterm: 'DAP',
      destination: 'Brno plant',
    });
  });

  it('flags a quote without an item as of unknown specification even when it matches', () => {
    const evaluation = offer({ item: null });
    expect(evaluation.missing).toContain('missing.spec');
    expect(evaluation.reasons).toContain('risk.specUnknown');
  });

  it('lets a hard mismatch stand beside an unknown specification', () => {
    const offers = analyse([
      complete_quote({ item: 'Oak boards', technical_details: '27 mm' }),
      complete_quote({ supplier: 'Beta', item: null, technical_details: '32 mm' }),
    ]).offers;
    expect(offers[1].technical).toBe('hard');
    expect(offers[1].reasons).toEqual(expect.arrayContaining(['risk.specHard', 'risk.specUnknown']));
  });
});

describe('the currency trap', () => {
  const euro = complete_quote({
    supplier: 'Euro',
    currency: 'EUR',
    quantity: 1,
    minimum_order_quantity: 1,
    unit_price: 101,
    shipping: 0,
    other_costs: 0,
    total_price: 101,
  });
  const dollar = complete_quote({
    supplier: 'Dollar',
    currency: 'USD',
    quantity: 1,
    minimum_order_quantity: 1,
    unit_price: 100,
    shipping: 0,
    other_costs: 0,
    total_price: 100,
  });

  it('ranks 101 EUR before 100 USD at 1 USD = 1.11 EUR', () => {
    const analysis = analyse([dollar, euro], { quantity: 1, rates: { USD: 1.11 } });
    expect(analysis.offers.map((evaluation) => evaluation.comparisonCost)).toEqual([111, 101]);
    expect(analysis.eligible).toEqual([1, 0]);
    expect(analysis.best).toEqual([1]);
  });

  it.each([
    ['no rate', {}],
    ['a rate of 0', { USD: 0 }],
    ['a rate that is not a number', { USD: '1.11' as unknown as number }],
  ])('never compares the amounts across currencies with %s', (_case, rates) => {
    const analysis = analyse([dollar, euro], { quantity: 1, rates });
    expect(analysis.offers[0]).toMatchObject({
      rate: null,
      goods: null,
      landed: null,
      comparisonCost: null,
      rank: null,
    });
    expect(analysis.eligible).toEqual([1]);
    expect(analysis.best).toEqual([]);
    expect(analysis.recommended).toBeNull();
  });

  it('never counts an unknown cost as zero', () => {
    const cheap_but_unknown_shipping = complete_quote({
      supplier: 'Cheap',
      unit_price: 1,
      shipping: null,
      total_price: null,
    });
    const unknown_fees = complete_quote({ supplier: 'Fees', unit_price: 1, other_costs: null, total_price: null });
    const analysis = analyse([complete_quote(), cheap_but_unknown_shipping, unknown_fees]);
    expect(analysis.offers[1]).toMatchObject({
      goods: 500,
      shipping: null,
      landed: null,
      comparisonCost: null,
      rank: null,
    });
    expect(analysis.offers[2]).toMatchObject({
      goods: 500,
      fees: null,
      landed: null,
      comparisonCost: null,
      rank: null,
    });
    expect(analysis.eligible).toEqual([0]);
  });
});

describe('a price written as quantity breaks', () => {
  const breaks = '100 pcs 2.40 / 500 pcs 2.10 / 1,000 pcs 1.95';
  const tiered = (members: Partial<ComparisonQuote> = {}) =>
    complete_quote({
      quantity: 100,
      unit_price: 2.4,
      total_price: null,
      lines: [{ item: breaks, quantity: 100, unit: 'pcs', unit_price: 2.4, amount: 240 }],
      ...members,
    });

  it.each([
    ['400 are priced at the 100 break', 400, 960, { quantity: 100, unit_price: 2.4 }],
    ['500 reach the 500 break', 500, 1050, { quantity: 500, unit_price: 2.1 }],
    ['1,200 reach the top break', 1200, 2340, { quantity: 1000, unit_price: 1.95 }],
    ['below the first break the price read stands', 50, 120, null],
  ])('%s', (_, quantity, goods, tier) => {
    const evaluated = offer(tiered(), { quantity });
    expect(evaluated.goods).toBe(goods);
    expect(evaluated.tier).toEqual(tier);
  });

  it.each([
    ['a unit price that is none of the breaks (entered by the purchaser)', { unit_price: 2.3 }, 1150],
    ['breaks written in the line text', { lines: [{ item: '100 pcs 2.40 / 500 pcs 2.10', unit_price: 2.4 }] }, 1050],
    [
      'two priced lines: the offer is no single tiered item',
      {
        lines: [
          { item: breaks, quantity: 100, unit: 'pcs', unit_price: 2.4, amount: 240 },
          { item: 'Delivery', quantity: 1, unit: null, unit_price: 30, amount: 30 },
        ],
      },
      1200,
    ],
  ])('%s', (_, members, goods) => {
    expect(offer(tiered(members as Partial<ComparisonQuote>), { quantity: 500 }).goods).toBe(goods);
  });

  it('leaves the price read when the purchaser entered the line without breaks', () => {
    const entered = offer(tiered({ lines: [] }), {
      quantity: 500,
      enteredLines: { '0': { '0': { item: 'Oak boards', quantity: 100, unit: 'pcs', unit_price: 2.4, amount: null } } },
    });
    expect(entered.goods).toBe(1200);
    expect(entered.tier).toBeNull();
  });
});
