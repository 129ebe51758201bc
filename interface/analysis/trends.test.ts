import { describe, expect, it } from 'vitest';
import { make_quote } from './quote_fixture';
import { revision_difference } from './revisions';
import { technical_attributes } from './technical_attributes';
import { price_series, trend } from './trends';
import type { ComparisonQuote, PriceObservation } from './types';

describe('revision difference', () => {
  const original = make_quote({ unit_price: 12.4, lead_time: '10 days', total_price: 1240, item: 'Hex bolts M8' });

  it.each([
    [
      'a new unit price and a recapitalised lead time',
      { unit_price: 12.5, lead_time: '10 Days' },
      [
        { field: 'unit_price', before: 12.4, after: 12.5 },
        { field: 'lead_time', before: '10 days', after: '10 Days' },
      ],
    ],
    ['only a different total', { total_price: 1250 }, []],
    ['an added space', { item: 'Hex bolts  M8' }, [{ field: 'item', before: 'Hex bolts M8', after: 'Hex bolts  M8' }]],
    [
      'a value that became unknown',
      { currency: null, validity: '2026-01-31' },
      [{ field: 'validity', before: null, after: '2026-01-31' }],
    ],
    [
      'every compared member in order',
      {
        unit_price: 1,
        shipping: 2,
        lead_time: 'x',
        payment_terms: 'y',
        minimum_order_quantity: 3,
        quantity: 4,
        item: 'z',
        currency: 'EUR',
        validity: 'v',
      },
      [
        'unit_price',
        'shipping',
        'lead_time',
        'payment_terms',
        'minimum_order_quantity',
        'quantity',
        'item',
        'currency',
        'validity',
      ],
    ],
  ])('%s', (_case, change, expected) => {
    const differences = revision_difference(original, { ...original, ...change });
    if (typeof expected[0] === 'string') expect(differences.map((difference) => difference.field)).toEqual(expected);
    else expect(differences).toEqual(expected);
  });

  it('counts a member absent on one side and null on the other as changed', () => {
    const { shipping: _shipping, ...without_shipping } = original;
    expect(revision_difference(without_shipping, original)).toEqual([{ field: 'shipping', before: null, after: null }]);
    expect(revision_difference(original, without_shipping)).toHaveLength(1);
  });
});

function wire_quote(diameter = '2.5 mm'): ComparisonQuote {
  return make_quote({
    item: 'Spring steel wire EN 10270-1 SH',
    source: `Spring steel wire EN 10270-1 SH\nDiameter: ${diameter}\nSurface: phosphated`,
    quantity_unit: 'kg',
  });
}

function observation(price: number | null, members: Partial<PriceObservation> = {}): PriceObservation {
  return {
    supplier: 'Drátovna a.s.',
    product: 'Spring steel wire EN 10270-1 SH',
    price,
    currency: 'EUR',
    unit: 'kg',
    quantity: 500,
    timestamp: 1767600000,
    quote: wire_quote(),
    ...members,
  };
}

/** A price as saved since the analysis's attributes are kept with it: no quote. */
function kept(price: number, diameter = '2.5 mm'): PriceObservation {
  return observation(price, { quote: null, attributes: technical_attributes(wire_quote(diameter)) });
}

describe('price series', () => {
  it.each([
    ['one supplier, product and quantity', [observation(2), observation(2.1)], [2]],
    ['500 kg and 1,000 kg', [observation(2), observation(2.1, { quantity: 1000 }), observation(2.2)], [2, 1]],
    ['two suppliers', [observation(2), observation(2.1, { supplier: 'Other' })], [1, 1]],
    ['different diameters', [observation(2), observation(2.1, { quote: wire_quote('3 mm') })], [1, 1]],
    [
      'a quote that could not be read',
      [observation(2, { quote: null }), observation(2.1, { quote: null }), observation(2.2)],
      [2, 1],
    ],
    ['null against text', [observation(2, { currency: null }), observation(2.1)], [1, 1]],
    // Prices saved since the attributes are kept join the series of older prices sent with their quote.
    ['kept attributes and a whole quote', [observation(2), kept(2.1), kept(2.2)], [3]],
    ['kept attributes of another diameter', [observation(2), kept(2.1, '3 mm')], [1, 1]],
    [
      'kept attributes that are no text',
      [observation(2), observation(2.1, { attributes: { ...technical_attributes(wire_quote()), diameter: 2.5 } })],
      [1, 1],
    ],
  ])('groups %s', (_case, observations, sizes) => {
    expect(price_series(observations).map((series) => series.length)).toEqual(sizes);
  });

  it('keeps the series in the order of their first observation', () => {
    const series = price_series([
      observation(1, { supplier: 'B' }),
      observation(2, { supplier: 'A' }),
      observation(3, { supplier: 'B' }),
    ]);
    expect(series.map((members) => members.map((member) => member.price))).toEqual([[1, 3], [2]]);
  });
});

describe('trend', () => {
  it.each([
    ['one observation', [observation(2)], { first: 2, last: 2, previous: null, change: null }],
    [
      '2.00, 2.10 and 2.20 for like wire',
      [observation(2), observation(2.1), observation(2.2)],
      { first: 2, previous: 2.1, last: 2.2, change: 10 },
    ],
    ['a falling price', [observation(2.4), observation(1.8)], { change: -25 }],
    ['a first price of 0', [observation(0), observation(2)], { first: 0, last: 2, change: null }],
    ['an unknown price', [observation(2), observation(null)], { last: null, change: null }],
    ['an empty series', [], { first: null, last: null, previous: null, change: null }],
    [
      'goods without a like-for-like key',
      [
        observation(2, { quote: make_quote({ item: 'Oak boards' }) }),
        observation(3, { quote: make_quote({ item: 'Oak boards' }) }),
      ],
      { first: 2, last: 3, change: null },
    ],
    [
      'observations without a quote',
      [observation(2, { quote: null }), observation(3, { quote: null })],
      { change: null },
    ],
    ['a missing currency', [observation(2, { currency: null }), observation(3, { currency: null })], { change: null }],
    ['different quantities', [observation(2), observation(3, { quantity: 1000 })], { change: null }],
    ['different keys', [observation(2), observation(3, { quote: wire_quote('3 mm') })], { change: null }],
    ['a whole quote, then kept attributes', [observation(2), kept(2.2)], { change: 10 }],
    [
      'kept attributes that are no object',
      [kept(2), observation(3, { quote: null, attributes: 'x' })],
      { change: null },
    ],
  ])('%s', (_case, series, expected) => {
    expect(trend(series)).toMatchObject(expected);
  });
});
