import { describe, expect, it } from 'vitest';
import { create_comparison } from '../document';
import { make_quote } from '../quote_fixture';
import type { ComparisonDocument } from '../types';
import {
  all_offer_lines,
  entered_lines_of,
  next_line_index,
  restored_line,
  with_entered_line,
  without_line,
} from './offer_lines';

const BOLT = { item: 'Hex bolt M8', quantity: 100, unit: 'pcs', unit_price: 2, amount: 200 };

function document(): ComparisonDocument {
  return create_comparison({
    quotes: [make_quote({ lines: [BOLT, { ...BOLT, item: 'Nut M8', unit_price: 0.5, amount: 50 }] }), make_quote()],
    defaults: { currency: 'EUR', rates: {} },
    title: 'Quote comparison',
    now: new Date('2026-06-01T00:00:00Z'),
  });
}

const items = (changed: ComparisonDocument) =>
  all_offer_lines(changed)[0]?.map((line) =>
    line === null ? null : `${line.item}${line.entered ? ' (entered)' : ''}`,
  );

describe("the purchaser's lines", () => {
  it.each<[string, (start: ComparisonDocument) => ComparisonDocument, (string | null)[]]>([
    [
      'changes a line read',
      (start) => with_entered_line(start, 0, 1, { ...BOLT, item: 'Nut M8 zinc' }),
      ['Hex bolt M8', 'Nut M8 zinc (entered)'],
    ],
    [
      'adds a line',
      (start) => with_entered_line(start, 0, 2, { ...BOLT, item: 'Drill' }),
      ['Hex bolt M8', 'Nut M8', 'Drill (entered)'],
    ],
    ['hides a deleted line read', (start) => without_line(start, 0, 0), [null, 'Nut M8']],
    [
      'drops a deleted added line',
      (start) => without_line(with_entered_line(start, 0, 2, BOLT), 0, 2),
      ['Hex bolt M8', 'Nut M8'],
    ],
    ['restores a line read', (start) => restored_line(without_line(start, 0, 0), 0, 0), ['Hex bolt M8', 'Nut M8']],
  ])('%s', (_case, change, expected) => {
    expect(items(change(document()))).toEqual(expected);
  });

  it('keeps no empty entries in the options', () => {
    expect(restored_line(without_line(document(), 0, 1), 0, 1).options).not.toHaveProperty('enteredLines');
  });

  it('adds past the lines read and the lines added', () => {
    expect(next_line_index(document(), 0)).toBe(2);
    expect(next_line_index(with_entered_line(document(), 0, 2, BOLT), 0)).toBe(3);
    expect(next_line_index(document(), 1)).toBe(0);
  });

  it('reads stored entries defensively', () => {
    const options = {
      enteredLines: {
        0: {
          0: null,
          1: { item: ' ', unit_price: 1 },
          2: { item: 'Drill', unit_price: -1 },
          x: null,
          3: { item: 'Tap', amount: 5 },
        },
        one: { 0: null },
        1: 'lines',
      },
    };
    expect(entered_lines_of(options as never)).toEqual({
      0: { 0: null, 3: { item: 'Tap', quantity: null, unit: null, unit_price: null, amount: 5 } },
    });
  });
});
