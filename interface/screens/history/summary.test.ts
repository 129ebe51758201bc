import { describe, expect, it } from 'vitest';
import { complete_quote, make_options } from '../../analysis/quote_fixture';
import type { Analysis, ComparisonDocument, OfferEvaluation } from '../../analysis';
import { history_summary } from './summary';

function offer(members: Partial<OfferEvaluation>): OfferEvaluation {
  return { comparisonCost: null, landed: null, ...members } as OfferEvaluation;
}

function saved(analysis: Partial<Analysis> | undefined, quotes = 3): ComparisonDocument {
  return {
    id: 'c',
    title: 'Oak boards',
    quotes: Array.from({ length: quotes }, (_, index) => complete_quote({ supplier: `Supplier ${index}` })),
    options: make_options(),
    ...(analysis
      ? {
          analysis: {
            eligible: [],
            recommended: null,
            best: [],
            fastest: [],
            lowestMoq: [],
            status: 'comparable',
            offers: [],
            ...analysis,
          } as Analysis,
        }
      : {}),
  };
}

const three_offers = [
  offer({ comparisonCost: 1050, landed: 1060 }),
  offer({ comparisonCost: 980, landed: 990 }),
  offer({ comparisonCost: 980, landed: 985 }),
];

describe('history_summary', () => {
  it.each([
    [
      'a recommended offer',
      saved({ offers: three_offers, recommended: 1, best: [1, 2] }),
      { kind: 'recommended', indices: [1], cost: 980 },
    ],
    [
      'two cheapest at the same cost',
      saved({ offers: three_offers, recommended: null, best: [1, 2] }),
      { kind: 'price', indices: [1, 2], cost: 980 },
    ],
    ['no analysis', saved(undefined), { kind: 'unknown', indices: [], cost: null }],
    [
      'no recommendation and no best offer',
      saved({ offers: three_offers }),
      { kind: 'unknown', indices: [], cost: null },
    ],
    [
      'a recommendation naming quote 3 of three',
      saved({ offers: [...three_offers, offer({ comparisonCost: 1 })], recommended: 3, best: [3, 0] }),
      { kind: 'price', indices: [0], cost: 1050 },
    ],
    [
      'best indices that are no whole numbers or beyond the evaluations',
      saved({ offers: three_offers.slice(0, 2), best: [2, 1.5, -1, '1' as unknown as number, 1] }),
      { kind: 'price', indices: [1], cost: 980 },
    ],
    [
      'a recommended offer without comparison cost',
      saved({ offers: [offer({ landed: 1234.5 })], recommended: 0 }),
      { kind: 'recommended', indices: [0], cost: 1234.5 },
    ],
    [
      'a recommended offer without any cost',
      saved({ offers: [offer({})], recommended: 0 }),
      { kind: 'recommended', indices: [0], cost: null },
    ],
  ])('%s', (_case, document, expected) => {
    expect(history_summary(document)).toEqual(expected);
  });

  it('survives a stored analysis of the wrong shape', () => {
    expect(history_summary({ ...saved(undefined), analysis: 'broken' as unknown as Analysis })).toEqual({
      kind: 'unknown',
      indices: [],
      cost: null,
    });
    expect(
      history_summary({ ...saved(undefined), analysis: { recommended: 0, offers: null } as unknown as Analysis }),
    ).toEqual({ kind: 'unknown', indices: [], cost: null });
  });
});
