// An offer the purchaser took by telephone or e-mail: there is no document, so nothing
// is read and nothing verified. Every value is entered by hand as a correction, and so
// is marked as entered wherever it is shown. The offer may be removed again; the
// options keyed by quote index follow the offers that stay.
import { empty_quote } from '../intake/unread_quote';
import { corrections_of } from './corrections';
import type { LinePair } from './lines/types';
import type { ComparisonDocument, ComparisonOptions, ComparisonQuote } from './types';

/** The most offers one comparison holds, as many as files may be chosen. */
export const MOST_OFFERS = 5;

/** True for an offer with no document behind it. */
export function has_no_document(quote: Pick<ComparisonQuote, 'withoutDocument'>): boolean {
  return quote.withoutDocument === true;
}

export function can_add_offer(document: Pick<ComparisonDocument, 'quotes'>): boolean {
  return document.quotes.length < MOST_OFFERS;
}

/**
 * The name that stands where a file name would: the label ("Telephone or e-mail quote"),
 * numbered from 2 when an offer of the comparison already goes by it.
 */
function free_name(label: string, quotes: readonly ComparisonQuote[]): string {
  const taken = new Set(quotes.map((quote) => quote.filename));
  if (!taken.has(label)) return label;
  let number = 2;
  while (taken.has(`${label} ${number}`)) number += 1;
  return `${label} ${number}`;
}

/** An offer with every value unknown and no document text, named by `name`. */
function offer_without_document(name: string): ComparisonQuote {
  return { ...empty_quote(name, ''), withoutDocument: true };
}

/** The document with an empty offer without a document added last; unchanged when it holds the most offers. */
export function with_offer_without_document(document: ComparisonDocument, label: string): ComparisonDocument {
  if (!can_add_offer(document)) return document;
  return { ...document, quotes: [...document.quotes, offer_without_document(free_name(label, document.quotes))] };
}

/** Where the quote at `from` stands once the quote at `removed` is gone; null for the removed one. */
function moved_index(from: number, removed: number): number | null {
  if (from === removed) return null;
  return from > removed ? from - 1 : from;
}

/** A record keyed by quote index as decimal text, without the removed quote and with the later ones moved up. */
function moved_keys<T>(record: Record<string, T> | undefined, removed: number): Record<string, T> {
  const moved: Record<string, T> = {};
  for (const [key, value] of Object.entries(record ?? {})) {
    const index = moved_index(Number(key), removed);
    if (/^\d+$/.test(key) && index !== null) moved[String(index)] = value;
  }
  return moved;
}

function moved_pairs(pairs: readonly LinePair[], removed: number): LinePair[] {
  return pairs.map((pair) => moved_keys(pair, removed)).filter((pair) => Object.keys(pair).length > 0);
}

/**
 * The document without the offer at `index`. Corrections, other costs, review marks,
 * line pairs and entered lines of the later offers move with them; the reference falls
 * back to the first offer when it was the one removed, and then the review marks,
 * made against it, are cleared. A selection of the removed offer is withdrawn.
 * A comparison keeps at least one offer.
 */
export function without_offer(document: ComparisonDocument, index: number): ComparisonDocument {
  const { quotes, options } = document;
  if (quotes.length <= 1 || index < 0 || index >= quotes.length) return document;
  const reference = moved_index(options.reference, index);
  const next: ComparisonOptions = {
    ...options,
    reference: reference ?? 0,
    fees: moved_keys(options.fees, index),
    confirmed:
      reference === null
        ? []
        : options.confirmed.map((confirmed) => moved_index(confirmed, index)).filter((moved) => moved !== null),
  };
  const corrections = moved_keys(corrections_of(options), index);
  if (Object.keys(corrections).length > 0) next.corrections = corrections;
  else delete next.corrections;
  if (options.linePairs !== undefined) next.linePairs = moved_pairs(options.linePairs, index);
  if (options.enteredLines !== undefined) next.enteredLines = moved_keys(options.enteredLines, index);

  const result: ComparisonDocument = {
    ...document,
    quotes: quotes.filter((_quote, at) => at !== index),
    options: next,
  };
  const { selectedOffer: selected_offer } = document;
  if (selected_offer === undefined || !/^\d+$/.test(selected_offer)) return result;
  const selected = moved_index(Number(selected_offer), index);
  if (selected === null) {
    delete result.selectedOffer;
    delete result.selectedAt;
  } else {
    result.selectedOffer = String(selected);
  }
  return result;
}
