import { read_one_number } from './numbers';
import { SPACE, collapse_white_space, trim_white_space } from './text';

/** Compatibility-normalised, white-space-collapsed, lower-case form used to find a value in the document. */
export function grounding_form(text: string): string {
  return collapse_white_space(text.normalize('NFKC')).toLowerCase();
}

const RUNS = new RegExp(`${SPACE}+`, 'g');
const LINE_BREAK = /[\n\v\f\r\x85\u2028\u2029]/;

// A column gap: a tab, or two or more spaces, as the document text writes a gap between cells.
const COLUMN_GAP = /\t| {2}/;

/**
 * The grounding form with a line feed in place of each space that stands for a run
 * holding a line break, and a tab for each that stands for a column gap: same
 * length and places, but a number in one line or cell is not read on into the next.
 */
export function line_grounding_form(text: string): string {
  const runs = text
    .normalize('NFKC')
    .replace(RUNS, (run) => (LINE_BREAK.test(run) ? '\n' : COLUMN_GAP.test(run) ? '\t' : ' '));
  return trim_white_space(runs).toLowerCase();
}

function is_digit(character: string | undefined): boolean {
  return character !== undefined && character >= '0' && character <= '9';
}

// A point or comma between digits belongs to the number. A space (every white-space
// run within a cell is one space in the line form) does only where it groups
// thousands: digits before it and exactly three digits after it. A line break or a
// column gap never does.
function joins_digits(text: string, separator: number): boolean {
  const character = text[separator];
  if (!is_digit(text[separator - 1]) || !is_digit(text[separator + 1])) return false;
  if (character === '.' || character === ',') return true;
  return (
    character === ' ' &&
    is_digit(text[separator + 2]) &&
    is_digit(text[separator + 3]) &&
    !is_digit(text[separator + 4])
  );
}

function number_start(text: string, from: number): number {
  let start = from;
  while (start > 0) {
    if (is_digit(text[start - 1])) start -= 1;
    else if (joins_digits(text, start - 1)) start -= 2;
    else break;
  }
  return start;
}

function number_end(text: string, from: number): number {
  let end = from;
  while (end < text.length) {
    if (is_digit(text[end])) end += 1;
    else if (joins_digits(text, end)) end += 2;
    else break;
  }
  return end;
}

// An amount whose thousands are set apart by wide gaps ("241   390   388,00"): groups of
// three digits after the first, closed by its cents.
const GAP_GROUPED_AMOUNT = /^\d{1,3}(?:[\t ]\d{3})+[.,]\d{2}$/u;

function same_number(written: string, value: string): boolean {
  // Figures in two lines or two cells are two numbers, however the value groups them,
  // unless the value names the same amount grouped by the same gaps.
  if (/[\t\n]/u.test(written))
    return !written.includes('\n') && GAP_GROUPED_AMOUNT.test(written) && written.replaceAll('\t', ' ') === value;
  if (written.replaceAll(' ', '') === value.replaceAll(' ', '')) return true;
  const read = read_one_number(written, { comma_thousands: true });
  return read !== null && read === read_one_number(value, { comma_thousands: true });
}

/**
 * Whether the value's grounding form, found at `place` in the document's grounding
 * form (or its line form, so that numbers end at line ends), stands there for the
 * same numbers: a number at either end of the value, widened over the digits and
 * separators around it in the document, must read as the number the value holds.
 * "2.4" inside "12.40" or "1,2" inside "1,250.00" does not; "1,250" in "1,250.00" does.
 */
export function holds_same_number(document_form: string, place: number, value_form: string): boolean {
  const first_digit = value_form.search(/\d/);
  if (first_digit < 0) return true;
  let last_digit = value_form.length - 1;
  while (!is_digit(value_form[last_digit])) last_digit -= 1;

  const first_end = number_end(value_form, first_digit);
  const first_start = number_start(document_form, place + first_digit);
  const written_first = document_form.slice(first_start, number_end(document_form, place + first_end));
  // A gap-grouped amount begins at its first group, not after a gap inside it.
  if (/\t/u.test(written_first) && /\d\t$/u.test(document_form.slice(0, first_start))) return false;
  if (!same_number(written_first, value_form.slice(first_digit, first_end))) return false;

  const last_start = number_start(value_form, last_digit);
  const written_last = document_form.slice(
    number_start(document_form, place + last_start),
    number_end(document_form, place + last_digit + 1),
  );
  return same_number(written_last, value_form.slice(last_start, last_digit + 1));
}

// The same document is grounded against thirteen times in a row.
let last_document: string | undefined;
let last_document_form = '';
let last_line_form = '';

/**
 * A value is grounded when its form occurs in the document's form; for a number,
 * only where the document writes that same number and not a longer one around it.
 */
export function is_grounded(value: string, document_text: string, numeric = false): boolean {
  if (document_text !== last_document) {
    last_document_form = grounding_form(document_text);
    last_line_form = line_grounding_form(document_text);
    last_document = document_text;
  }
  const value_form = grounding_form(value);
  if (!numeric) return last_document_form.includes(value_form);
  for (let place = last_document_form.indexOf(value_form); place >= 0;) {
    if (holds_same_number(last_line_form, place, value_form)) return true;
    place = last_document_form.indexOf(value_form, place + 1);
  }
  return false;
}
