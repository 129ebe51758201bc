import { describe, expect, it } from 'vitest';
import { count_translator, formatters, translator } from '../catalogue';
import { decision_brief } from './brief';
import { corrected_document, entered_fields, with_correction, type CorrectableField } from './corrections';
import { comparison_text, saved_form } from './document';
import { evaluate } from './evaluate';
import {
  MOST_OFFERS,
  can_add_offer,
  has_no_document,
  with_offer_without_document,
  without_offer,
} from './offer_without_document';
import { complete_quote, FIXTURE_DAY, make_options } from './quote_fixture';
import type { ComparisonDocument, ComparisonOptions, ComparisonQuote } from './types';

const LABEL = 'Telephone or e-mail quote';
const english = translator('en');
const { number, amount, date } = formatters('en');

function document_of(quotes: ComparisonQuote[], options: Partial<ComparisonOptions> = {}): ComparisonDocument {
  return {
    id: '0f8b1a52-6c1e-4a57-9d0b-5b7c1d2e3f40',
    title: 'Oak boards',
    quotes,
    options: make_options(options),
  };
}

const priced = (supplier: string, unit_price: number) =>
  complete_quote({ supplier, unit_price, shipping: 0, other_costs: 0, total_price: null });

/** What the purchaser enters for a telephone offer, as the page enters it. */
const TELEPHONE_ENTRIES: ReadonlyArray<[CorrectableField, string | number]> = [
  ['supplier', 'Gamma Timber'],
  ['currency', 'EUR'],
  ['quantity', 500],
  ['quantity_unit', 'pcs'],
  ['shipping', 0],
  ['item', 'Oak boards, planed, kiln dried'],
  ['lead_time', '5 working days'],
  ['payment_terms', 'Net 30'],
  ['validity', '2026-12-31'],
];

/** Two offers read from documents and one taken by telephone at `unit_price` EUR. */
function with_telephone_offer(unit_price: number): ComparisonDocument {
  let document = with_offer_without_document(document_of([priced('Alpha', 2), priced('Beta', 2.2)]), LABEL);
  for (const [field, value] of [...TELEPHONE_ENTRIES, ['unit_price', unit_price] as const])
    document = with_correction(document, 2, field, value);
  // Other costs are entered as for any offer, beside the corrections.
  return { ...document, options: { ...document.options, fees: { '2': 0 } } };
}

function analysis_of(document: ComparisonDocument) {
  const corrected = corrected_document(document);
  const result = evaluate(corrected.quotes, corrected.options, FIXTURE_DAY);
  if (!result.ok) throw new Error(result.error);
  return result.analysis;
}

describe('adding an offer without a document', () => {
  it('adds an empty offer last, named by the label, with nothing read and no text', () => {
    const document = with_offer_without_document(document_of([priced('Alpha', 2), priced('Beta', 3)]), LABEL);
    expect(document.quotes).toHaveLength(3);
    const added = document.quotes[2];
    expect(has_no_document(added)).toBe(true);
    expect(added.filename).toBe(LABEL);
    expect(added.source).toBe('');
    expect(added.evidence).toEqual({});
    expect(added.warnings).toEqual([]);
    for (const field of ['supplier', 'currency', 'unit_price', 'total_price', 'quantity', 'validity'] as const)
      expect(added[field], field).toBeNull();
    expect(has_no_document(document.quotes[0])).toBe(false);
  });

  it('numbers a second one, and adds none to a comparison of five offers', () => {
    let document = document_of([priced('Alpha', 2), priced('Beta', 3)]);
    for (let added = 0; added < 4; added += 1) document = with_offer_without_document(document, LABEL);
    expect(document.quotes.map((quote) => quote.filename)).toEqual([
      'Alpha.pdf',
      'Beta.pdf',
      LABEL,
      `${LABEL} 2`,
      `${LABEL} 3`,
    ]);
    expect(document.quotes).toHaveLength(MOST_OFFERS);
    expect(can_add_offer(document)).toBe(false);
  });

  it('keeps every entered value as the purchaser’s and ranks the offer like any other', () => {
    const document = with_telephone_offer(1.5);
    // The values live among the corrections; the offer itself still holds nothing read.
    expect(document.quotes[2].unit_price).toBeNull();
    expect(entered_fields(document.options, 2).toSorted()).toEqual(
      [...TELEPHONE_ENTRIES.map(([field]) => field), 'unit_price'].toSorted(),
    );
    const analysis = analysis_of(document);
    expect(analysis.offers[2].goods).toBe(750);
    expect(analysis.offers[2].rank).toBe(1);
    expect(analysis.best).toEqual([2]);
    expect(analysis.offers.map((offer) => offer.rank)).toEqual([2, 3, 1]);
  });

  it('ranks by its quoted total with nothing but supplier, currency and total entered', () => {
    let document = with_offer_without_document(
      document_of([priced('Alpha', 2), priced('Beta', 2.2)], { priceBasis: 'total' }),
      LABEL,
    );
    document.quotes[0] = { ...document.quotes[0], total_price: 1000 };
    document.quotes[1] = { ...document.quotes[1], total_price: 1100 };
    for (const [field, value] of [
      ['supplier', 'Gamma Timber'],
      ['currency', 'EUR'],
      ['total_price', 900],
    ] as const)
      document = with_correction(document, 2, field, value);
    const analysis = analysis_of(document);
    expect(analysis.offers[2].comparisonCost).toBe(900);
    expect(analysis.offers.map((offer) => offer.rank)).toEqual([2, 3, 1]);
    // What it leaves unsaid is named, never counted as nothing.
    expect(analysis.offers[2].missing).toEqual(expect.arrayContaining(['missing.shipping', 'missing.fees']));
  });

  it('is never taken for a duplicate of another offer without a document', () => {
    let document = with_offer_without_document(with_telephone_offer(1.5), LABEL);
    for (const [field, value] of [
      ['supplier', 'Delta Wood'],
      ['currency', 'EUR'],
      ['unit_price', 1.8],
    ] as const)
      document = with_correction(document, 3, field, value);
    expect(analysis_of(document).offers.map((offer) => offer.duplicateOf)).toEqual([null, null, null, null]);
  });

  it('says in the brief that the offer has no document, and on no other offer', () => {
    const document = with_telephone_offer(1.5);
    const corrected = corrected_document(document);
    const brief = decision_brief(
      corrected,
      analysis_of(document),
      english,
      number,
      amount,
      count_translator('en'),
      date,
    );
    const notes = brief.offers.map((offer) => offer.withoutDocumentNote);
    expect(notes).toEqual([null, null, english('brief.withoutDocument')]);
    const telephone = brief.offers[2];
    expect(telephone.name).toBe('Gamma Timber');
    expect(telephone.subtitle).toBe(LABEL);
    expect(telephone.conditions.sourceConditions).toBe(english('brief.conditionsWithoutDocument'));
    expect(brief.cards[0].offers).toBe('Gamma Timber');
  });

  it('is saved with its mark and reads back to the same text', () => {
    const saved = saved_form(with_telephone_offer(1.5), FIXTURE_DAY);
    const reread = JSON.parse(comparison_text(saved)) as ComparisonDocument;
    expect(reread.quotes[2].withoutDocument).toBe(true);
    expect(reread.options.corrections?.['2']?.supplier).toBe('Gamma Timber');
    expect(comparison_text(reread)).toBe(comparison_text(saved));
    expect(saved.analysis?.best).toEqual([2]);
  });
});

describe('removing an offer', () => {
  /** Four offers: a telephone offer at index 1 between three read ones, with settings on every index. */
  function four_offers(members: Partial<ComparisonDocument> = {}, options: Partial<ComparisonOptions> = {}) {
    const quotes = [priced('Alpha', 2), priced('Beta', 2.2), priced('Delta', 2.4)];
    const base = with_offer_without_document(document_of(quotes), LABEL);
    // Moves the telephone offer to index 1.
    const document: ComparisonDocument = {
      ...base,
      quotes: [base.quotes[0], base.quotes[3], base.quotes[1], base.quotes[2]],
      options: make_options({
        fees: { '0': 5, '1': 6, '3': 8 },
        confirmed: [0, 1, 3],
        corrections: { '1': { supplier: 'Gamma Timber' }, '2': { shipping: 12 }, '3': { lead_time: '3 weeks' } },
        linePairs: [{ '0': 0, '1': 0, '2': 0 }, { '1': 1 }, { '2': 1, '3': 0 }],
        enteredLines: {
          '1': { '0': { item: 'Oak', quantity: 500, unit: 'pcs', unit_price: 1.5, amount: 750 } },
          '3': { '2': null },
        },
        ...options,
      }),
      ...members,
    };
    return document;
  }

  it('moves every setting of the later offers with them', () => {
    const removed = without_offer(four_offers({ selectedOffer: '3', selectedAt: '2026-01-05T09:00:00.000Z' }), 1);
    expect(removed.quotes.map((quote) => quote.supplier)).toEqual(['Alpha', 'Beta', 'Delta']);
    expect(removed.options.fees).toEqual({ '0': 5, '2': 8 });
    expect(removed.options.confirmed).toEqual([0, 2]);
    expect(removed.options.corrections).toEqual({ '1': { shipping: 12 }, '2': { lead_time: '3 weeks' } });
    expect(removed.options.linePairs).toEqual([
      { '0': 0, '1': 0 },
      { '1': 1, '2': 0 },
    ]);
    expect(removed.options.enteredLines).toEqual({ '2': { '2': null } });
    expect(removed.selectedOffer).toBe('2');
    expect(removed.selectedAt).toBe('2026-01-05T09:00:00.000Z');
    expect(removed.options.reference).toBe(0);
  });

  it.each<[string, Partial<ComparisonDocument>, Partial<ComparisonOptions>, Partial<ComparisonDocument>, number]>([
    [
      'withdraws the selection of the removed offer',
      { selectedOffer: '1', selectedAt: '2026-01-05T09:00:00.000Z' },
      {},
      { selectedOffer: undefined, selectedAt: undefined },
      0,
    ],
    ['keeps a selection before it', { selectedOffer: '0' }, {}, { selectedOffer: '0' }, 0],
    ['moves a later reference up', {}, { reference: 3 }, {}, 2],
  ])('%s', (_case, members, options, expected, reference) => {
    const removed = without_offer(four_offers(members, options), 1);
    expect(removed.selectedOffer).toBe(expected.selectedOffer);
    if ('selectedAt' in expected) expect(removed.selectedAt).toBeUndefined();
    expect(removed.options.reference).toBe(reference);
    expect(removed.options.confirmed).toEqual([0, 2]);
  });

  it('falls back to the first offer as reference when the reference goes, and clears the review marks made against it', () => {
    const removed = without_offer(four_offers({}, { reference: 1 }), 1);
    expect(removed.options.reference).toBe(0);
    expect(removed.options.confirmed).toEqual([]);
  });

  it('drops the corrections member when the removed offer held the only ones', () => {
    const removed = without_offer(four_offers({}, { corrections: { '1': { supplier: 'Gamma Timber' } } }), 1);
    expect(Object.hasOwn(removed.options, 'corrections')).toBe(false);
  });

  it('leaves a comparison of one offer, or an index outside it, as it is', () => {
    const single = document_of([priced('Alpha', 2)]);
    expect(without_offer(single, 0)).toBe(single);
    const four = four_offers();
    expect(without_offer(four, 4)).toBe(four);
    expect(without_offer(four, -1)).toBe(four);
  });

  it('ranks the offers that stay afresh', () => {
    const document = with_telephone_offer(1.5);
    expect(analysis_of(document).best).toEqual([2]);
    const removed = without_offer(document, 2);
    expect(analysis_of(removed).best).toEqual([0]);
    expect(removed.options.corrections).toBeUndefined();
  });
});
