// Which lines of the offers are the same item. The proposal pairs by article number,
// then by description; the purchaser's pairing, kept in the options' `linePairs`,
// overrides it, and a line it does not name (one entered later) is paired by the
// proposal's rules against the items that lack its offer.
import type { ComparisonDocument, ComparisonOptions } from '../types';
import { is_record } from '../values';
import { article_key, description_key } from './line_keys';
import type { LinePair, OfferLine, OfferLines } from './types';

const INDEX = /^(?:0|[1-9]\d{0,3})$/u;

interface Keys {
  article: string | null;
  description: string;
}

function keys_of(line: OfferLine): Keys {
  return { article: line.article === null ? null : article_key(line.article), description: description_key(line.item) };
}

function same_by_article(one: Keys, other: Keys): boolean {
  return one.article !== null && one.article === other.article;
}

// Two printed article numbers that differ name different items, whatever the words.
function same_by_description(one: Keys, other: Keys): boolean {
  if (one.article !== null && other.article !== null) return false;
  return one.description !== '' && one.description === other.description;
}

function line_at(lines: readonly OfferLines[], quote: string, line: number): OfferLine | null {
  return lines[Number(quote)]?.[line] ?? null;
}

/** Adds every line not yet in `pairs` to the first item that lacks its offer and matches it, else to a new item. */
function pair_remaining(lines: readonly OfferLines[], pairs: LinePair[]): LinePair[] {
  const items = pairs.map((pair) => ({ ...pair }));
  const taken = new Set(items.flatMap((pair) => Object.entries(pair).map(([quote, line]) => `${quote}:${line}`)));
  const item_keys = (item: LinePair) =>
    Object.entries(item).flatMap(([quote, line]) => {
      const found = line_at(lines, quote, line);
      return found === null ? [] : [keys_of(found)];
    });
  lines.forEach((offer, quote_index) => {
    const quote = String(quote_index);
    offer.forEach((line, line_index) => {
      if (line === null || taken.has(`${quote}:${line_index}`)) return;
      const keys = keys_of(line);
      const open = items.filter((item) => !Object.hasOwn(item, quote));
      const match =
        open.find((item) => item_keys(item).some((other) => same_by_article(keys, other))) ??
        open.find((item) => item_keys(item).some((other) => same_by_description(keys, other)));
      if (match) match[quote] = line_index;
      else items.push({ [quote]: line_index });
    });
  });
  return items;
}

/** The proposed pairing of every offer's lines. */
export function proposed_pairs(lines: readonly OfferLines[]): LinePair[] {
  return pair_remaining(lines, []);
}

/** The purchaser's stored pairing, read defensively: existing lines only, each line in one item at most. */
function stored_pairs(options: Partial<ComparisonOptions> | null | undefined, lines: readonly OfferLines[]) {
  const stored: unknown = is_record(options) ? (options as Record<string, unknown>).linePairs : undefined;
  if (!Array.isArray(stored)) return null;
  const taken = new Set<string>();
  const pairs: LinePair[] = [];
  for (const entry of stored) {
    if (!is_record(entry)) continue;
    const pair: LinePair = {};
    for (const [quote, line] of Object.entries(entry)) {
      if (!INDEX.test(quote) || typeof line !== 'number' || !Number.isInteger(line)) continue;
      if (line_at(lines, quote, line) === null || taken.has(`${quote}:${line}`)) continue;
      taken.add(`${quote}:${line}`);
      pair[quote] = line;
    }
    if (Object.keys(pair).length > 0) pairs.push(pair);
  }
  return pairs;
}

/** The pairing the comparison uses: the purchaser's, completed, or else the proposal. */
export function line_pairs(options: Partial<ComparisonOptions> | null | undefined, lines: readonly OfferLines[]) {
  const stored = stored_pairs(options, lines);
  return stored === null ? proposed_pairs(lines) : pair_remaining(lines, stored);
}

function without_empty(pairs: LinePair[]): LinePair[] {
  return pairs.filter((pair) => Object.keys(pair).length > 0);
}

/** Takes the offer's line out of the item into an item of its own. */
export function unpaired(pairs: readonly LinePair[], item: number, quote: number): LinePair[] {
  const key = String(quote);
  const source = pairs[item];
  if (source === undefined || !Object.hasOwn(source, key) || Object.keys(source).length < 2) return [...pairs];
  const line = source[key] as number;
  const rest = { ...source };
  delete rest[key];
  return [...pairs.slice(0, item), rest, ...pairs.slice(item + 1), { [key]: line }];
}

/**
 * Moves the offer's line of item `from` into item `to`; a line of that offer already
 * in `to` is moved out into an item of its own.
 */
export function paired(pairs: readonly LinePair[], from: number, quote: number, to: number): LinePair[] {
  const key = String(quote);
  const source = pairs[from];
  const target = pairs[to];
  if (from === to || source === undefined || target === undefined || !Object.hasOwn(source, key)) return [...pairs];
  const moved = source[key] as number;
  const next = pairs.map((pair) => ({ ...pair }));
  const displaced = target[key];
  delete (next[from] as LinePair)[key];
  (next[to] as LinePair)[key] = moved;
  if (displaced !== undefined) next.push({ [key]: displaced });
  return without_empty(next);
}

/** The document with the purchaser's pairing stored. */
export function with_line_pairs<T extends Pick<ComparisonDocument, 'options'>>(document: T, pairs: LinePair[]): T {
  return { ...document, options: { ...document.options, linePairs: pairs.map((pair) => ({ ...pair })) } };
}
