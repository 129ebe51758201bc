// What the history list says about a saved comparison's value, taken from the analysis
// stored with it (not a fresh evaluation): the recommended offer, else the cheapest ones.
// The stored analysis is read defensively: it comes back from the database as saved.

import type { ListedComparison } from './listed-comparison';

export type SummaryKind = 'recommended' | 'price' | 'unknown';

export interface HistorySummary {
  kind: SummaryKind;
  /** indices of the quotes the summary speaks of */
  indices: number[];
  /** the first offer's comparison cost (else its landed cost) in the base currency, or null */
  cost: number | null;
}

function record(value: unknown): Record<string, unknown> | null {
  return value !== null && typeof value === 'object' && !Array.isArray(value)
    ? (value as Record<string, unknown>)
    : null;
}

function finite(value: unknown): number | null {
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

export function history_summary(document: ListedComparison): HistorySummary {
  const analysis = record(document.analysis);
  if (!analysis) return { kind: 'unknown', indices: [], cost: null };
  const quotes: unknown[] = Array.isArray(document.quotes) ? document.quotes : [];
  const offers: unknown[] = Array.isArray(analysis.offers) ? analysis.offers : [];
  const names_offer = (index: unknown): index is number =>
    typeof index === 'number' &&
    Number.isInteger(index) &&
    index >= 0 &&
    index < quotes.length &&
    index < offers.length;

  const recommended = analysis.recommended;
  const kind_recommended = names_offer(recommended);
  const indices = kind_recommended
    ? [recommended]
    : (Array.isArray(analysis.best) ? (analysis.best as unknown[]) : []).filter(names_offer);

  let cost: number | null = null;
  if (indices.length > 0) {
    const offer = record(offers[indices[0]]);
    cost = finite(offer?.comparisonCost) ?? finite(offer?.landed);
  }
  const kind: SummaryKind = kind_recommended ? 'recommended' : indices.length > 0 ? 'price' : 'unknown';
  return { kind, indices, cost };
}
