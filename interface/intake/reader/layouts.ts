// The layouts in which a document pairs a label with its value:
// - on one line, after a colon or a wide gap ("Payment terms: 30 days", "Netto   87,39 €");
// - under the label, on the next line ("Due Date:" then "04/04/2023");
// - stacked: a column of labels beside a column of values, in the same order
//   (text read from a two-column block comes out as all labels, then all values);
// - reversed: the value first, then its label ("993548900 Factuurnummer:"),
//   as text read right to left out of a table cell comes out.

import { is_label } from './labels';
import type { Line } from './lines';

type Layout = 'same line' | 'under' | 'stacked' | 'reversed';

export interface Pair {
  label: string;
  value: string;
  /** Index of the line holding the value. */
  line: number;
  layout: Layout;
}

const COLON_LABEL = /^([^:\d]{2,60}?)\s*:\s*(.+)$/u;
const LABEL_ONLY = /^[^:\d]{2,60}?\s*:$/u;
const CURRENCY_CELL = /^(?:[A-Z]{3}|€|£|\$|Kč|zł)$/u;

function same_line_pairs(line: Line): Pair[] {
  const pairs: Pair[] = [];
  line.cells.forEach((cell, column) => {
    const next = line.cells[column + 1];
    const colon = COLON_LABEL.exec(cell);
    if (colon !== null) pairs.push({ label: colon[1], value: colon[2], line: line.index, layout: 'same line' });
    else if (LABEL_ONLY.test(cell) && next !== undefined) {
      // A currency set apart from its figure ("Unit price:   EUR  2.40") belongs to the value.
      const figure = line.cells[column + 2];
      const value =
        CURRENCY_CELL.test(next) && figure !== undefined && /^\d/u.test(figure) ? `${next} ${figure}` : next;
      pairs.push({ label: cell, value, line: line.index, layout: 'same line' });
    }
    // Two cells and no colon: "Netto   87,39 €". A row of three or more such cells is a table's header.
    else if (column === 0 && line.cells.length === 2 && !/\d/.test(cell))
      pairs.push({ label: cell, value: line.cells[1], line: line.index, layout: 'same line' });
  });
  return pairs;
}

/** Pairs in every layout; a field reader keeps those whose label belongs to its family. */
export function labelled_pairs(lines: readonly Line[]): Pair[] {
  const filled = lines.filter((line) => line.cells.length > 0);
  const pairs: Pair[] = filled.flatMap(same_line_pairs);
  const is_label_line = (line: Line | undefined) =>
    line !== undefined && line.cells.length === 1 && LABEL_ONLY.test(line.text);

  for (let at = 0; at < filled.length; at += 1) {
    if (!is_label_line(filled[at])) continue;
    let end = at;
    while (is_label_line(filled[end + 1])) end += 1;
    const count = end - at + 1;
    const labels = filled.slice(at, end + 1);
    const after = filled.slice(end + 1, end + 1 + count);
    const before = filled.slice(Math.max(0, at - count), at);
    const values = [after, before].find(
      (block) => block.length === count && block.every((line) => line.cells.length === 1 && !is_label_line(line)),
    );
    if (values !== undefined) {
      labels.forEach((label, index) =>
        pairs.push({
          label: label.text,
          value: values[index].text,
          line: values[index].index,
          layout: count === 1 ? 'under' : 'stacked',
        }),
      );
    }
    at = end;
  }

  for (const line of filled) {
    const reversed = /^(\S+)\s+([^:\d]{2,60}?)\s*:$/u.exec(line.text);
    if (reversed !== null && line.cells.length === 1) {
      pairs.push({ label: reversed[2], value: reversed[1], line: line.index, layout: 'reversed' });
    }
  }
  return pairs;
}

/** The values whose label belongs to the family, in the order of the document. */
export function values_of(pairs: readonly Pair[], family_pattern: string): Pair[] {
  return pairs.filter((pair) => is_label(pair.label, family_pattern)).sort((left, right) => left.line - right.line);
}
