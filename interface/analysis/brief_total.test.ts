import { describe, expect, it } from 'vitest';
import { count_translator, formatters, translator } from '../catalogue';
import { decision_brief } from './brief';
import { evaluate } from './evaluate';
import { price_basis_change } from './price_basis';
import { complete_quote, make_options } from './quote_fixture';
import type { ComparisonDocument, ComparisonOptions, ComparisonQuote, DecisionBrief } from './types';

const TODAY = '2026-06-01';
const { number, amount, date } = formatters('en');

function brief_of(quotes: ComparisonQuote[], options: Partial<ComparisonOptions> = {}): DecisionBrief {
  const document: ComparisonDocument = { id: 'c', title: 'Quote comparison', quotes, options: make_options(options) };
  const result = evaluate(quotes, document.options, TODAY);
  if (!result.ok) throw new Error(result.error);
  return decision_brief(document, result.analysis, translator('en'), number, amount, count_translator('en'), date);
}

function project(supplier: string, total_price: number, members: Partial<ComparisonQuote> = {}): ComparisonQuote {
  return complete_quote({
    supplier,
    unit_price: null,
    quantity: null,
    total_price,
    shipping: 0,
    other_costs: 0,
    lines: [
      { item: 'Design', quantity: 10, unit: 'h', unit_price: 40, amount: 400 },
      { item: 'Installation', quantity: null, unit: null, unit_price: null, amount: total_price - 400 },
    ],
    ...members,
  });
}

describe('the brief of offers compared by their totals', () => {
  const quotes = [project('Alpha', 1200), project('Beta', 950)];

  it('says the offers were compared by their totals and asks to confirm the scopes', () => {
    const { conclusion } = brief_of(quotes, { priceBasis: 'total' });
    expect(conclusion.totalScope).toMatch(/^Offers were compared by their quoted totals before tax/);
    expect(conclusion.quotedScope).toBeNull();
    expect(brief_of(quotes, { priceBasis: 'total', confirmed: [1] }).conclusion.badge.text).toBe(
      'Recommended candidate',
    );
    expect(brief_of(quotes).conclusion.totalScope).toBeNull();
  });

  it('prices each card by its quoted total and shows the lines the reader found', () => {
    const brief = brief_of(quotes, { priceBasis: 'total' });
    expect(brief.cards[0]).toMatchObject({ value: '€950.00', offers: 'Beta' });
    const beta = brief.offers[1];
    expect(beta.price.value).toBe('€950.00');
    expect(beta.price.lines.slice(0, 2)).toEqual([
      { label: 'Quoted total', value: '€950.00', field: 'total_price' },
      { label: 'Quoted total before tax', value: '€950.00' },
    ]);
    expect(beta.scope).toEqual({
      label: 'Quoted lines',
      lines: [
        { item: 'Design', quantity: '10', unit: 'h', unitPrice: '€40.00', amount: '€400.00' },
        {
          item: 'Installation',
          quantity: 'Not specified',
          unit: 'Not specified',
          unitPrice: 'Not specified',
          amount: '€550.00',
        },
      ],
    });
    expect(brief_of([project('Alpha', 1200, { lines: undefined })]).offers[0].scope).toBeNull();
  });

  it('shows the findings about totals on the offer card', () => {
    const brief = brief_of([project('Alpha', 1190, { total_includes_tax: true }), project('Beta', 0)], {
      priceBasis: 'total',
    });
    expect(brief.offers[0].risks).toContain(
      'Only a total including VAT is stated; offers must be compared on the same tax basis',
    );
    expect(brief.offers[1].risks).toContain('No usable quoted total; not ranked by total');
    expect(brief.offers[1].badge.text).toBe('Not price-ranked');
  });
});

describe('a change of basis between two saved states', () => {
  it.each([
    [{ options: {} }, { options: { priceBasis: 'total' } }, { before: 'unit', after: 'total' }],
    [{ options: { priceBasis: 'total' } }, { options: {} }, { before: 'total', after: 'unit' }],
    [{ options: { priceBasis: 'unit' } }, { options: {} }, null],
    [{ options: { priceBasis: 'sum' } }, { options: { priceBasis: 'unit' } }, null],
    [null, { options: { priceBasis: 'total' } }, null],
  ])('from %j to %j', (before, after, change) => {
    expect(price_basis_change(before, after)).toEqual(change);
  });
});
