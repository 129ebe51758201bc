// The supplier: the company that issues the document. A name under a seller's
// label wins; otherwise the company names outside the customer's block and
// outside contact, tax and bank lines are weighed by how often they appear
// (an issuer prints its name in the letterhead and again in the footer), and a
// tie is settled only by the file's name.

import { choice_key, unique_choice } from './choice';
import { company_names } from './company';
import {
  COMPANY_LABELS,
  CUSTOMER_LABELS,
  DETAIL_WORDS,
  DOCUMENT_WORDS,
  PAYEE_LABELS,
  SUPPLIER_LABELS,
  THIRD_PARTY_NAME,
  clean_label,
  is_label,
} from './labels';
import type { ColumnLine } from './blocks';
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
// "De", "From", "Van" and "Company" open a seller's block only with a colon.
const SHORT_LABEL = /^(?:de|from|van|company)$/iu;
const is_supplier_cell = (cell: string) => {
  const label = label_of(cell) ?? '';
  return is_label(label, SUPPLIER_LABELS) && (/:/.test(cell) || !SHORT_LABEL.test(label.trim()));
};

const is_company_cell = (cell: string) => is_label(label_of(cell) ?? '', COMPANY_LABELS);

/**
 * Lines whose cell names a company while the customer's label stands level with it,
 * on the same line or at the same height of the page: the two parties side by side,
 * so the other one is the issuer.
 */
function company_beside_customer(lines: readonly ColumnLine[]): Set<number> {
  const customers = lines.filter((line) => line.cells.some(is_customer_cell));
  const paired = new Set<number>();
  for (const line of lines) {
    const company = line.cells.findIndex(is_company_cell);
    if (company < 0) continue;
    const place = line.place;
    const level = customers.some((other) =>
      other === line
        ? line.cells.some((cell, at) => at !== company && is_customer_cell(cell))
        : place !== undefined &&
          other.place?.page === place.page &&
          Math.abs(other.place.baseline - place.baseline) < place.size / 2,
    );
    if (level) paired.add(line.index);
  }
  return paired;
}

// What a company label's own value may be: a name of letters and figures, with no address or sentence.
const LABELLED_VALUE = /^(?=.*\p{L})[\p{L}\d][\p{L}\d&'’.\- ]{1,58}$/u;

/**
 * Lines that belong to a customer's address block: from the label to the end of
 * its block (an empty line ends a block), or the block under a label that stands alone.
 */
function customer_lines(lines: readonly Line[]): Set<number> {
  const marked = new Set<number>();
  lines.forEach((line, position) => {
    if (!line.cells.some(is_customer_cell)) return;
    marked.add(line.index);
    let taken = 0;
    for (let next = position + 1; next < lines.length && taken < CUSTOMER_BLOCK_LINES; next += 1) {
      const below = lines[next];
      if (below.cells.length === 0) {
        // The label alone in its block names the block under it.
        if (taken === 0) continue;
        break;
      }
      if (below.cells.some(is_supplier_cell) || below.cells.some(is_customer_cell)) break;
      marked.add(below.index);
      taken += 1;
      if (below.cells.some((cell) => cell_names(cell).length > 0)) break;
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

/**
 * The lines under a heading of two parties: where the page places them, those below it
 * in its column, nearest first, though the heading stands apart from them; else the next lines.
 */
function lines_under(filled: readonly ColumnLine[], position: number): ColumnLine[] {
  const place = filled[position].place;
  if (place === undefined) return filled.slice(position + 1, position + 1 + BLOCK_LINES);
  return filled
    .filter(
      (line) =>
        line.place !== undefined &&
        line.place.page === place.page &&
        line.place.baseline > place.baseline &&
        Math.abs(line.place.left - place.left) <= place.size,
    )
    .sort((above, below) => above.place!.baseline - below.place!.baseline)
    .slice(0, BLOCK_LINES);
}

function labelled_supplier(lines: readonly ColumnLine[]): string | undefined {
  const filled = lines.filter((line) => line.cells.length > 0);
  const paired = company_beside_customer(filled);
  for (let position = 0; position < filled.length; position += 1) {
    const cells = filled[position].cells;
    const company = paired.has(filled[position].index);
    const labelled = company ? cells.findIndex(is_company_cell) : cells.findIndex(is_supplier_cell);
    if (labelled < 0) continue;
    const cell = cells[labelled];
    const colon = LABEL_COLON.exec(cell);
    // The name on the same line, or on one of the lines under the label.
    const same_line = colon !== null && colon[2] !== '' ? colon[2] : cells[labelled + 1];
    // Beside the customer's label, the company label's value is the issuer's name as printed.
    if (company && same_line !== undefined && LABELLED_VALUE.test(same_line) && !DETAIL_START.test(same_line))
      return same_line;
    const under = company ? lines_under(filled, position) : filled.slice(position + 1, position + 1 + BLOCK_LINES);
    const following = under.map((line) => line.cells.join(' '));
    for (const candidate of [same_line, ...following]) {
      if (candidate === undefined) continue;
      const labelled_name = /^name\s*:/iu.test(candidate);
      const name = labelled_name ? candidate.replace(/^name\s*:\s*/iu, '') : candidate;
      // A value labelled as the name is the whole name, though it goes on after its legal form.
      if (labelled_name && plain_name(name)) return name;
      const names = cell_names(name);
      // A line under the seller's label that is a name alone is the whole name ("Nordhafen AG Bremen").
      if (names.length > 0 && plain_name(name) && name.startsWith(names[0]!)) return name;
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
const DOMAIN = /(?:www\.|@|https?:\/\/(?:www\.)?)([a-z0-9-]+)((?:\.[a-z0-9-]+)+)/giu;
// Top-level names reserved for examples and tests name no one's site.
const RESERVED_TOP_LEVEL = /^(?:example|test|invalid|localhost)$/iu;
const letters = (text: string) => text.toLowerCase().replace(/[^\p{L}\d]/gu, '');

/** A plain name with another plain name right above or below it: a trade name and a legal name, say. */
function stacked_names(lines: readonly Line[], at: number): boolean {
  return [lines[at - 1], lines[at + 1]].some(
    (other) =>
      other !== undefined && other.cells.length === 1 && plain_name(other.text) && cell_names(other.text).length === 0,
  );
}

/** A line that is just a name spelled like the web or mail domain printed outside the customer's block. */
function name_of_domain(lines: readonly Line[], customer: ReadonlySet<number>): string | undefined {
  const outside = lines.filter((line) => !customer.has(line.index));
  const domains = new Set(
    outside.flatMap((line) =>
      [...line.text.matchAll(DOMAIN)]
        .filter((match) => {
          const top = match[2]!.split('.').pop()!;
          return /^[a-z]{2,}$/iu.test(top) && !RESERVED_TOP_LEVEL.test(top);
        })
        .map((match) => match[1]!)
        .filter((name) => !SHARED_DOMAINS.test(name))
        .map(letters),
    ),
  );
  // The whole name, or its first words when they are the domain ("CRONUS DE" beside "info@cronus.com").
  const first = (name: string) => letters(name.split(/\s+/u)[0]);
  const begins_with_domain = (name: string) => {
    const words = name.split(/\s+/u);
    return words.some(
      (_word, count) => count < words.length - 1 && domains.has(letters(words.slice(0, count + 1).join(''))),
    );
  };
  // A name that only begins like the domain must not stand stacked on another plain name;
  // a line that holds the document's title is the title, not a name.
  const candidates = lines.filter(
    (line) =>
      !customer.has(line.index) &&
      line.cells.length === 1 &&
      plain_name(line.text) &&
      !TITLE_WORD.test(line.text) &&
      line.text.split(/\s+/u).length <= 5,
  );
  // A line spelled as the whole domain goes before one that only begins with it.
  const whole = candidates.filter((line) => domains.has(letters(line.text)));
  const names = (
    whole.length > 0
      ? whole
      : candidates.filter(
          (line) =>
            first(line.text).length >= 4 && begins_with_domain(line.text) && !stacked_names(lines, lines.indexOf(line)),
        )
  ).map((line) => line.text);
  // The names with their legal form that begin as the domain spells them.
  const legal_names = outside.flatMap((line) => line.cells.flatMap(cell_names));
  const name = unique_choice(names, '');
  if (name === undefined) {
    return unique_choice(
      legal_names.filter((legal) => first(legal).length >= 4 && domains.has(first(legal))),
      '',
    );
  }
  // The name as a logo spells it, where the document prints it in full with its legal form too.
  const full = unique_choice(
    legal_names.filter((legal) => first(legal) === letters(name)),
    '',
  );
  return full ?? name;
}

// Words of the legal notice that European documents print about their issuer.
const LEGAL_NOTICE = new RegExp(
  [
    'capital',
    'kapital',
    'capitale sociale',
    'kapitał zakładowy',
    'registered (?:office|in)',
    'company (?:no|number|registration)',
    'siège social',
    'sitz der gesellschaft',
    'handelsregister',
    'registergericht',
    'amtsgericht',
    'r\\.?c\\.?s\\.?',
    'kvk',
    'registro mercantil',
    'registro delle imprese',
    'rea',
    'obchodním rejstříku',
    'obchodnom registri',
    'spisová značka',
    'krs',
    'sąd rejonowy',
    'kamer van koophandel',
  ]
    .map((word) => `(?<![\\p{L}])${word}(?![\\p{L}])`)
    .join('|'),
  'iu',
);
const NOTICE_PARTS = /\s[-–—|•·]\s|\s*[|•·]\s*/u;

/** The block (lines between empty ones) that holds the line at `position`. */
function block_around(lines: readonly Line[], position: number): Line[] {
  let start = position;
  while (start > 0 && lines[start - 1].cells.length > 0) start -= 1;
  let end = position;
  while (end + 1 < lines.length && lines[end + 1].cells.length > 0) end += 1;
  return lines.slice(start, end + 1);
}

/** The block that ends nearest above the line, in its column: a letterhead above its register details. */
function block_above(lines: readonly ColumnLine[], position: number): Line[] {
  const place = lines[position].place;
  if (place === undefined) return [];
  let best: number | undefined;
  lines.forEach((line, at) => {
    const other = line.place;
    if (other === undefined || at === position || lines[at + 1]?.cells.length !== 0) return;
    // The last line of a block, above this one, starting at the same left edge.
    const above = other.page === place.page && other.baseline < place.baseline;
    if (!above || Math.abs(other.left - place.left) > place.size) return;
    if (best === undefined || other.baseline > lines[best].place!.baseline) best = at;
  });
  if (best === undefined || block_around(lines, position)[0] === lines[best]) return [];
  return block_around(lines, best);
}

/**
 * The company that a legal notice names: a name with its legal form in the notice's
 * block (the letterhead or footer that carries it), or the plain name that opens the notice line.
 */
function notice_name(lines: readonly Line[], customer: ReadonlySet<number>): string | undefined {
  const names: string[] = [];
  lines.forEach((line, position) => {
    if (customer.has(line.index) || !LEGAL_NOTICE.test(line.text)) return;
    const [first] = line.text.split(NOTICE_PARTS);
    const on_line = cell_names(line.text);
    if (on_line.length > 0) {
      names.push(on_line[0]);
      return;
    }
    if (first !== line.text && plain_name(first.trim()) && /^[\p{Lu}\d\s&'’.\-]+$/u.test(first.trim())) {
      names.push(first.trim());
      return;
    }
    const block = [...block_around(lines, position), ...block_above(lines, position)].filter(
      (member) => !customer.has(member.index),
    );
    const found = block.flatMap((member) => member.cells.flatMap(cell_names));
    if (found.length > 0) names.push(found[0]);
  });
  return unique_choice(names, '');
}

const TITLE = new RegExp(`^(?:${DOCUMENT_WORDS})[.:]?$`, 'iu');
const TITLE_WORD = new RegExp(`(?<![\\p{L}])(?:${DOCUMENT_WORDS})(?![\\p{L}])`, 'iu');

/**
 * The letterhead: where the customer's block is labelled, the first address block
 * at the top of the first page, above that label, names the issuer on its first line.
 * A block beside the labelled one, level with its label, is the issuer's when its
 * first line is a company name with its legal form: a header of two columns.
 */
function letterhead(lines: readonly ColumnLine[], customer: ReadonlySet<number>): string | undefined {
  const labelled = lines.find((line) => customer.has(line.index) && line.place !== undefined);
  if (labelled?.place === undefined || labelled.place.page !== 1) return undefined;
  const label = labelled.place;
  for (let at = 0; at < lines.length; at += 1) {
    const head = lines[at];
    if (head.cells.length === 0 || (at > 0 && lines[at - 1].cells.length > 0)) continue;
    if (head.place === undefined || head.place.page !== 1 || head.place.baseline > label.baseline + label.size / 2)
      return undefined;
    const beside = head.place.baseline >= label.baseline - label.size / 2;
    const block = block_around(lines, at);
    // A title, a date or a line of its own ("INVOICE", "Page 1 / 1") is not the letterhead.
    if (block.length < 2 || TITLE.test(head.text) || /\d/u.test(head.text) || head.text.includes(':')) continue;
    if (block.some((line) => customer.has(line.index))) {
      if (beside) continue;
      return undefined;
    }
    // Two plain names stacked (a trade name over the legal one) leave it open which one is the issuer's.
    const stacked = stacked_names(lines, at);
    const name = cell_names(head.text)[0] ?? (!beside && !stacked && plain_name(head.text) ? head.text : undefined);
    if (name === undefined) {
      if (beside) continue;
      return undefined;
    }
    // The same name in the customer's block: the document is addressed to its issuer, or the blocks are unclear.
    const in_customer = lines.some(
      (line) => customer.has(line.index) && choice_key(line.text).includes(choice_key(name)),
    );
    return in_customer ? undefined : name;
  }
  return undefined;
}

/**
 * The company name with its legal form that opens the document: its first line, beside
 * nothing but the document's title, with no other block level with it (two address
 * blocks side by side say nothing of which one is the issuer's), and not the customer's.
 */
function opening_name(lines: readonly ColumnLine[], customer: ReadonlySet<number>): string | undefined {
  const first = lines.find((line) => line.cells.length > 0);
  if (first === undefined || customer.has(first.index)) return undefined;
  if (!first.cells.slice(1).every((cell) => TITLE.test(cell))) return undefined;
  const place = first.place;
  if (
    place !== undefined &&
    lines.some(
      (line) =>
        line !== first &&
        line.place?.page === place.page &&
        line.cells.length > 0 &&
        Math.abs(line.place.baseline - place.baseline) < place.size,
    )
  )
    return undefined;
  return cell_names(first.cells[0]!)[0];
}

const first_word = (name: string) => choice_key(name).split(/[^\p{L}\d]+/u)[0];

export function read_supplier(lines: readonly ColumnLine[], filename: string): string | undefined {
  const customer = customer_lines(lines);
  // The issuer's own statements: a seller's label and the legal notice.
  const stated = [labelled_supplier(lines), notice_name(lines, customer)].filter(
    (name): name is string => name !== undefined,
  );
  if (stated.length > 0) {
    // Two statements naming different companies leave the supplier open.
    return stated.every((name) => first_word(name) === first_word(stated[0])) ? stated[0] : undefined;
  }

  const { chosen, tied, repeated } = named_with_legal_form(lines, customer, filename);
  if (chosen !== undefined) return chosen;
  // The only company the document names, outside the customer's block, opening the document: its letterhead.
  const opening = opening_name(lines, customer);
  if (opening !== undefined && tied.length === 1 && tied[0] === choice_key(opening)) return opening;
  const top = letterhead(lines, customer);
  // Names that tie (or a name printed only once) are settled by the letterhead when it is one of them.
  if (top !== undefined && tied.includes(choice_key(top))) return top;
  // Names each printed once and no letterhead among them: the name the web or mail domain spells.
  if (tied.length > 0) return repeated || top !== undefined ? undefined : name_of_domain(lines, customer);
  if (top !== undefined) return top;
  return payee(lines, customer) ?? name_of_domain(lines, customer);
}

/**
 * The most frequent company name as `chosen`; when none can be chosen, the names
 * that share the highest count as `tied` (empty when there is no name at all).
 */
function named_with_legal_form(
  lines: readonly Line[],
  customer: ReadonlySet<number>,
  filename: string,
): { chosen?: string; tied: string[]; repeated?: boolean } {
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
  if (ranked.length === 0) return { tied: [] };
  const best = ranked.filter((entry) => entry.count === ranked[0].count);
  const tied = best.map((entry) => choice_key(entry.name));
  // A name printed once, with no label or notice to place it, may as well be the customer's.
  if (ranked[0].count < 2) return { tied, repeated: false };
  if (best.length === 1) return { chosen: best[0].name, tied };
  const file = filename.toLowerCase();
  const named = best.filter((entry) => file.includes(entry.name.split(/\s+/)[0].toLowerCase()));
  return named.length === 1 ? { chosen: named[0].name, tied } : { tied, repeated: true };
}
