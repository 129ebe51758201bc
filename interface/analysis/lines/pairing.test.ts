import { describe, expect, it } from 'vitest';
import { make_options } from '../quote_fixture';
import { line_pairs, paired, proposed_pairs, unpaired } from './pairing';
import type { LinePair, OfferLine, OfferLines } from './types';

function line(item: string, members: Partial<OfferLine> = {}): OfferLine {
  return {
    item,
    article: null,
    quantity: 100,
    unit: 'pcs',
    unit_price: 1,
    amount: 100,
    tiers: [],
    entered: false,
    ...members,
  };
}

describe('the proposed pairing', () => {
  it.each<[string, OfferLines[], Record<string, number>[]]>([
    [
      'by article number, printed differently',
      [
        [line('Hex bolt', { article: 'AB-100' }), line('Washer', { article: 'W-8' })],
        [line('Washer M8 zinc', { article: 'W 8' }), line('Bolt, hex', { article: 'ab100' })],
      ],
      [
        { 0: 0, 1: 1 },
        { 0: 1, 1: 0 },
      ],
    ],
    [
      'by description when no article is printed',
      [
        [line('Hex bolt M8 x 40'), line('Nut M8')],
        [line('NUT m8'), line('Hex bolt M8x40')],
      ],
      [
        { 0: 0, 1: 1 },
        { 0: 1, 1: 0 },
      ],
    ],
    [
      'unpaired lines stay alone',
      [[line('Hex bolt M8x40'), line('Drill 8 mm')], [line('Hex bolt M8x40')], [line('Spring washer')]],
      [{ 0: 0, 1: 0 }, { 0: 1 }, { 2: 0 }],
    ],
    [
      'different article numbers are different items, whatever the words',
      [[line('Hex bolt', { article: 'AB-100' })], [line('Hex bolt', { article: 'AB-200' })]],
      [{ 0: 0 }, { 1: 0 }],
    ],
    [
      'a quantity or unit that differs does not stop a pairing',
      [
        [line('Cable NYM 3x1.5', { unit: 'm', quantity: 100 })],
        [line('Cable NYM 3x1,5', { unit: 'pcs', quantity: 1 })],
      ],
      [{ 0: 0, 1: 0 }],
    ],
    [
      'two lines of one offer never share an item',
      [[line('Bolt'), line('Bolt')], [line('Bolt')]],
      [{ 0: 0, 1: 0 }, { 0: 1 }],
    ],
    ['deleted lines leave gaps', [[null, line('Bolt')], [line('Bolt')]], [{ 0: 1, 1: 0 }]],
  ])('%s', (_case, lines, pairs) => {
    expect(proposed_pairs(lines)).toEqual(pairs);
  });
});

describe("the purchaser's pairing", () => {
  const lines: OfferLines[] = [
    [line('Bolt M8'), line('Nut M8')],
    [line('Bolt M8'), line('Nut M8'), line('Washer')],
  ];

  it('is used as stored and completed with lines it does not name', () => {
    const options = make_options({ linePairs: [{ 0: 0, 1: 1 }, { 0: 1 }, { 1: 0 }] });
    expect(line_pairs(options, lines)).toEqual([{ 0: 0, 1: 1 }, { 0: 1 }, { 1: 0 }, { 1: 2 }]);
  });

  it('pairs a line it does not name with the items that lack its offer', () => {
    const options = make_options({ linePairs: [{ 0: 0, 1: 0 }, { 1: 1 }] });
    expect(line_pairs(options, lines)).toEqual([{ 0: 0, 1: 0 }, { 1: 1, 0: 1 }, { 1: 2 }]);
  });

  it.each([
    ['not an array', 'pairs'],
    ['lines that do not exist and damaged members', [{ 0: 7, 1: 0.5, x: 1 }, 'pair']],
  ])('falls back to the proposal when %s', (_case, stored) => {
    const options = { ...make_options(), linePairs: stored } as never;
    expect(line_pairs(options, lines)).toEqual(proposed_pairs(lines));
  });

  it('keeps a line in the first item that names it', () => {
    const options = make_options({
      linePairs: [
        { 0: 0, 1: 0 },
        { 0: 0, 1: 1 },
      ],
    });
    expect(line_pairs(options, lines).slice(0, 2)).toEqual([
      { 0: 0, 1: 0 },
      { 1: 1, 0: 1 },
    ]);
  });
});

describe('changing the pairing', () => {
  const pairs: LinePair[] = [{ 0: 0, 1: 0, 2: 1 }, { 0: 1 }, { 1: 1 }];

  it.each<[string, Record<string, number>[], Record<string, number>[]]>([
    ['unpairs a line into an item of its own', unpaired(pairs, 0, 1), [{ 0: 0, 2: 1 }, { 0: 1 }, { 1: 1 }, { 1: 0 }]],
    ['leaves a line that is alone', unpaired(pairs, 1, 0), pairs],
    [
      'pairs a line into another item',
      paired(pairs, 2, 1, 1),
      [
        { 0: 0, 1: 0, 2: 1 },
        { 0: 1, 1: 1 },
      ],
    ],
    [
      'moves out the line of the same offer it displaces',
      paired(pairs, 2, 1, 0),
      [{ 0: 0, 1: 1, 2: 1 }, { 0: 1 }, { 1: 0 }],
    ],
    ['ignores an offer the item does not quote', paired(pairs, 1, 2, 0), pairs],
  ])('%s', (_case, changed, expected) => {
    expect(changed).toEqual(expected);
  });
});
