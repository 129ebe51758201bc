import { describe, expect, it } from 'vitest';
import { map_fields, verify_field } from './index';
import type { FieldName } from './index';

const DOCUMENT = [
  'ACME Trading s.r.o.  QUOTATION',
  'Delivery:\u00a014\u00a0days',
  'Quantity: 500 pcs, alternatively 500.5 pcs or 12.5 kg or １２００ units',
  'Unit price: EUR 2.40 / kg',
  'Shipping: Free of charge, Freight free, included (DAP)',
  'Currency: eur, €, Kč, $, ¥, Euro, XYZ, Eu',
  'Total 1,250 and 1.250 and 1,250.00 and 1000000000000',
  'MOQ 1,000',
].join('\n');

describe('verify_field', () => {
  it('accepts every value as long as the model is allowed to give, counted in characters as its schema counts', () => {
    for (const letter of ['ž', '𝑥']) {
      const value = `Oak ${letter.repeat(996)}`;
      const text = `Product: ${value}\nUnit price: EUR 2.40`;
      expect(verify_field('item', value, text, null).value, letter).toBe(value);
      expect(verify_field('item', `${value}${letter}`, text, null).warnings, letter).toEqual([
        'review.invalidValue:item',
      ]);
    }
  });

  // field, raw, quantity unit known, value, evidence, warnings, learned unit
  it.each<[FieldName, unknown, string | null, string | number | null, boolean, string[], string?]>([
    ['supplier', null, null, null, false, []],
    ['supplier', '', null, null, false, []],
    ['quantity', 500, null, null, false, ['review.invalidValue:quantity']],
    ['supplier', ['ACME'], null, null, false, ['review.invalidValue:supplier']],
    ['supplier', true, null, null, false, ['review.invalidValue:supplier']],
    ['item', 'x'.repeat(1001), null, null, false, ['review.invalidValue:item']],
    ['lead_time', '14 days', null, '14 days', true, []],
    ['lead_time', 'DELIVERY: 14   DAYS', null, 'DELIVERY: 14 DAYS', true, []],
    ['lead_time', 'approx. 14 days', null, null, false, ['review.notGrounded:lead_time']],
    ['supplier', 'ACME Trading Ltd', null, null, false, ['review.notGrounded:supplier']],
    ['lead_time', '14 days delivery', null, null, false, ['review.notGrounded:lead_time']],
    ['supplier', ' ACME  Trading s.r.o. ', null, 'ACME Trading s.r.o.', true, []],
    ['quantity', '500 pcs', null, 500, true, [], 'pcs'],
    ['quantity', '500.5 pcs', null, null, true, ['review.notNumeric:quantity'], 'pcs'],
    ['quantity', '12.5 kg', null, 12.5, true, [], 'kg'],
    ['quantity', '12.5 kg', 'pcs', null, true, ['review.notNumeric:quantity']],
    ['quantity', '1200 units', null, 1200, true, [], 'units'],
    ['quantity', '12.5', null, null, true, ['review.notNumeric:quantity']],
    ['quantity', '12.5', 'Kilograms', 12.5, true, []],
    ['quantity', '500', 'Stück.', 500, true, []],
    ['minimum_order_quantity', '1,000', null, 1000, true, []],
    ['minimum_order_quantity', '12.5 kg', null, null, true, ['review.notNumeric:minimum_order_quantity']],
    ['minimum_order_quantity', '12.5 kg', 'box', 12.5, true, []],
    ['unit_price', 'EUR 2.40 / kg', null, 2.4, true, []],
    ['total_price', '1,250', null, null, true, ['review.notNumeric:total_price']],
    ['total_price', '1.250', null, null, true, ['review.notNumeric:total_price']],
    ['total_price', '1,250.00', null, 1250, true, []],
    ['total_price', '1000000000000', null, null, true, ['review.notNumeric:total_price']],
    ['shipping', 'Free of charge', null, 0, true, []],
    ['shipping', 'included (DAP)', null, 0, true, []],
    ['shipping', 'Freight free', null, null, true, ['review.notNumeric:shipping']],
    ['currency', 'eur', null, 'EUR', true, []],
    ['currency', ' eur ', null, 'EUR', true, []],
    // This document writes "$" and several signs: no sign in it names the currency.
    ['currency', '€', null, null, true, ['review.currencyAmbiguous']],
    ['currency', ' Kč', null, null, true, ['review.currencyAmbiguous']],
    ['currency', '$', null, null, true, ['review.currencyAmbiguous']],
    ['currency', '¥', null, null, true, ['review.currencyAmbiguous']],
    ['currency', 'Euro', null, null, true, ['review.currencyAmbiguous']],
    ['currency', 'XYZ', null, null, true, ['review.currencyAmbiguous']],
    ['currency', 'Eu', null, null, true, ['review.currencyAmbiguous']],
  ])('%s %j (unit %j)', (field, raw, unit, value, evidence, warnings, learned) => {
    const result = verify_field(field, raw, DOCUMENT, unit);
    expect(result.value).toBe(value);
    expect(result.evidence).toBe(evidence);
    expect(result.warnings).toEqual(warnings);
    expect(result.learned_unit).toBe(learned);
  });

  // raw, document, currency read
  it.each<[string, string, string | null]>([
    ['€', 'Total: 1.250,00 €\nNet 1.000,00 €', 'EUR'],
    ['£', 'Total £1,250.00', 'GBP'],
    [' Kč', 'Celkem 12 500 Kč', 'CZK'],
    ['zł', 'Razem 1 250,00 zł', 'PLN'],
    ['₹', 'Grand total ₹ 1,250.00', 'INR'],
    ['SFr.', 'Total SFr. 1250.00', 'CHF'],
    // A code that names no figure says nothing about the amounts.
    ['€', 'Total € 1.250,00\nPaid into our EUR account', 'EUR'],
    ['€', 'Total € 1.250,00\nCAD drawings attached', 'EUR'],
    // Another currency beside an amount: the purchaser says which.
    ['€', 'Total € 1.250,00\nUSD 1,400.00', null],
    ['€', 'Total € 1.250,00 (£1,100.00)', null],
    ['€', 'Total 1.250,00 €\nZaplaceno 5 000 Kč', null],
    ['€', 'Total € 1.250,00 / $1,400.00', null],
    // Signs of several currencies name none.
    ['$', 'Total $1,250.00', null],
    ['¥', 'Total ¥125,000', null],
    ['Fr.', 'Total Fr. 1250.00', null],
    ['kr', 'Total 1 250,00 kr', null],
  ])('reads the sign %j as its currency in %j', (raw, document, code) => {
    const result = verify_field('currency', raw, document, null);
    expect(result.value).toBe(code);
    expect(result.evidence).toBe(true);
    expect(result.warnings).toEqual(code === null ? ['review.currencyAmbiguous'] : []);
  });

  it('grounds values written with full-width digits and non-breaking spaces', () => {
    const document = 'Lead time: １４ days\nPayment terms: 30\u00a0days net';
    expect(verify_field('lead_time', '14 days', document, null).value).toBe('14 days');
    expect(verify_field('payment_terms', '30 days net', document, null).value).toBe('30 days net');
    // Grounded, but only the digits 0 to 9 are read as a number.
    expect(verify_field('quantity', '１４', document, null)).toEqual({
      value: null,
      evidence: true,
      warnings: ['review.notNumeric:quantity'],
    });
  });
});

describe('map_fields', () => {
  it('prefers the wire name, falls back to the interface name and keeps JSON types', () => {
    const raw = map_fields({
      supplier_legal_name: 'Wire GmbH',
      supplier: 'Interface GmbH',
      quote_number: null,
      item: 'Bolts',
      ordered_quantity_not_minimum_order: 500,
      currency: '',
      unknown_member: 'ignored',
    });
    expect(raw).toEqual({
      supplier: 'Wire GmbH',
      quote_number: null,
      currency: '',
      item: 'Bolts',
      quantity: 500,
      unit_price: null,
      total_price: null,
      shipping: null,
      other_costs: null,
      minimum_order_quantity: null,
      lead_time: null,
      payment_terms: null,
      validity: null,
    });
  });

  it.each([null, [], 'text', 5, true])('refuses %j', (answer) => {
    expect(() => map_fields(answer)).toThrow('intake.invalidAnswer');
  });
});
