import { describe, expect, it } from 'vitest';
import { make_quote, saved_comparison } from '../../analysis/quote_fixture';
import type { ComparisonDocument } from '../../analysis';
import { fold_ahead, fold_text, matches_query, matching_comparisons, query_words } from './search';
import type { ListedComparison } from './listed-comparison';

function comparison(
  title: string,
  quotes: Parameters<typeof make_quote>[0][] = [],
  decision_summary?: string,
): ComparisonDocument {
  return saved_comparison({
    id: title,
    title,
    quotes: quotes.map((members) => make_quote(members)),
    decisionSummary: decision_summary,
  });
}

const brackets = comparison('Brackets 2025', [
  {
    supplier: 'North Metal s.r.o.',
    filename: 'north-offer.pdf',
    quote_number: 'NM-7781',
    item: 'Steel brackets, galvanised',
  },
]);
const iron = comparison(
  'Železo pro dílnu',
  [{ supplier: 'Hutě Ostrava', filename: 'hute.pdf' }],
  'Vybráno kvůli dodací lhůtě',
);
const wire = comparison('Spring wire', [
  { supplier: null, filename: 'Drahtwerk_Angebot.pdf', quote_number: null, item: 'Federdraht DIN EN 10270-1' },
]);
const all = [brackets, iron, wire];

describe('fold_text', () => {
  it.each([
    ['Železo', 'zelezo'],
    ['  ÀÉÎÕÜ ñ  ', 'aeiou n'],
    ['Straße', 'straße'],
    ['ŘEŠENÍ', 'reseni'],
    ['  North Metal s.r.o. NM-7781 ', 'north metal s.r.o. nm-7781'],
    ['Cafe\u0301 Oceľ Košice Σ ΟΔΟΣ', 'cafe ocel kosice σ οδος'],
  ])('folds %j to %j', (text, folded) => {
    expect(fold_text(text)).toBe(folded);
  });

  it('splits a query at any white space and drops a blank one', () => {
    expect(query_words(' North\t2025\n ')).toEqual(['north', '2025']);
    expect(query_words('   ')).toEqual([]);
  });
});

describe('matching comparisons', () => {
  it.each([
    ['north 2025', [brackets]],
    ['zelezo', [iron]],
    ['ZELEZO dilnu', [iron]],
    ['  ', all],
    ['', all],
    ['nm-7781', [brackets]],
    ['galvanised', [brackets]],
    ['drahtwerk_angebot.pdf', [wire]],
    ['10270', [wire]],
    ['dodaci lhute', [iron]],
    ['north ostrava', []],
    ['south', []],
  ])('%j finds the expected comparisons', (query, expected) => {
    expect(matching_comparisons(all, query)).toEqual(expected);
  });

  it('needs every word but not in order or adjacent', () => {
    expect(matches_query(brackets, '2025 metal')).toBe(true);
    expect(matches_query(brackets, '2025 copper')).toBe(false);
  });

  it('keeps the order of the list and returns the list itself for a blank query', () => {
    const list = [wire, brackets, iron];
    expect(matching_comparisons(list, ' \t ')).toBe(list);
    expect(matching_comparisons(list, 's')).toEqual([wire, brackets, iron]);
  });

  // Typing on searches only the previous matches; any other change searches the whole list again.
  it('gives the same matches whether a query is typed letter by letter, changed or cleared', () => {
    const list = [
      wire,
      brackets,
      iron,
      comparison('North wire 2025', [{ supplier: 'Ostrava Wire' }]),
      comparison('Drawn tube'),
    ];
    const steps = [
      'w',
      'wi',
      'wire',
      'w',
      'wire 2',
      'wire 20',
      'ire 20',
      'wire',
      'wire ostrava',
      'north',
      'north metal',
    ];
    for (const query of steps) {
      const fresh = list.filter((document) => matches_query(document, query));
      expect(matching_comparisons(list, query), query).toEqual(fresh);
    }
    // The same query on a list saved anew searches the new list.
    expect(matching_comparisons(list, 'wire')).toHaveLength(2);
    const saved_again = [...list, comparison('Wire rope')];
    expect(matching_comparisons(saved_again, 'wire').map((document) => document.title)).toContain('Wire rope');
  });

  // A letter deleted is answered from the search kept for that query, not searched again.
  it('answers a query searched a moment ago with the same matches, and a changed list anew', () => {
    const list = [wire, brackets, iron];
    const first = matching_comparisons(list, 'north');
    matching_comparisons(list, 'north 2025');
    expect(matching_comparisons(list, 'north')).toBe(first);
    expect(matching_comparisons(list, '  NORTH ')).toBe(first);
    const changed = [...list];
    expect(matching_comparisons(changed, 'north')).not.toBe(first);
    expect(matching_comparisons(changed, 'north')).toEqual([brackets]);
  });

  it('searches the whole list when only part of it was folded ahead', () => {
    const list = [wire, brackets, iron];
    fold_ahead(list, 1);
    expect(matching_comparisons(list, 'zelezo')).toEqual([iron]);
    fold_ahead(list, 10);
    expect(matching_comparisons(list, 'galvanised')).toEqual([brackets]);
  });

  // Names that recur across comparisons are folded once per list.
  it('finds a supplier in every comparison that names it, however it is written', () => {
    const list = [
      comparison('Sheet 2024', [{ supplier: 'Železárny Třinec a.s.' }, { supplier: 'Beta GmbH' }]),
      comparison('Sheet 2025', [{ supplier: 'Beta GmbH' }, { supplier: 'Železárny Třinec a.s.' }]),
      comparison('Rods', [{ supplier: 'ZELEZARNY TRINEC A.S.' }]),
      comparison('Tubes', [{ supplier: 'Zeleza\u0301rny Tr\u030cinec' }]),
      comparison('Wire', [{ supplier: 'Drahtwerk Süd GmbH' }]),
    ];
    fold_ahead(list, 2);
    expect(matching_comparisons(list, 'zelezarny trinec').map((document) => document.title)).toEqual([
      'Sheet 2024',
      'Sheet 2025',
      'Rods',
      'Tubes',
    ]);
    expect(matching_comparisons(list, 'beta').map((document) => document.title)).toEqual(['Sheet 2024', 'Sheet 2025']);
  });

  it('reads a stored document with missing or malformed members without failing', () => {
    const odd = {
      id: 'x',
      title: 'Odd',
      quotes: [null, { supplier: 42, filename: 'kept.pdf' }],
    } as unknown as ComparisonDocument;
    expect(matches_query(odd, 'odd kept')).toBe(true);
    expect(matches_query({ id: 'y' } as unknown as ComparisonDocument, 'y')).toBe(false);
  });
});

// What the list holds of a corrected comparison: the names read and the purchaser's entries for them.
describe('names in force', () => {
  const corrected: ListedComparison = {
    id: 'c',
    title: 'Brackets',
    quotes: [{ supplier: 'Nrth Mtl', item: 'Brackts', quote_number: 'NM-1', filename: 'north.pdf' }, null],
    options: {
      currency: 'EUR',
      corrections: { 0: { supplier: 'Foo Bar', item: 'Steel brackets' }, 1: { supplier: 'X' } },
    },
  };

  it.each([
    ['foo bar', true],
    ['steel brackets', true],
    ['nm-1 north.pdf', true],
    // The values read and replaced are no longer the comparison's.
    ['nrth', false],
    ['brackts', false],
    // An entry for a quote that is no object names nothing.
    ['x', false],
  ])('%j matches: %s', (query, expected) => {
    expect(matches_query(corrected, query)).toBe(expected);
  });

  it.each([
    ['a supplier that is blank', { 0: { supplier: '  ' } }],
    ['a supplier that is no text', { 0: { supplier: 7 } }],
    ['an index that is no decimal', { '00': { supplier: 'Foo Bar' } }],
    ['entries that are no object', { 0: 'Foo Bar' }],
  ])('keeps the name read for %s, as the result page does', (_label, corrections) => {
    const odd = { ...corrected, options: { corrections } };
    expect(matches_query(odd, 'nrth')).toBe(true);
    expect(matches_query(odd, 'foo')).toBe(false);
  });
});
