import { describe, expect, it } from 'vitest';
import { offers_in_force } from './in_force';
import { make_options, make_quote } from './quote_fixture';
import type { Corrections } from './corrections';

const read = make_quote({
  supplier: 'Read GmbH',
  currency: 'EUR',
  item: 'Bracket',
  quantity: 100,
  quantity_unit: 'pcs',
  unit_price: 2,
  total_price: 200,
  calculated_subtotal: 200,
  lead_time: '14 days',
  validity: '2027-03-31',
});

function in_force(corrections: unknown) {
  return offers_in_force({ quotes: [read], options: make_options({ corrections: corrections as Corrections }) })[0];
}

describe('offers in force', () => {
  it('holds every member the core records, the values read when nothing was entered', () => {
    const offer = in_force(undefined);
    expect(Object.keys(offer).sort()).toEqual(
      [
        'calculated_subtotal',
        'currency',
        'entered',
        'item',
        'lead_time',
        'minimum_order_quantity',
        'payment_terms',
        'quantity',
        'quantity_unit',
        'quote_number',
        'shipping',
        'supplier',
        'total_price',
        'unit_price',
        'validity',
      ].sort(),
    );
    expect(offer).toMatchObject({ supplier: 'Read GmbH', unit_price: 2, payment_terms: null, entered: [] });
  });

  it.each([
    ['a corrected supplier', { supplier: 'Foo Bar' }, { supplier: 'Foo Bar', entered: ['supplier'] }],
    [
      'an entered price, with the subtotal following it',
      { unit_price: 2.5 },
      { unit_price: 2.5, calculated_subtotal: 250, entered: ['unit_price'] },
    ],
    [
      'entries in table order',
      { validity: '2027-05-04', supplier: 'Foo Bar', total_price: 180 },
      { validity: '2027-05-04', total_price: 180, entered: ['supplier', 'total_price', 'validity'] },
    ],
    // The rules the page applies everywhere decide, not a copy of them.
    ['a currency that is no code', { currency: 'ABC' }, { currency: 'EUR', entered: [] }],
    ['a lead time the analysis cannot read', { lead_time: 'soon-ish' }, { lead_time: '14 days', entered: [] }],
    ['a price as text', { unit_price: '2.5' }, { unit_price: 2, entered: [] }],
  ])('puts in force %s', (_label, entries, expected) => {
    expect(in_force({ 0: entries })).toMatchObject(expected);
  });

  it('gives one entry per quote, each with its own corrections', () => {
    const offers = offers_in_force({
      quotes: [read, make_quote({ supplier: 'Second' })],
      options: make_options({ corrections: { 1: { supplier: 'Second AG' } } }),
    });
    expect(offers.map((offer) => [offer.supplier, offer.entered])).toEqual([
      ['Read GmbH', []],
      ['Second AG', ['supplier']],
    ]);
  });
});
