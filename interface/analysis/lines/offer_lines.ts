// The lines of each offer as the comparison reads them: the lines the reader found,
// with the lines the purchaser entered, changed or deleted laid over them. The entries
// are kept apart in the options' `enteredLines`, so the reading can be restored.
import { canonical_unit } from '../../intake/units';
import type { ComparisonDocument, ComparisonOptions, ComparisonQuote } from '../types';
import { is_record, known } from '../values';
import { article_in } from './line_keys';
import { stored_tiers, tiers_in } from './price_tiers';
import type { EnteredLine, EnteredLines, OfferLine, OfferLines } from './types';

const INDEX = /^(?:0|[1-9]\d{0,3})$/u;
const LONGEST_TEXT = 500;
const LARGEST_FIGURE = 1e12;

function figure(value: unknown): number | null {
  return known(value) && value >= 0 && value < LARGEST_FIGURE ? value : null;
}

function text(value: unknown): string | null {
  return typeof value === 'string' && value.trim() !== '' ? value.trim().slice(0, LONGEST_TEXT) : null;
}

/** An entered line the comparison may trust: a description and at least one figure. */
function entered_line(stored: unknown): EnteredLine | null {
  if (!is_record(stored)) return null;
  const item = text(stored.item);
  if (item === null) return null;
  const line: EnteredLine = {
    item,
    quantity: figure(stored.quantity),
    unit: text(stored.unit),
    unit_price: figure(stored.unit_price),
    amount: figure(stored.amount),
  };
  return line.unit_price !== null || line.amount !== null ? line : null;
}

/** The trusted line entries of the options: decimal indices, lines that read, null for a deleted line. */
export function entered_lines_of(options: Partial<ComparisonOptions> | null | undefined): EnteredLines {
  const stored: unknown = is_record(options) ? (options as Record<string, unknown>).enteredLines : undefined;
  const trusted: EnteredLines = {};
  if (!is_record(stored)) return trusted;
  for (const [quote, lines] of Object.entries(stored)) {
    if (!INDEX.test(quote) || !is_record(lines)) continue;
    const kept: Record<string, EnteredLine | null> = {};
    for (const [line, value] of Object.entries(lines)) {
      if (!INDEX.test(line)) continue;
      if (value === null) kept[line] = null;
      else {
        const entry = entered_line(value);
        if (entry !== null) kept[line] = entry;
      }
    }
    if (Object.keys(kept).length > 0) trusted[quote] = kept;
  }
  return trusted;
}

function read_line(stored: Record<string, unknown>): OfferLine | null {
  const item = text(stored.item) ?? '';
  const unit_price = figure(stored.unit_price);
  const amount = figure(stored.amount);
  const tiers = stored_tiers(stored.tiers);
  const written = tiers.length > 0 ? tiers : tiers_in(item);
  if (item === '' && unit_price === null && amount === null && written.length === 0) return null;
  const unit = text(stored.unit);
  return {
    item,
    article: text(stored.article) ?? article_in(item),
    quantity: figure(stored.quantity),
    unit: unit === null ? null : canonical_unit(unit),
    unit_price,
    amount,
    tiers: written,
    entered: false,
  };
}

function from_entry(entry: EnteredLine, read: OfferLine | null): OfferLine {
  const unit = entry.unit === null ? null : canonical_unit(entry.unit);
  // A changed line keeps the reader's tiers only while its unit price is the one read.
  const tiers = read !== null && read.unit_price === entry.unit_price ? read.tiers : [];
  return { ...entry, unit, article: article_in(entry.item), tiers, entered: true };
}

/** The lines the reader found in a quote, by line index; a line with nothing in it is a gap. */
export function read_lines(quote: ComparisonQuote): OfferLines {
  const stored: unknown = quote.lines;
  if (!Array.isArray(stored)) return [];
  return stored.map((line: unknown) => (is_record(line) ? read_line(line) : null));
}

/** A quote's lines with the purchaser's entries laid over; entries past the read lines are added lines. */
function offer_lines(quote: ComparisonQuote, entries: Record<string, EnteredLine | null> = {}): OfferLines {
  const lines = read_lines(quote);
  const indices = Object.keys(entries).map(Number);
  const length = Math.max(lines.length, ...indices.map((index) => index + 1));
  return Array.from({ length }, (_, index) => {
    const read = lines[index] ?? null;
    if (!Object.hasOwn(entries, String(index))) return read;
    const entry = entries[String(index)];
    return entry === null || entry === undefined ? null : from_entry(entry, read);
  });
}

/** Every quote's lines, entries included. */
export function all_offer_lines(document: Pick<ComparisonDocument, 'quotes' | 'options'>): OfferLines[] {
  const entries = entered_lines_of(document.options);
  return document.quotes.map((quote, index) => offer_lines(quote, entries[String(index)]));
}

function with_entries(document: ComparisonDocument, entries: EnteredLines): ComparisonDocument {
  const options: ComparisonOptions = { ...document.options, enteredLines: entries };
  if (Object.keys(entries).length === 0) delete options.enteredLines;
  return { ...document, options };
}

/** Stores an entered or changed line; `line` past the quote's lines adds one. */
export function with_entered_line(
  document: ComparisonDocument,
  quote: number,
  line: number,
  entry: EnteredLine,
): ComparisonDocument {
  const entries = entered_lines_of(document.options);
  const key = String(quote);
  return with_entries(document, { ...entries, [key]: { ...entries[key], [String(line)]: entry } });
}

/** Deletes a line: a line read is hidden (and can be restored), an added line is dropped. */
export function without_line(document: ComparisonDocument, quote: number, line: number): ComparisonDocument {
  const entries = entered_lines_of(document.options);
  const key = String(quote);
  const lines = { ...entries[key] };
  if (line < read_lines(document.quotes[quote] ?? ({} as ComparisonQuote)).length) lines[String(line)] = null;
  else delete lines[String(line)];
  const next = { ...entries, [key]: lines };
  if (Object.keys(lines).length === 0) delete next[key];
  return with_entries(document, next);
}

/** Restores the line as read, dropping the purchaser's entry. */
export function restored_line(document: ComparisonDocument, quote: number, line: number): ComparisonDocument {
  const entries = entered_lines_of(document.options);
  const key = String(quote);
  if (!entries[key] || !Object.hasOwn(entries[key], String(line))) return document;
  const lines = { ...entries[key] };
  delete lines[String(line)];
  const next = { ...entries, [key]: lines };
  if (Object.keys(lines).length === 0) delete next[key];
  return with_entries(document, next);
}

/** The index an added line of the quote takes. */
export function next_line_index(document: Pick<ComparisonDocument, 'quotes' | 'options'>, quote: number): number {
  return all_offer_lines(document)[quote]?.length ?? 0;
}
