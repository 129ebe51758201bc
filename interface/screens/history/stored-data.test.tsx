// @vitest-environment jsdom
// Older or hand-edited databases hold quotes with missing members or members of the wrong
// type; the history screens show what such a quote states and nothing else.
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import type { ComparisonDocument, ComparisonQuote, PriceObservation } from '../../analysis';
import { complete_quote, make_options } from '../../analysis/quote_fixture';
import { PriceTrends } from './price-trends';
import { RevisionPanel, type Revision } from './revision-panel';

afterEach(cleanup);

const WIRE = 'Spring steel wire EN 10270-1 SH\nDiameter: 2.5 mm\nSurface: zinc';

const odd_quotes: [string, Record<string, unknown>][] = [
  ['without item and unit', { source: WIRE }],
  ['with numbers for texts', { source: WIRE, item: 42, quantity_unit: 7, supplier: 3 }],
  ['with a list and an object', { source: WIRE, item: ['wire'], technical_details: {}, quantity_unit: 'kg' }],
  ['with a number for its source', { source: 5 }],
];

describe('history screens on stored quotes of the wrong shape', () => {
  it.each(odd_quotes)('price trends show the series of a quote %s', (_case, quote) => {
    const observation: PriceObservation = {
      supplier: 'Alpha s.r.o.',
      product: 'Spring wire',
      price: 2,
      currency: 'EUR',
      unit: 'kg',
      quantity: 500,
      timestamp: 1_781_000_000,
      quote: quote as unknown as ComparisonQuote,
    };
    render(<PriceTrends observations={[observation, { ...observation, price: 2.5 }]} language="en" hidden={false} />);
    expect(screen.getByRole('article', { name: 'Alpha s.r.o.' }).textContent).toContain('2 → 2.5');
  });

  it.each(odd_quotes)('revisions list the changes of a quote %s', (_case, quote) => {
    const document = (unit_price: unknown): ComparisonDocument => ({
      id: 'c-1',
      title: 'Wire',
      quotes: [{ ...quote, filename: 'alpha.pdf', unit_price } as unknown as ComparisonQuote, complete_quote()],
      options: make_options(),
    });
    const revisions: Revision[] = [
      { number: 2, timestamp: 1_781_000_100, data: document(2.5) },
      { number: 1, timestamp: 1_781_000_000, data: document({ amount: 2 }) },
    ];
    render(<RevisionPanel title="Wire" revisions={revisions} language="en" />);
    expect(screen.getByRole('article', { name: '#2' }).textContent).toContain('Unit price: — → 2.5');
  });
});
