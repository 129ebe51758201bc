import { describe, expect, it } from 'vitest';
import { comparison_text, create_comparison, local_calendar_date, saved_form } from './document';
import { evaluate } from './evaluate';
import { complete_quote, make_quote } from './quote_fixture';
import type { ComparisonDefaults, ComparisonDocument, ComparisonQuote } from './types';

const NOW = new Date(Date.UTC(2026, 0, 5, 8, 30));
const TODAY = '2026-01-05';
const DEFAULTS: ComparisonDefaults = { currency: 'CZK', rates: { EUR: 25 } };

function create(quotes: ComparisonQuote[], defaults = DEFAULTS): ComparisonDocument {
  return create_comparison({ quotes, defaults, title: 'Quote comparison', now: NOW });
}

describe('creating a comparison', () => {
  it('writes the members and options in their order, from the quotes and the defaults', () => {
    const quotes = [complete_quote(), complete_quote({ supplier: 'Beta' })];
    const document = create_comparison({
      quotes,
      defaults: DEFAULTS,
      title: 'Porovnání nabídek',
      now: NOW,
      id: 'fixed-id',
    });
    expect(Object.keys(document)).toEqual(['id', 'title', 'quotes', 'options']);
    expect(document).toMatchObject({ id: 'fixed-id', title: 'Porovnání nabídek', quotes });
    expect(document.options).toEqual({
      quantity: 500,
      unit: 'pcs',
      currency: 'EUR',
      // The Settings rates are to CZK, so none of them converts to EUR.
      rates: {},
      rateSource: 'manual',
      reference: 0,
      fees: {},
      confirmed: [],
      rateTimestamp: '2026-01-05T08:30:00.000Z',
    });
    expect(Object.keys(document.options)).toEqual([
      'quantity',
      'unit',
      'currency',
      'rates',
      'rateSource',
      'reference',
      'fees',
      'confirmed',
      'rateTimestamp',
    ]);
    expect(document.options.rates).not.toBe(DEFAULTS.rates);
  });

  it('makes a random version-4 UUID when no id is given', () => {
    const first = create([complete_quote()]);
    const second = create([complete_quote()]);
    expect(first.id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(first.id).not.toBe(second.id);
  });

  it.each([
    ['every quote in EUR', ['EUR', 'EUR'], 'EUR'],
    ['two quotes in EUR and one without a currency', ['EUR', 'EUR', null], 'CZK'],
    ['quotes in two currencies', ['EUR', 'USD'], 'CZK'],
    ['no quote with a currency', [null, null], 'CZK'],
  ])('base currency with %s', (_case, currencies, base) => {
    const document = create(currencies.map((currency) => make_quote({ currency })));
    expect(document.options.currency).toBe(base);
  });

  it.each([
    [
      'the first quote without a quantity, the second with 500 pcs',
      [make_quote(), make_quote({ quantity: 500, quantity_unit: 'pcs' })],
      500,
      'pcs',
    ],
    [
      'a quantity and a unit from different quotes',
      [make_quote({ quantity: 20 }), make_quote({ quantity_unit: 'kg' })],
      20,
      'kg',
    ],
    ['no quantity or unit at all', [make_quote(), make_quote()], 0, ''],
  ])('requested quantity with %s', (_case, quotes, quantity, unit) => {
    const document = create(quotes);
    expect(document.options).toMatchObject({ quantity, unit });
  });

  it('flags every offer for the missing quantity when no quote states one', () => {
    const document = create([make_quote(), make_quote({ source: 'other' })]);
    const result = evaluate(document.quotes, document.options, TODAY);
    expect(result.ok && result.analysis.offers.every((offer) => offer.reasons.includes('risk.quantityInput'))).toBe(
      true,
    );
  });
});

describe('saved form', () => {
  const listed = (): ComparisonDocument => ({
    ...create([complete_quote(), complete_quote({ supplier: 'Beta' })], { currency: 'EUR', rates: {} }),
    selectedOffer: '1',
    decisionSummary: 'Beta, pending the certificate',
    analysis: { offers: [], eligible: [], recommended: null, best: [], fastest: [], lowestMoq: [], status: 'not' },
    updatedAt: 1767600000,
  });

  it('leaves out updatedAt and puts a fresh analysis last', () => {
    const saved = saved_form(listed(), TODAY);
    expect(Object.keys(saved)).toEqual([
      'id',
      'title',
      'quotes',
      'options',
      'selectedOffer',
      'decisionSummary',
      'analysis',
    ]);
    expect(saved.analysis?.offers).toHaveLength(2);
    expect(saved.analysis?.eligible).toEqual([0, 1]);
  });

  it('has no analysis when the options fail the input check', () => {
    const document = { ...listed(), options: { ...listed().options, currency: 'EURO' } };
    const saved = saved_form(document, TODAY);
    expect(saved).not.toHaveProperty('analysis');
    expect(saved).not.toHaveProperty('updatedAt');
    expect(saved.options.currency).toBe('EURO');
  });

  it('gives the same text for the same document, whatever the order its members were set in', () => {
    const document = listed();
    const { options } = document;
    const reordered: ComparisonDocument = {
      updatedAt: 1,
      decisionSummary: document.decisionSummary,
      options: {
        rateTimestamp: options.rateTimestamp,
        confirmed: options.confirmed,
        fees: options.fees,
        reference: options.reference,
        rateSource: options.rateSource,
        rates: options.rates,
        currency: options.currency,
        unit: options.unit,
        quantity: options.quantity,
      },
      selectedOffer: document.selectedOffer,
      quotes: document.quotes,
      title: document.title,
      id: document.id,
    };
    expect(comparison_text(saved_form(reordered, TODAY))).toBe(comparison_text(saved_form(document, TODAY)));
    expect(comparison_text(document)).not.toContain('updatedAt');
    expect(comparison_text(document)).toBe(comparison_text(structuredClone(document)));
  });

  it('changes the text when anything in the document changes', () => {
    const document = listed();
    const edited = { ...document, options: { ...document.options, fees: { '1': 0 } } };
    expect(comparison_text(saved_form(edited, TODAY))).not.toBe(comparison_text(saved_form(document, TODAY)));
  });
});

describe('local calendar date', () => {
  it.each([
    [new Date(2026, 0, 5, 23, 59), '2026-01-05'],
    [new Date(2025, 11, 31, 0, 0), '2025-12-31'],
    [new Date(999, 1, 3, 12), '0999-02-03'],
  ])('%s is %s', (moment, date) => {
    expect(local_calendar_date(moment)).toBe(date);
  });
});
