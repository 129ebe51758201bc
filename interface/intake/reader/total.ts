// The quoted total: the amount before tax when the document states it, else the
// amount payable when no tax is charged on top. Never a tax amount, an amount
// already paid or still open after a payment, a line total or the subtotal of
// one section of the table.

import { amounts_in, only_amount, same_amount, type Amount } from './amounts';
import {
  GROSS_TOTAL_LABELS,
  NET_TOTAL_LABELS,
  PAID_LABELS,
  SUBTOTAL_LABELS,
  TAX_HELD_IN_LABELS,
  TAX_LABELS,
  TAX_WORDS,
  clean_label,
  is_label,
} from './labels';
import type { Line } from './lines';
import type { PlacedLine } from './page_lines';

interface Figure {
  label: string;
  amount: Amount;
  /** The line holding the amount. */
  line: number;
}

/** Label-and-amount pairs on one line: each amount is labelled by the text before it. */
function line_figures(line: Line): Figure[] {
  const found = amounts_in(line.text);
  const figures: Figure[] = [];
  let from = 0;
  for (const amount of found) {
    const label = line.text.slice(from, amount.start).trim();
    from = amount.end;
    // An unlabelled amount after another one: a row of figures, such as a table's totals row.
    if (clean_label(label) === '') return found.length > 1 ? [] : figures;
    figures.push({ label, amount, line: line.index });
  }
  return figures;
}

const TOTALS_FAMILY = [NET_TOTAL_LABELS, SUBTOTAL_LABELS, GROSS_TOTAL_LABELS, TAX_LABELS, PAID_LABELS].join('|');
// "Tax: 0.4%" is a label with its value; "Taxe sur la valeur ajoutée 20%" and "Subtotal:" wait for theirs.
const is_label_only = (line: Line) =>
  amounts_in(line.text).length === 0 && !/:\s*\S/u.test(line.text) && is_label(line.text, TOTALS_FAMILY);

/** A column of labels beside a column of amounts, or one amount under its label. */
function stacked_figures(lines: readonly Line[]): Figure[] {
  const filled = lines.filter((line) => line.cells.length > 0);
  const figures: Figure[] = [];
  for (let at = 0; at < filled.length; at += 1) {
    if (!is_label_only(filled[at])) continue;
    let end = at;
    while (end + 1 < filled.length && is_label_only(filled[end + 1])) end += 1;
    const count = end - at + 1;
    for (const block of [filled.slice(end + 1, end + 1 + count), filled.slice(Math.max(0, at - count), at)]) {
      const amounts = block.map((line) => only_amount(line.text));
      if (block.length === count && amounts.every((amount) => amount !== undefined)) {
        filled
          .slice(at, end + 1)
          .forEach((label, index) =>
            figures.push({ label: label.text, amount: amounts[index]!, line: block[index].index }),
          );
        break;
      }
    }
    at = end;
  }
  return figures;
}

const LABEL_CELL = /^[^\d]*\p{L}[^\d]*$/u;
// A tax column's header names its rate ("VAT 21 %"): the rate is part of the label.
const RATE = /\d{1,2}(?:[.,]\d{1,2})?\s*%/gu;
const is_label_cell = (text: string) => LABEL_CELL.test(text.replace(RATE, ''));
const FIGURE_CELL = /^[^\p{L}]*(?:[A-Z]{3}|€|Kč|zł|Fr\.)?[^\p{L}]*$/u;

/**
 * A header row of labels over columns of amounts (a tax summary: "Net | VAT | Total"
 * over one row per rate, or "Net | VAT 21 %" over their two amounts): each amount
 * is labelled by the header cell above it.
 */
function column_figures(lines: readonly Line[]): Figure[] {
  const figures: Figure[] = [];
  lines.forEach((line, at) => {
    const header = (line as Partial<PlacedLine>).placed_cells;
    if (header === undefined || header.length < 2 || !header.every((cell) => is_label_cell(cell.text))) return;
    if (!header.some((cell) => is_label(cell.text, TOTALS_FAMILY))) return;
    // Two cells are a header only when both name totals ("Montant TTC | dont TVA 21 %"), not a label and its value.
    if (header.length === 2 && !header.every((cell) => is_label(cell.text, TOTALS_FAMILY))) return;
    for (const row of lines.slice(at + 1, at + 6) as Array<Partial<PlacedLine>>) {
      const cells = row.placed_cells;
      if (cells === undefined || cells.length === 0 || !cells.every((cell) => FIGURE_CELL.test(cell.text))) break;
      for (const cell of cells) {
        const amount = only_amount(cell.text);
        if (amount === undefined) continue;
        const over = header.filter((label) => label.left < cell.right && label.right > cell.left);
        if (over.length === 1) figures.push({ label: over[0].text, amount, line: row.index! });
      }
    }
  });
  return figures;
}

const TOTALS_ROW = [NET_TOTAL_LABELS, SUBTOTAL_LABELS, GROSS_TOTAL_LABELS].join('|');
// Rows of sections may stand between a header and its totals row.
const TOTALS_ROW_REACH = 8;

/**
 * A totals row under a header of labelled columns ("Montant HT | TVA | Montant TTC"
 * over "Total facture | 24.99 | 5.00 | 29.99"): the row's own label says it adds up
 * the rows above, and each of its amounts is labelled by the header cell above it.
 */
function totals_row_figures(lines: readonly Line[]): Figure[] {
  const figures: Figure[] = [];
  lines.forEach((line, at) => {
    const header = (line as Partial<PlacedLine>).placed_cells;
    if (header === undefined || header.length < 2 || !header.every((cell) => is_label_cell(cell.text))) return;
    if (!header.some((cell) => is_label(cell.text, TOTALS_FAMILY))) return;
    for (const row of lines.slice(at + 1, at + 1 + TOTALS_ROW_REACH) as Array<Partial<PlacedLine>>) {
      const cells = row.placed_cells ?? [];
      const first_figure = cells.findIndex((cell) => FIGURE_CELL.test(cell.text));
      if (first_figure < 1 || !cells.slice(first_figure).every((cell) => FIGURE_CELL.test(cell.text))) continue;
      const label = cells
        .slice(0, first_figure)
        .map((cell) => cell.text)
        .join(' ');
      // The row's label lies left of the header's amounts: a totals row, not a row of the table.
      if (!is_label(label, TOTALS_ROW)) continue;
      // A totals row spreads its amounts across the columns; one amount beside a label is that label's.
      if (cells.slice(first_figure).filter((cell) => only_amount(cell.text) !== undefined).length < 2) continue;
      for (const cell of cells.slice(first_figure)) {
        const amount = only_amount(cell.text);
        if (amount === undefined) continue;
        const over = header.filter((heading) => heading.left < cell.right && heading.right > cell.left);
        if (over.length === 1) figures.push({ label: over[0].text, amount, line: row.index! });
      }
    }
  });
  return figures;
}

const all_figures = (lines: readonly Line[]) => [
  ...lines.flatMap(line_figures),
  ...stacked_figures(lines),
  ...column_figures(lines),
  ...totals_row_figures(lines),
];

/** The amounts labelled by the family, in the order of the document. */
function of_family(figures: readonly Figure[], family: string): Amount[] {
  return figures
    .filter((figure) => is_label(figure.label, family))
    .sort((left, right) => left.line - right.line || left.amount.start - right.amount.start)
    .map((figure) => figure.amount);
}

function distinct(amounts: readonly Amount[]): Amount[] {
  return amounts.filter(
    (amount, index) => amounts.findIndex((other) => same_amount(other.value, amount.value)) === index,
  );
}

const sum = (amounts: readonly Amount[]) => amounts.reduce((total, amount) => total + amount.value, 0);

/** The subtotal of the whole document: the only one, or the last when it adds up the sections above it. */
function document_subtotal(subtotals: readonly Amount[]): Amount | undefined {
  const values = distinct(subtotals);
  if (values.length === 1) return values[0];
  const last = subtotals[subtotals.length - 1];
  const sections = subtotals.slice(0, -1);
  return sections.length > 0 && same_amount(sum(sections), last.value) ? last : undefined;
}

const TAX_WORD = new RegExp(`\\b${TAX_WORDS}\\b`, 'iu');
const NON_ZERO_RATE = /(?<![\d.,])(?!0+(?:[.,]0+)?\s*%)\d{1,2}(?:[.,]\d{1,2})?\s*%/u;

/** True when the document states a net total, a tax amount, or a tax word beside a rate. */
function states_net_or_tax(lines: readonly Line[]): boolean {
  const figures = all_figures(lines);
  if (of_family(figures, NET_TOTAL_LABELS).length > 0 || of_family(figures, TAX_LABELS).length > 0) return true;
  const text = lines.map((line) => line.text).join('\n');
  return TAX_WORD.test(text) && NON_ZERO_RATE.test(text);
}

export function read_total(lines: readonly Line[]): string | undefined {
  const figures = all_figures(lines);
  const taxes = distinct(of_family(figures, TAX_LABELS));
  const gross = distinct(of_family(figures, GROSS_TOTAL_LABELS));

  const net_amounts = of_family(figures, NET_TOTAL_LABELS);
  const net = distinct(net_amounts);
  if (net.length === 1) return net[0].text;
  // One net amount per tax rate, then their sum: the sum is the document's net total.
  if (net.length > 1) return document_subtotal(net_amounts)?.text;

  const subtotals = of_family(figures, SUBTOTAL_LABELS);
  const subtotal = subtotals.length > 0 ? document_subtotal(subtotals) : undefined;
  if (subtotals.length > 0) {
    if (subtotal === undefined) return undefined;
    // With tax and a total printed, the subtotal must be what the tax is added to.
    if (gross.length === 1 && taxes.length > 0 && !same_amount(subtotal.value + sum(taxes), gross[0].value))
      return undefined;
    return subtotal.text;
  }

  if (gross.length !== 1) return undefined;
  const text = lines.map((line) => line.text).join('\n');
  // A tax word and a rate anywhere (a tax column, a rate under it) mean the payable amount includes tax.
  const tax_charged = taxes.some((tax) => tax.value > 0) || (TAX_WORD.test(text) && NON_ZERO_RATE.test(text));
  if (!tax_charged) return gross[0].text;
  if (gross_only(lines, figures, gross[0], taxes)) return gross[0].text;
  return amount_before_tax(lines, figures, gross[0], taxes)?.text;
}

/**
 * True when the amount payable with tax is the only total the document states:
 * its tax line says the tax is in it ("enthaltene MwSt. 19 %", "dont TVA 20 %"),
 * and no amount printed anywhere is the total less its tax, which would be a
 * total before tax under a label the reader does not know.
 */
function gross_only(
  lines: readonly Line[],
  figures: readonly Figure[],
  gross: Amount,
  taxes: readonly Amount[],
): boolean {
  if (of_family(figures, TAX_HELD_IN_LABELS).length === 0 || taxes.length === 0) return false;
  const tax = sum(taxes.filter((amount) => amount.value > 0));
  const printed = lines.flatMap((line) => amounts_in(line.text));
  return !printed.some((amount) => same_amount(amount.value, gross.value - tax));
}

/**
 * The amount before tax under a label the reader does not know: the payable amount
 * less the tax stated, where the document prints that difference (net, tax and payable side by side).
 */
function amount_before_tax(
  lines: readonly Line[],
  figures: readonly Figure[],
  gross: Amount,
  taxes: readonly Amount[],
): Amount | undefined {
  const tax = sum(taxes.filter((amount) => amount.value > 0));
  if (tax === 0) return undefined;
  // An amount paid or still open that happens to equal it is no amount before tax.
  const paid = of_family(figures, PAID_LABELS);
  if (paid.some((amount) => same_amount(amount.value, gross.value - tax))) return undefined;
  const printed = lines.flatMap((line) => amounts_in(line.text));
  return printed.find((amount) => same_amount(amount.value, gross.value - tax));
}

/** Every total the lines state: net totals, subtotals and amounts payable. */
export function stated_totals(lines: readonly Line[]): number[] {
  const figures = all_figures(lines);
  return [NET_TOTAL_LABELS, SUBTOTAL_LABELS, GROSS_TOTAL_LABELS].flatMap((family) =>
    of_family(figures, family).map((amount) => amount.value),
  );
}

/**
 * Whether the quoted total includes tax: false when a total before tax is printed
 * or no tax is charged, true when the only total is the amount payable with tax,
 * undefined when the document states no total.
 */
export function total_includes_tax(lines: readonly Line[]): boolean | undefined {
  const figures = all_figures(lines);
  if (of_family(figures, NET_TOTAL_LABELS).length > 0 || of_family(figures, SUBTOTAL_LABELS).length > 0) return false;
  const gross = distinct(of_family(figures, GROSS_TOTAL_LABELS));
  if (gross.length !== 1) return undefined;
  // The total read is the payable amount less its tax.
  const total = read_total(lines);
  if (total !== undefined && total !== gross[0].text) return false;
  return states_net_or_tax(lines);
}
