// The document's own number: after a word naming the document ("Quotation no.",
// "Rechnung Nr.", "Facture n°", "Nabídka č."), in a compound label
// ("Rechnungsnummer:"), under a label line, or before its label in a reversed cell.

import { COMPOUND_NUMBER_LABELS, DOCUMENT_WORDS, NUMBER_MARKS } from './labels';
import type { Line } from './lines';
import type { PlacedLine } from './page_lines';
import { unique_choice } from './choice';

// The whole token, and not one cut out of a number broken by spaces ("RE-20 201121 /50 8").
// A figure with decimals after it ("Angebot 2240,00 €") is an amount, not a number.
const VALUE = '#?[ \\t]*([\\p{L}\\d][\\p{L}\\d/_.\\-]*)(?![\\p{L}\\d/_.\\-])(?![ \\t]+[\\d/])(?!,\\d)';
const AFTER_WORD = new RegExp(
  `(?:^|[^\\p{L}])(?:${DOCUMENT_WORDS})(?![\\p{L}])(?:[ \\t]*\\([^)\\n]{0,12}\\))?(?:[ \\t]*|-)(?:(${NUMBER_MARKS})[ \\t]*)?:?[ \\t]*${VALUE}`,
  'giu',
);
const AFTER_COMPOUND = new RegExp(`(?:^|[^\\p{L}])(?:${COMPOUND_NUMBER_LABELS})[ \\t]*:?[ \\t]*${VALUE}`, 'giu');
const BEFORE_LABEL = new RegExp(
  `^#?([\\p{L}\\d][\\p{L}\\d/_.\\-]*)[ \\t]+(?:${COMPOUND_NUMBER_LABELS}|(?:${DOCUMENT_WORDS})[ \\t]*(?:${NUMBER_MARKS})?)[ \\t]*:$`,
  'iu',
);
const LABEL_LINE = new RegExp(`^(?:${DOCUMENT_WORDS})(?:[ \\t]*(?:${NUMBER_MARKS}))?[ \\t]*:?\\.?$`, 'iu');
const UNDER_VALUE = new RegExp(`^${VALUE}$`, 'u');
// A whole cell of figures in groups ("1 24 0005 0001201345"), as some documents print their number.
const GROUPED_VALUE = /^#?[ \t]*([\p{L}\d][\p{L}\d/_.\-]*(?: \d[\d/_.\-]*)*)$/u;

const DATE = /^\d{1,4}[./-]\d{1,2}[./-]\d{1,4}$/;
const AMOUNT = /^\d+(?:[.,]\d{3})*[.,]\d{2}$/;

// "Seite 1", "Page 2 of 3": the page's number beside the title, not the document's.
const PAGE = /^(?:seite|page|pagina|página|strana|strona|blad|pag\.)\s*\d/iu;

function clean(value: string): string | undefined {
  const text = value.replace(/[.,:;\-/]+$/u, '');
  if (!/\d/.test(text) || DATE.test(text) || AMOUNT.test(text) || PAGE.test(text)) return undefined;
  return text;
}

/** The number candidates on each line, in the order of the document. */
function candidates(lines: readonly Line[]): string[] {
  const found: string[] = [];
  const filled = lines.filter((line) => line.text !== '');
  filled.forEach((line, position) => {
    for (const match of line.text.matchAll(AFTER_WORD)) {
      const value = clean(match[2]);
      // Without "no." or "#" a short figure may be a count ("offer 30 days").
      if (value !== undefined && (match[1] !== undefined || value.length >= 4)) found.push(value);
    }
    for (const match of line.text.matchAll(AFTER_COMPOUND)) {
      const value = clean(match[1]);
      if (value !== undefined) found.push(value);
    }
    const reversed = BEFORE_LABEL.exec(line.text);
    const reversed_value = reversed === null ? undefined : clean(reversed[1]);
    if (reversed_value !== undefined) found.push(reversed_value);
    // A label cell naming the document and the next cell holding all of its number, in groups or not.
    line.cells.forEach((cell, at) => {
      const value = at + 1 < line.cells.length && LABEL_LINE.test(cell) ? GROUPED_VALUE.exec(line.cells[at + 1]) : null;
      const beside = value === null ? undefined : clean(value[1]);
      if (beside !== undefined) found.push(beside);
    });
    const next = filled[position + 1];
    // A label cell heading its column, the number in the cell under it ("Číslo nabídky" over "489075").
    found.push(...under_label_cells(line, next, is_number_label));
    if (LABEL_LINE.test(line.text) && next !== undefined) {
      const under = UNDER_VALUE.exec(next.cells[0] ?? '');
      const under_value = under === null ? undefined : clean(under[1]);
      if (under_value !== undefined) found.push(under_value);
    }
  });
  return found;
}

// A label cell naming the document and its number: a title alone ("ANGEBOT") heads no column.
const MARKED_CELL = new RegExp(
  `^(?:(?:${DOCUMENT_WORDS})[ \\t]*(?:${NUMBER_MARKS})|${COMPOUND_NUMBER_LABELS})[ \\t]*:?$`,
  'iu',
);
const is_number_label = (cell: string) => MARKED_CELL.test(cell);

/** Values in the cells under label cells that `is_label` accepts and that have no figure beside them. */
function under_label_cells(line: Line, next: Line | undefined, is_label: (cell: string) => boolean): string[] {
  const labels = (line as Partial<PlacedLine>).placed_cells;
  const below = (next as Partial<PlacedLine> | undefined)?.placed_cells;
  if (labels === undefined || below === undefined) return [];
  // The cell to the right is the label's value when it holds one; the cell below only when it does not.
  const found: string[] = [];
  labels.forEach((label, at) => {
    if (!is_label(label.text)) return;
    const beside = labels[at + 1];
    if (beside !== undefined && /\d/u.test(beside.text)) return;
    const under = below.filter((cell) => cell.left < label.right && cell.right > label.left);
    const value = under.length === 1 ? UNDER_VALUE.exec(under[0].text) : null;
    const cleaned = value === null ? undefined : clean(value[1]);
    if (cleaned !== undefined) found.push(cleaned);
  });
  return found;
}

export function read_quote_number(lines: readonly Line[], filename: string): string | undefined {
  return unique_choice(candidates(lines), filename);
}

// A number mark standing alone as a label ("Nr.", "Nummer", "N°"): the document's number only
// in a document whose title names it (a line of its own saying "Angebot" or "Prijsopgave").
const BARE_MARK = new RegExp(`^(?:${NUMBER_MARKS}|numer)[ \\t]*:?$`, 'iu');
const MARK_AND_VALUE = new RegExp(`^(?:${NUMBER_MARKS}|numer)[ \\t]*:?[ \\t]*${VALUE}$`, 'iu');
const TITLE_ALONE = new RegExp(`^(?:${DOCUMENT_WORDS})$`, 'iu');
const TABLE_HEADER_CELLS = 4;
const ROW_POSITION = /^\d{1,3}\.?$/u;

/**
 * True when a mark heads a table's first column ("Č. | Popis | Množství | …" over
 * "1 | Montáž | 15 | …"): it numbers the table's rows, not the document.
 */
function numbers_rows(line: Line, next: Line | undefined, is_mark: (cell: string) => boolean): boolean {
  return (
    line.cells.length >= TABLE_HEADER_CELLS &&
    is_mark(line.cells[0]) &&
    next !== undefined &&
    ROW_POSITION.test(next.cells[0] ?? '')
  );
}

/** The value beside or under the one bare number mark of a titled document, when no label names the number. */
export function marked_number(lines: readonly Line[]): string | undefined {
  if (!lines.some((line) => TITLE_ALONE.test(line.text))) return undefined;
  const is_mark = (cell: string) => BARE_MARK.test(cell);
  const filled = lines.filter((line) => line.text !== '');
  const found = filled.flatMap((line, position) =>
    numbers_rows(line, filled[position + 1], is_mark)
      ? []
      : [
          ...line.cells.flatMap((cell, at) => {
            const value =
              at + 1 < line.cells.length && is_mark(cell)
                ? GROUPED_VALUE.exec(line.cells[at + 1])
                : MARK_AND_VALUE.exec(cell);
            const cleaned = value === null ? undefined : clean(value[1]);
            return cleaned === undefined ? [] : [cleaned];
          }),
          ...under_label_cells(line, filled[position + 1], is_mark),
        ],
  );
  return unique_choice(found, '');
}

// Words that title a document of their own: an order confirmation's number is its own.
const ORDER_WORDS =
  'order|sales order|order confirmation|auftrag|auftragsbestätigung|bestellung|commande|bon de commande|confirmation de commande|pedido|ordine|conferma d.ordine|bestelling|orderbevestiging|objednávka|potvrzení objednávky|objednávka č|zamówienie';
const TITLE = new RegExp(
  `^(?:${DOCUMENT_WORDS}|${ORDER_WORDS})(?:[ \\t]*(?:${NUMBER_MARKS}))?[ \\t]*:?[ \\t]*#?[ \\t]*([\\p{L}\\d][\\p{L}\\d/_.\\-]*)$`,
  'iu',
);
// A title stands out: its type is half as large again as the document's usual type.
const TITLE_SIZE = 1.5;

/** The number in the document's title: the one line on the first page in type much larger than the rest. */
export function title_number(lines: readonly PlacedLine[]): string | undefined {
  const first_page = lines.filter((line) => line.page === 1);
  if (first_page.length === 0) return undefined;
  const sizes = first_page.map((line) => line.size).sort((left, right) => left - right);
  const usual = sizes[Math.floor(sizes.length / 2)];
  const found = first_page
    .filter((line) => line.size >= TITLE_SIZE * usual && line.cells.length === 1)
    .flatMap((line) => {
      const match = TITLE.exec(line.text);
      const value = match === null ? undefined : clean(match[1]);
      return value === undefined ? [] : [value];
    });
  return unique_choice(found, '');
}
