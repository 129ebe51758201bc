// Finding saved comparisons by what a purchaser remembers of them: a supplier, a product,
// a quote number, a file name, words of the title or of the decision notes. Accents and
// letter case do not matter, so "zelezo" finds "Železo".

import type { ListedComparison, ListedQuote } from './listed-comparison';
import { quotes_in_force } from './quotes-in-force';

const COMBINING_MARKS = /\p{M}/gu;

const NON_ASCII_RUNS = /[^\x00-\x7f]+/g;

/** One run of letters beyond ASCII, decomposed and without its combining marks. */
function without_marks(run: string): string {
  return run.normalize('NFD').replace(COMBINING_MARKS, '');
}

/** Decomposed, without combining marks and lower-cased; not trimmed. */
function fold_letters(text: string): string {
  // ASCII has nothing to decompose: only the runs beyond it are, and most stored text is ASCII.
  return text.replace(NON_ASCII_RUNS, without_marks).toLowerCase();
}

/** Decomposed, without combining marks, lower-cased and trimmed. */
export function fold_text(text: string): string {
  return fold_letters(text).trim();
}

/** The words of a query, folded; none for a blank query. */
export function query_words(query: string): string[] {
  const folded = fold_text(query);
  return folded === '' ? [] : folded.split(/\s+/u);
}

function present(value: unknown): value is string {
  return typeof value === 'string' && value !== '';
}

/** The searchable text of a comparison: title, decision notes and each quote's names in force, folded. */
function searchable_text(document: ListedComparison, fold_name: (name: string) => string = fold_letters): string {
  // Folding works letter by letter, so the parts fold apart and join as the whole would fold.
  const parts: string[] = [];
  for (const own of [document.title, document.decisionSummary]) if (present(own)) parts.push(fold_letters(own));
  for (const quote of quotes_in_force(document)) {
    if (!quote || typeof quote !== 'object') continue;
    const { supplier, filename, quote_number, item } = quote as ListedQuote;
    for (const name of [supplier, filename, quote_number, item]) if (present(name)) parts.push(fold_name(name));
  }
  return parts.join(' ').trim();
}

/** True when every word occurs in the folded text. */
function contains_words(text: string, words: readonly string[]): boolean {
  for (const word of words) if (!text.includes(word)) return false;
  return true;
}

/** True when every word of the query occurs in the comparison's searchable text. */
export function matches_query(document: ListedComparison, query: string): boolean {
  return contains_words(searchable_text(document), query_words(query));
}

// A keystroke searches thousands of comparisons: their folded texts are kept beside the
// list (which is a new array after every save), in its order, so that a search reads
// them by position.
interface FoldedList {
  texts: string[];
  /** Supplier names, items and file names recur across comparisons: each is folded once. */
  names: Map<string, string>;
}

const folded_lists = new WeakMap<readonly ListedComparison[], FoldedList>();

function folded_texts(comparisons: readonly ListedComparison[], count = comparisons.length): string[] {
  let folded = folded_lists.get(comparisons);
  if (folded === undefined) {
    folded = { texts: [], names: new Map() };
    folded_lists.set(comparisons, folded);
  }
  const { texts, names } = folded;
  const fold_name = (name: string): string => {
    let result = names.get(name);
    if (result === undefined) {
      result = fold_letters(name);
      names.set(name, result);
    }
    return result;
  };
  for (let index = texts.length; index < Math.min(count, comparisons.length); index += 1) {
    texts.push(searchable_text(comparisons[index], fold_name));
  }
  return texts;
}

/** Folds the searchable texts of the first `count` comparisons ahead of the first query. */
export function fold_ahead(comparisons: readonly ListedComparison[], count: number): void {
  folded_texts(comparisons, count);
}

/** Searches kept for the list last searched, by their folded words; deleting a letter finds its answer here. */
const KEPT_SEARCHES = 32;

interface Search {
  words: readonly string[];
  /** positions in the list of the matching comparisons */
  positions: readonly number[];
  matching: readonly ListedComparison[];
}

let searched_list: readonly ListedComparison[] | null = null;
let last_search: Search | null = null;
const kept_searches = new Map<string, Search>();

/** True when whatever matches `words` also matched `earlier`: each earlier word lies inside a word now typed. */
function narrows(earlier: readonly string[], words: readonly string[]): boolean {
  return earlier.length > 0 && earlier.every((word) => words.some((typed) => typed.includes(word)));
}

/**
 * The comparisons that match the query, in the order of the list. A query typed on from
 * the previous one searches only the previous matches; one searched a moment ago on the
 * same list is answered as it was then.
 */
export function matching_comparisons<Listed extends ListedComparison>(
  comparisons: readonly Listed[],
  query: string,
): readonly Listed[] {
  const words = query_words(query);
  if (words.length === 0) return comparisons;
  if (searched_list !== comparisons) {
    searched_list = comparisons;
    last_search = null;
    kept_searches.clear();
  }
  const key = words.join(' ');
  const kept = kept_searches.get(key);
  if (kept !== undefined) {
    last_search = kept;
    return kept.matching as readonly Listed[];
  }

  const texts = folded_texts(comparisons);
  const positions: number[] = [];
  if (last_search !== null && narrows(last_search.words, words)) {
    for (const position of last_search.positions) if (contains_words(texts[position], words)) positions.push(position);
  } else {
    for (let position = 0; position < texts.length; position += 1) {
      if (contains_words(texts[position], words)) positions.push(position);
    }
  }
  const search: Search = { words, positions, matching: positions.map((position) => comparisons[position]) };
  if (kept_searches.size >= KEPT_SEARCHES) kept_searches.delete(kept_searches.keys().next().value as string);
  kept_searches.set(key, search);
  last_search = search;
  return search.matching as readonly Listed[];
}

/** True when the query holds nothing but white space. */
export function is_blank_query(query: string): boolean {
  return query.trim() === '';
}
