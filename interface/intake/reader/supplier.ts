// The supplier: the company that issues the document. A name under a seller's
// label wins; otherwise the company names outside the customer's block and
// outside contact, tax and bank lines are weighed by how often they appear
// (an issuer prints its name in the letterhead and again in the footer), and a
// tie is settled only by the file's name.

import { choice_key, unique_choice } from './choice';
import { company_names } from './company';
import {
  CUSTOMER_LABELS,
  DETAIL_WORDS,
  PAYEE_LABELS,
  SUPPLIER_LABELS,
  THIRD_PARTY_NAME,
  clean_label,
  is_label,
} from './labels';
import type { Line } from './lines';

const BLOCK_LINES = 6;
// A customer's block names one company; an address may follow, another company does not belong to it.
const CUSTOMER_BLOCK_LINES = 4;
const DETAIL_START = new RegExp(`^(?:${DETAIL_WORDS})(?![\\p{L}])`, 'iu');
const LABEL_COLON = /^([^:\d]{2,60}?)\s*:\s*(.*)$/u;

function label_of(cell: string): string | undefined {
  const colon = LABEL_COLON.exec(cell);
  return colon !== null ? colon[1] : cell;
}

const is_customer_cell = (cell: string) => is_label(label_of(cell) ?? '', CUSTOMER_LABELS);
// "De", "From" and "Company" open a seller's block only with a colon.
const SHORT_LABEL = /^(?:de|from|company)$/iu;
const is_supplier_cell = (cell: string) => {
  const label = label_of(cell) ?? '';
  return is_label(label, SUPPLIER_LABELS) && (/:/.test(cell) || !SHORT_LABEL.test(label.trim()));
};

/** Lines that belong to a customer's address block. */
function customer_lines(lines: readonly Line[]): Set<number> {
  const marked = new Set<number>();
  const filled = lines.filter((line) => line.cells.length > 0);
  filled.forEach((line, position) => {
    if (!line.cells.some(is_customer_cell)) return;
    marked.add(line.index);
    for (let next = position + 1; next < Math.min(filled.length, position + 1 + CUSTOMER_BLOCK_LINES); next += 1) {
      if (filled[next].cells.some(is_supplier_cell)) break;
      marked.add(filled[next].index);
      if (filled[next].cells.some((cell) => cell_names(cell).length > 0)) break;
    }
  });
  return marked;
}

/** Names a cell offers, unless it is a contact, tax or bank detail. */
function cell_names(cell: string): string[] {
  if (DETAIL_START.test(cell)) return [];
  const colon = LABEL_COLON.exec(cell);
  // "Regd. office: Name", "Name, Managing director: …" and "Name :" all name the company beside the colon.
  const names = colon === null ? company_names(cell) : [...company_names(colon[1]), ...company_names(colon[2])];
  return names.filter((name) => !THIRD_PARTY_NAME.test(name));
}

function labelled_supplier(lines: readonly Line[]): string | undefined {
  const filled = lines.filter((line) => line.cells.length > 0);
  for (let position = 0; position < filled.length; position += 1) {
    const cells = filled[position].cells;
    const labelled = cells.findIndex(is_supplier_cell);
    if (labelled < 0) continue;
    const cell = cells[labelled];
    const colon = LABEL_COLON.exec(cell);
    // The name on the same line, or on one of the lines under the label.
    const same_line = colon !== null && colon[2] !== '' ? colon[2] : cells[labelled + 1];
    const following = filled.slice(position + 1, position + 1 + BLOCK_LINES).map((line) => line.cells[0]);
    for (const candidate of [same_line, ...following]) {
      if (candidate === undefined) continue;
      const name = /^name\s*:/iu.test(candidate) ? candidate.replace(/^name\s*:\s*/iu, '') : candidate;
      const names = cell_names(name);
      if (names.length > 0) return names[0];
    }
    const first = following[0];
    if (same_line === undefined && first !== undefined && plain_name(first)) return first;
    if (same_line !== undefined && plain_name(same_line)) return same_line;
  }
  return undefined;
}

/** A short line of words, no figures, no label: how a name without a legal form looks. */
function plain_name(text: string): boolean {
  return /^[\p{L}][\p{L}&'’.\- ]{1,58}$/u.test(text) && !DETAIL_START.test(text) && clean_label(text) === text.trim();
}

const PAYEE = new RegExp(`(?:^|[^\\p{L}])(?:${PAYEE_LABELS})\\s*:\\s*([^:]+)$`, 'iu');

/** The payee named in the bank details, when it is one plain name. */
function payee(lines: readonly Line[], customer: ReadonlySet<number>): string | undefined {
  const names = lines
    .filter((line) => !customer.has(line.index))
    .flatMap((line) => line.cells.map((cell) => PAYEE.exec(cell)?.[1].trim()))
    .filter((name): name is string => name !== undefined && plain_name(name));
  return unique_choice(names, '');
}

// Mail services and placeholders name no company.
const SHARED_DOMAINS =
  /^(?:gmail|googlemail|yahoo|outlook|hotmail|live|icloud|gmx|web|t-online|aol|proton|protonmail|seznam|email|centrum|wp|onet|orange|free|example|localhost|fake|mail)$/iu;
const DOMAIN = /(?:www\.|@|https?:\/\/(?:www\.)?)([a-z0-9-]+)\.[a-z]{2,}/giu;
const letters = (text: string) => text.toLowerCase().replace(/[^\p{L}\d]/gu, '');

/** A line that is just a name spelled like the web or mail domain printed outside the customer's block. */
function name_of_domain(lines: readonly Line[], customer: ReadonlySet<number>): string | undefined {
  const outside = lines.filter((line) => !customer.has(line.index));
  const domains = new Set(
    outside.flatMap((line) =>
      [...line.text.matchAll(DOMAIN)]
        .map((match) => match[1])
        .filter((name) => !SHARED_DOMAINS.test(name))
        .map(letters),
    ),
  );
  const names = outside
    .filter((line) => line.cells.length === 1 && plain_name(line.text) && line.text.split(/\s+/u).length <= 5)
    .map((line) => line.text)
    .filter((name) => domains.has(letters(name)));
  return unique_choice(names, '');
}

export function read_supplier(lines: readonly Line[], filename: string): string | undefined {
  const labelled = labelled_supplier(lines);
  if (labelled !== undefined) return labelled;

  const customer = customer_lines(lines);
  const by_form = named_with_legal_form(lines, customer, filename);
  if (by_form !== 'none') return by_form;
  return payee(lines, customer) ?? name_of_domain(lines, customer);
}

/** The most frequent company name; 'none' when there is no name at all, undefined when names tie. */
function named_with_legal_form(
  lines: readonly Line[],
  customer: ReadonlySet<number>,
  filename: string,
): string | undefined | 'none' {
  const counts = new Map<string, { name: string; count: number }>();
  for (const line of lines) {
    if (customer.has(line.index)) continue;
    for (const cell of line.cells) {
      for (const name of cell_names(cell)) {
        const entry = counts.get(choice_key(name)) ?? { name, count: 0 };
        entry.count += 1;
        counts.set(choice_key(name), entry);
      }
    }
  }
  const ranked = [...counts.values()].sort((left, right) => right.count - left.count);
  if (ranked.length === 0) return 'none';
  const best = ranked.filter((entry) => entry.count === ranked[0].count);
  if (best.length === 1) return best[0].name;
  const file = filename.toLowerCase();
  const named = best.filter((entry) => file.includes(entry.name.split(/\s+/)[0].toLowerCase()));
  return named.length === 1 ? named[0].name : undefined;
}
