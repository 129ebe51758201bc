// The line-item table: found by its header (a quantity word and a price word on
// one line), every priced row under it read as description (see description_column),
// quantity with its unit, unit price and amount. The table is taken only when each row's quantity
// × unit price gives its amount and the amounts add up to a total the document
// states; anything else leaves the lines unread.

import { read_one_number } from '../numbers';
import type { QuoteLine } from '../types';
import { canonical_unit } from '../units';
import { amounts_in, same_amount, type Amount } from './amounts';
import { TABLE_HEADER, TOTAL_ROW } from './priced_line';
import { stated_totals } from './total';
import type { Line } from './lines';
import { row_descriptions } from './description_column';

const QUANTITY = /^(\d+(?:[.,'’ ]\d+)*)(?:\s*([\p{L}][\p{L}\d²³.()-]{0,15}))?$/u;

/** The readings of a written quantity: "6.000" may be six or six thousand; the row's arithmetic decides. */
function quantity_readings(written: string): number[] {
  const readings = new Set<number>();
  for (const comma_thousands of [false, true]) {
    const value = read_one_number(written, { comma_thousands });
    if (value !== null) readings.add(value);
  }
  // "6,000" as a decimal comma.
  if (/^\d+,\d+$/u.test(written)) {
    const value = read_one_number(written.replace(',', '.'));
    if (value !== null) readings.add(value);
  }
  return [...readings];
}

const close = (product: number, amount: number) => Math.abs(product - amount) <= 0.011 + amount * 1e-9;

interface Row {
  line: QuoteLine;
  amount: number;
  source: Line;
  /** the quantity cell as printed, which never belongs to the description */
  quantity_text: string;
}

/** One priced row, when exactly one choice of quantity and unit price gives its amount. */
function read_row(line: Line): Row | 'unpriced' | 'doubtful' {
  const priced = line.cells.map((cell) => {
    const found = amounts_in(cell);
    return found.length === 1 && found[0].text === cell.trim() ? found[0] : undefined;
  });
  const last = priced.map((amount, index) => (amount === undefined ? -1 : index)).filter((index) => index >= 0);
  if (last.length === 0) return 'unpriced';
  const amount_at = last[last.length - 1];
  const amount = priced[amount_at] as Amount;
  const choices: Row[] = [];
  const item = line.cells.find((cell) => /\p{L}{3,}/u.test(cell));
  if (item === undefined) return 'doubtful';
  for (let price_at = 1; price_at < amount_at; price_at += 1) {
    const price = priced[price_at];
    if (price === undefined) continue;
    for (let quantity_at = 1; quantity_at < price_at; quantity_at += 1) {
      const parts = QUANTITY.exec(line.cells[quantity_at].trim());
      if (parts === null) continue;
      for (const quantity of quantity_readings(parts[1])) {
        if (!close(quantity * price.value, amount.value)) continue;
        const unit = parts[2] === undefined ? null : canonical_unit(parts[2].replace(/\(s\)$/u, ''));
        choices.push({
          line: { item, quantity, unit, unit_price: price.value, amount: amount.value },
          amount: amount.value,
          source: line,
          quantity_text: line.cells[quantity_at].trim(),
        });
      }
    }
  }
  return choices.length === 1 ? choices[0] : 'doubtful';
}

export function read_line_items(lines: readonly Line[]): QuoteLine[] | undefined {
  const filled = lines.filter((line) => line.cells.length > 0);
  const header = filled.findIndex((line) => line.cells.length >= 3 && TABLE_HEADER.test(line.text));
  if (header < 0) return undefined;
  const rows: Row[] = [];
  let end = filled.length;
  for (let at = header + 1; at < filled.length; at += 1) {
    const line = filled[at];
    if (TOTAL_ROW.test(line.cells[0])) {
      end = at;
      break;
    }
    // A header repeated on the next page.
    if (TABLE_HEADER.test(line.text) && line.cells.length >= 3) continue;
    if (line.cells.length < 3) continue;
    const row = read_row(line);
    if (row === 'doubtful') return undefined;
    if (row !== 'unpriced') rows.push(row);
  }
  if (rows.length === 0) return undefined;
  const sum = rows.reduce((total, row) => total + row.amount, 0);
  const totals = stated_totals(filled.slice(end));
  if (!totals.some((total) => same_amount(total, Math.round(sum * 100) / 100))) return undefined;
  const descriptions = row_descriptions(
    filled[header]!,
    rows.map((row) => row.source),
  );
  if (descriptions === undefined) return undefined;
  return rows.map((row, index) => ({ ...row.line, item: without_quantity(descriptions[index]!, row.quantity_text) }));
}

/** A description that runs into the quantity column (a short name in a loosely spaced row) ends before it. */
function without_quantity(description: string, quantity_text: string): string {
  const kept = description.trimEnd();
  if (!kept.endsWith(quantity_text) || kept.length === quantity_text.length) return kept;
  const before = kept.slice(0, kept.length - quantity_text.length);
  return /\s$/u.test(before) && /\p{L}/u.test(before) ? before.trimEnd() : kept;
}
