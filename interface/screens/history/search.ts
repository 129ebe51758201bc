// Finding saved comparisons by what a purchaser remembers of them: a supplier, a product,
// a quote number, a file name, words of the title or of the decision notes. Accents and
// letter case do not matter, so "zelezo" finds "Železo".

import type { ListedComparison, ListedQuote } from './listed-comparison';

const COMBINING_MARKS = /\p{M}/gu;

/** Decomposed, without combining marks, lower-cased and trimmed. */
export function fold_text(text: string): string {
  return text.normalize('NFD').replace(COMBINING_MARKS, '').toLowerCase().trim();
}

/** The words of a query, folded; none for a blank query. */
export function query_words(query: string): string[] {
  const folded = fold_text(query);
  return folded === '' ? [] : folded.split(/\s+/u);
}

function present(value: unknown): value is string {
  return typeof value === 'string' && value !== '';
}

/** The searchable text of a comparison: title, decision notes and each quote's names, folded. */
export function searchable_text(document: ListedComparison): string {
  const parts: unknown[] = [document.title, document.decisionSummary];
  for (const quote of Array.isArray(document.quotes) ? document.quotes : []) {
    if (!quote || typeof quote !== 'object') continue;
    const { supplier, filename, quote_number, item } = quote as ListedQuote;
    parts.push(supplier, filename, quote_number, item);
  }
  return fold_text(parts.filter(present).join(' '));
}

// Folding every document at every keystroke would be wasted work: the list only changes
// after a save, and each document object is then new.
const folded_documents = new WeakMap<ListedComparison, string>();

function folded_text_of(document: ListedComparison): string {
  let text = folded_documents.get(document);
  if (text === undefined) {
    text = searchable_text(document);
    folded_documents.set(document, text);
  }
  return text;
}

/** True when every word of the query occurs in the comparison's searchable text. */
export function matches_query(document: ListedComparison, query: string): boolean {
  const words = query_words(query);
  if (words.length === 0) return true;
  const text = folded_text_of(document);
  return words.every((word) => text.includes(word));
}

/** Folds the searchable texts of comparisons ahead of the first query (a long list takes a while). */
export function fold_ahead(comparisons: readonly ListedComparison[]): void {
  for (const document of comparisons) folded_text_of(document);
}

interface LastSearch {
  comparisons: readonly ListedComparison[];
  words: readonly string[];
  matching: readonly ListedComparison[];
}

let last_search: LastSearch | null = null;

/** True when whatever matches `words` also matched `earlier`: each earlier word lies inside a word now typed. */
function narrows(earlier: readonly string[], words: readonly string[]): boolean {
  return earlier.length > 0 && earlier.every((word) => words.some((typed) => typed.includes(word)));
}

/**
 * The comparisons that match the query, in the order of the list. A query typed on from
 * the previous one searches only the previous matches.
 */
export function matching_comparisons<Listed extends ListedComparison>(
  comparisons: readonly Listed[],
  query: string,
): readonly Listed[] {
  const words = query_words(query);
  if (words.length === 0) return comparisons;
  const previous = last_search;
  const candidates =
    previous !== null && previous.comparisons === comparisons && narrows(previous.words, words)
      ? (previous.matching as readonly Listed[])
      : comparisons;
  const matching = candidates.filter((document) => {
    const text = folded_text_of(document);
    return words.every((word) => text.includes(word));
  });
  last_search = { comparisons, words, matching };
  return matching;
}

/** True when the query holds nothing but white space. */
export function is_blank_query(query: string): boolean {
  return query.trim() === '';
}
