import { describe, expect, it } from 'vitest';
import { translator } from '../catalogue';
import { clarification_request } from './clarification';
import {
  corrected_document,
  corrections_of,
  entered_fields,
  normalise_correction,
  with_correction,
  without_correction,
  without_quote_corrections,
  type CorrectableField,
} from './corrections';
import { currency_proposal } from './currency_proposal';
import { saved_form } from './document';
import { evaluate } from './evaluate';
import { offer_changes, setting_changes } from './option_changes';
import { complete_quote, FIXTURE_DAY, make_options, make_quote } from './quote_fixture';
import type { ComparisonDocument, ComparisonOptions, ComparisonQuote } from './types';

function document_of(quotes: ComparisonQuote[], options: Partial<ComparisonOptions> = {}): ComparisonDocument {
  return {
    id: '0f8b1a52-6c1e-4a57-9d0b-5b7c1d2e3f40',
    title: 'Quote comparison',
    quotes,
    options: make_options(options),
  };
}

function evaluated(document: ComparisonDocument) {
  const corrected = corrected_document(document);
  const result = evaluate(corrected.quotes, corrected.options, FIXTURE_DAY);
  if (!result.ok) throw new Error(result.error);
  return result.analysis;
}

describe('typed corrections are normalised as read values are', () => {
  it.each<[CorrectableField, string, string | number]>([
    ['unit_price', '1.250,50', 1250.5],
    ['unit_price', '1,250.50', 1250.5],
    ['unit_price', '€ 12,40', 12.4],
    ['total_price', '6 500,00', 6500],
    ['shipping', '0', 0],
    ['quantity', '1,000', 1000],
    ['minimum_order_quantity', ' 250 ', 250],
    ['currency', ' eur ', 'EUR'],
    ['currency', 'CHF', 'CHF'],
    ['quantity_unit', 'Stück', 'pcs'],
    ['quantity_unit', 'sqm', 'm2'],
    ['lead_time', '10 working days after order confirmation', '10 working days after order confirmation'],
    ['lead_time', '2 weeks', '2 weeks'],
    ['payment_terms', 'Net 30', 'Net 30'],
    ['payment_terms', '10 Tage netto', '10 Tage netto'],
    ['validity', '31.03.2027', '2027-03-31'],
    ['validity', '2027-03-31', '2027-03-31'],
    ['validity', '04/04/2027', '2027-04-04'],
    ['validity', '31/03/2027', '2027-03-31'],
    ['validity', '4 April 2027', '2027-04-04'],
    ['validity', '4. dubna 2027', '2027-04-04'],
    ['supplier', '  Alpine   Werkzeuge AG ', 'Alpine Werkzeuge AG'],
    ['quote_number', 'OF-2026-114', 'OF-2026-114'],
  ])('%s "%s" gives %s', (field, typed, value) => {
    expect(normalise_correction(field, typed)).toEqual({ ok: true, value });
  });

  it.each<[CorrectableField, string, string]>([
    ['unit_price', '', 'correction.number'],
    ['unit_price', 'twelve', 'correction.number'],
    ['unit_price', '1.500', 'correction.number'],
    ['unit_price', '-4', 'correction.number'],
    ['total_price', '12 and 14', 'correction.number'],
    ['quantity', '0', 'correction.positive'],
    ['currency', 'EURO', 'correction.currency'],
    ['currency', '€', 'correction.currency'],
    ['quantity_unit', 'bags', 'correction.unit'],
    ['lead_time', 'soon', 'correction.leadTime'],
    ['payment_terms', 'as usual', 'correction.paymentTerms'],
    ['validity', '30 Tage', 'correction.validity'],
    ['validity', '31.02.2027', 'correction.validity'],
    ['supplier', '   ', 'correction.text'],
    ['item', 'x'.repeat(501), 'correction.text'],
  ])('%s "%s" is refused with %s', (field, typed, reason) => {
    expect(normalise_correction(field, typed)).toEqual({ ok: false, reason });
  });

  it('offers both readings of a date whose day and month could be swapped', () => {
    expect(normalise_correction('validity', '03/04/2027')).toEqual({
      ok: false,
      reason: 'correction.whichDate',
      readings: ['2027-04-03', '2027-03-04'],
    });
  });

  it('knows a unit another quote of the comparison was read with', () => {
    expect(normalise_correction('quantity_unit', 'bags', ['bags'])).toEqual({ ok: true, value: 'bags' });
  });
});

describe('stored corrections', () => {
  it.each<[string, unknown, ReturnType<typeof corrections_of>]>([
    ['absent', undefined, {}],
    ['not an object', 'total_price=12', {}],
    ['an array', [{ total_price: 12 }], {}],
    ['a valid entry', { '1': { total_price: 6500, currency: 'EUR' } }, { '1': { total_price: 6500, currency: 'EUR' } }],
    [
      'an index that is no decimal text',
      { one: { total_price: 1 }, '01': { total_price: 1 }, '-1': { total_price: 1 } },
      {},
    ],
    ['a quote entry that is no object', { '0': 12, '1': null, '2': ['EUR'] }, {}],
    ['an unknown field', { '0': { filename: 'x.pdf', source: 'forged', other_costs: 3 } }, {}],
    ['a number stored as text', { '0': { unit_price: '12.40' } }, {}],
    ['a negative or endless amount', { '0': { unit_price: -1, shipping: 1e400, total_price: Number.NaN } }, {}],
    ['a zero quantity', { '0': { quantity: 0, shipping: 0 } }, { '0': { shipping: 0 } }],
    ['a currency that is no code', { '0': { currency: 'EURO' } }, {}],
    ['terms the analysis cannot read', { '0': { lead_time: 'soon', payment_terms: 'usual', validity: '30 days' } }, {}],
    ['a blank text', { '0': { supplier: '  ', quote_number: 7 } }, {}],
  ])('%s', (_case, stored, trusted) => {
    expect(corrections_of(make_options({ corrections: stored as never }))).toEqual(trusted);
  });

  it('leaves a document without corrections as it is', () => {
    const document = document_of([complete_quote()]);
    expect(corrected_document(document)).toBe(document);
    expect(saved_form(document, FIXTURE_DAY).options).not.toHaveProperty('corrections');
  });
});

describe('entering and restoring a value', () => {
  const read = complete_quote({ total_price: null, quantity: 500, unit_price: 2 });

  it.each<[string, (document: ComparisonDocument) => ComparisonDocument, unknown]>([
    [
      'entering stores the value under the index',
      (d) => with_correction(d, 1, 'total_price', 1050),
      { '1': { total_price: 1050 } },
    ],
    [
      'a second field joins the first',
      (d) => with_correction(with_correction(d, 1, 'total_price', 1050), 1, 'currency', 'CHF'),
      { '1': { total_price: 1050, currency: 'CHF' } },
    ],
    [
      'entering again replaces the value',
      (d) => with_correction(with_correction(d, 1, 'total_price', 1050), 1, 'total_price', 1100),
      { '1': { total_price: 1100 } },
    ],
    [
      'restoring removes the last correction',
      (d) => without_correction(with_correction(d, 1, 'total_price', 1050), 1, 'total_price'),
      undefined,
    ],
    [
      'restoring one keeps the others',
      (d) =>
        without_correction(
          with_correction(with_correction(d, 0, 'supplier', 'Beta AG'), 1, 'total_price', 1),
          0,
          'supplier',
        ),
      { '1': { total_price: 1 } },
    ],
    ['entering the value read is no correction', (d) => with_correction(d, 0, 'unit_price', 2), undefined],
    [
      'a replaced quote loses its corrections',
      (d) => without_quote_corrections(with_correction(d, 1, 'shipping', 5), 1),
      undefined,
    ],
  ])('%s', (_case, change, corrections) => {
    const document = document_of([complete_quote(), read]);
    const changed = change(document);
    expect(changed.options.corrections).toEqual(corrections);
    expect(changed.quotes).toBe(document.quotes);
  });

  it('keeps the values read beside the corrected ones', () => {
    const document = with_correction(document_of([complete_quote(), read]), 1, 'unit_price', 3);
    const corrected = corrected_document(document);
    expect(corrected.quotes[1]).toMatchObject({ unit_price: 3, calculated_subtotal: 1500, total_price: null });
    expect(document.quotes[1].unit_price).toBe(2);
    expect(entered_fields(document.options, 1)).toEqual(['unit_price']);
    expect(entered_fields(document.options, 0)).toEqual([]);
  });
});

describe('the analysis reads the corrected values', () => {
  const euro_signs = complete_quote({ supplier: 'Gamma NV', currency: null, unit_price: 1.8 });
  const no_shipping = complete_quote({ supplier: 'Beta AG', shipping: null, unit_price: 2.2 });

  it('ranks offers once their currency and shipping are entered, and names the cheapest', () => {
    const document = document_of([complete_quote(), euro_signs, no_shipping], { confirmed: [0, 1, 2] });
    const before = evaluated(document);
    expect(before.offers.map((offer) => offer.rank)).toEqual([1, null, null]);

    const corrected = with_correction(with_correction(document, 1, 'currency', 'EUR'), 2, 'shipping', 40);
    const after = evaluated(corrected);
    expect(after.offers.map((offer) => offer.rank)).toEqual([2, 1, 3]);
    expect(after.best).toEqual([1]);
    expect(saved_form(corrected, FIXTURE_DAY).analysis?.best).toEqual([1]);
    expect(saved_form(corrected, FIXTURE_DAY).quotes[1].currency).toBeNull();
  });

  it.each<
    [string, CorrectableField, string | number, Partial<Record<'goods' | 'deliveryDays' | 'paymentDays', unknown>>]
  >([
    ['unit price', 'unit_price', 3, { goods: 1500 }],
    ['lead time', 'lead_time', '20 working days after order confirmation', { deliveryDays: 20 }],
    ['payment terms', 'payment_terms', '60 days net', { paymentDays: 60 }],
  ])('a corrected %s changes the evaluation', (_case, field, value, expected) => {
    const document = with_correction(document_of([complete_quote()]), 0, field, value);
    expect(evaluated(document).offers[0]).toMatchObject(expected);
  });

  it('ignores a damaged correction instead of trusting it', () => {
    const document = document_of([complete_quote()], { corrections: { '0': { unit_price: '9' } } as never });
    expect(evaluated(document).offers[0].goods).toBe(1000);
  });
});

describe('the clarification request', () => {
  const english = translator('en');
  const number = (value: number) => String(value);

  it.each<[string, Partial<ComparisonQuote>, string]>([
    ['supplier and quote number', { supplier: 'Alpine AG', quote_number: 'OF-7' }, 'Alpine AG · OF-7'],
    ['the supplier alone', { supplier: 'Alpine AG', quote_number: null }, 'Alpine AG'],
    ['the file name when neither is known', { supplier: null, quote_number: null }, 'offerte.pdf'],
  ])('names the offer by %s', (_case, members, reference) => {
    const document = document_of([make_quote({ filename: 'offerte.pdf', ...members })]);
    const text = clarification_request(document, evaluated(document), 0, english, number);
    expect(text.split('\n')[1]).toBe(reference);
  });

  it('never asks for a value the purchaser entered', () => {
    const read = make_quote({ filename: 'offerte.pdf', supplier: 'Alpine AG' });
    let document = document_of([read]);
    const asked = clarification_request(document, evaluated(document), 0, english, number);
    expect(asked).toContain('• payment terms');
    expect(asked).toContain('• offer validity date');

    document = with_correction(document, 0, 'payment_terms', '10 Tage netto');
    document = with_correction(document, 0, 'validity', '2027-03-31');
    document = with_correction(document, 0, 'quote_number', 'OF-7');
    const corrected = corrected_document(document);
    const text = clarification_request(corrected, evaluated(document), 0, english, number);
    expect(text).not.toContain('• payment terms');
    expect(text).not.toContain('• offer validity date');
    expect(text.split('\n')[1]).toBe('Alpine AG · OF-7');
  });
});

describe('currency proposals', () => {
  it.each<[string, string | null]>([
    ['Total € 1.250,00', 'EUR'],
    ['Gesamt 1 250,00 €\nVersand 40,00 €', 'EUR'],
    ['Total £1,250.00', 'GBP'],
    ['Celkem 12 500 Kč', 'CZK'],
    ['Razem 1 250,00 zł', 'PLN'],
    ["Total Fr. 1'250.00", 'CHF'],
    ['Total ₹ 1,25,000', 'INR'],
    ['Total S$ 1,250.00', 'SGD'],
    ['Итого 12 500,00 ₽', 'RUB'],
    ['Toplam 1.250,00 ₺', 'TRY'],
    ['Total ₪ 1,250.00', 'ILS'],
    ['Total $1,250.00', null],
    ['Total ¥ 125,000', null],
    ['Total € 1.250,00 and $ 40', 'EUR'],
    ['Total € 1.250,00 or £ 1,100.00', null],
    ['Total € 1.250,00 (USD 1,350.00)', null],
    ['Total € 1.250,00 (THB 46,000.00)', null],
    ['Total 1,250.00', null],
    ['', null],
  ])('"%s" proposes %s', (source, code) => {
    expect(currency_proposal(source)).toBe(code);
  });
});

describe('changes between two saved states', () => {
  const before = document_of([complete_quote(), complete_quote({ supplier: 'Beta AG' })], {
    fees: { '1': 5 },
    confirmed: [0],
  });

  it.each<[string, Partial<ComparisonOptions>, ReturnType<typeof setting_changes>]>([
    ['nothing changed', {}, []],
    [
      'quantity and base currency',
      { quantity: 750, currency: 'CHF' },
      [
        { kind: 'setting', setting: 'quantity', before: 500, after: 750 },
        { kind: 'setting', setting: 'currency', before: 'EUR', after: 'CHF' },
      ],
    ],
    [
      'a rate entered and a damaged one',
      { rates: { SGD: 0.68, USD: 'x' as never } },
      [{ kind: 'rate', currency: 'SGD', before: null, after: 0.68 }],
    ],
  ])('lists the settings: %s', (_case, options, changes) => {
    const after = { ...before, options: { ...before.options, ...options } };
    expect(setting_changes(before, after)).toEqual(changes);
  });

  it('lists per offer the values entered or restored, other costs and the review mark', () => {
    let after = with_correction(before, 1, 'total_price', 1100);
    after = with_correction(after, 1, 'currency', 'CHF');
    after = { ...after, options: { ...after.options, fees: {}, confirmed: [0, 1] } };
    expect(offer_changes(before, after, 1)).toEqual([
      { kind: 'entered', field: 'currency', before: null, after: 'CHF' },
      { kind: 'entered', field: 'total_price', before: null, after: 1100 },
      { kind: 'fee', before: 5, after: null },
      { kind: 'reviewed', before: false, after: true },
    ]);
    expect(offer_changes(after, without_correction(after, 1, 'currency'), 1)).toEqual([
      { kind: 'entered', field: 'currency', before: 'CHF', after: null },
    ]);
    expect(offer_changes(before, after, 0)).toEqual([]);
  });
});
