// A small comparison document for the workspace tests.
import type { ComparisonDocument } from '../../analysis';
import type { ExtractedQuote } from '../../intake';
import { quoteOf } from './test-quotes';

export function documentOf(quotes: Array<Partial<ExtractedQuote> & { filename: string }>, options: Partial<ComparisonDocument['options']> = {}): ComparisonDocument {
  return {
    id: 'c0ffee00-0000-4000-8000-000000000000',
    title: 'Quote comparison',
    quotes: quotes.map(quoteOf),
    options: {
      quantity: 500,
      unit: 'kg',
      currency: 'EUR',
      rates: {},
      rateSource: 'manual',
      reference: 0,
      fees: {},
      confirmed: [],
      rateTimestamp: '2026-01-05T08:30:00.000Z',
      ...options,
    },
  };
}
