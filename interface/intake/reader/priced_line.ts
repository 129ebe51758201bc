// A table with exactly one priced line gives the item, the quantity and the unit
// price, when quantity × unit price comes to the line's total. Several priced
// lines give nothing here: the total still stands for the whole quote.

import { row_descriptions } from './description_column';
import { amounts_in, same_amount } from './amounts';
import { read_one_number } from '../numbers';
import { GROSS_TOTAL_LABELS, NET_TOTAL_LABELS, PAID_LABELS, SUBTOTAL_LABELS, TAX_LABELS } from './labels';
import type { Line } from './lines';

export interface PricedLine {
  item: string;
  quantity: string;
  unit_price: string;
}

const QUANTITY_WORDS =
  'qty|quantity|menge|anzahl|quantité|qté|aantal|množství|počet|množstvo|quantità|cantidad|ilość|nombre';
const PRICE_WORDS = 'price|preis|einzelpreis|prix|p\\.u\\.|prijs|cena|precio|prezzo|rate';
export const TABLE_HEADER = new RegExp(
  `(?<![\\p{L}])(?:${QUANTITY_WORDS})(?![\\p{L}])[^\\n]*(?<![\\p{L}])(?:${PRICE_WORDS})|(?:${PRICE_WORDS})[^\\n]*(?<![\\p{L}])(?:${QUANTITY_WORDS})(?![\\p{L}])`,
  'iu',
);
const QUANTITY = /^(\d+(?:[.,]\d+)?)(?:\s+([\p{L}][\p{L}\d²³.-]{0,15}))?$/u;
export const TOTAL_ROW = new RegExp(
  `^(?:${[NET_TOTAL_LABELS, SUBTOTAL_LABELS, GROSS_TOTAL_LABELS, TAX_LABELS, PAID_LABELS].join('|')})(?![\\p{L}])`,
  'iu',
);

/** A row of the table: a description and at least one amount, not a line of totals. */
function priced(line: Line): boolean {
  return (
    line.cells.length >= 3 &&
    /\p{L}{2,}/u.test(line.cells[0]) &&
    !TOTAL_ROW.test(line.cells[0]) &&
    amounts_in(line.text).length > 0
  );
}

export function read_priced_line(lines: readonly Line[]): PricedLine | undefined {
  const filled = lines.filter((line) => line.cells.length > 0);
  const header = filled.findIndex((line) => TABLE_HEADER.test(line.text));
  if (header < 0) return undefined;
  const rows: Line[] = [];
  for (const line of filled.slice(header + 1)) if (priced(line)) rows.push(line);
  if (rows.length !== 1) return undefined;
  const cells = rows[0].cells;
  const at = cells.findIndex((cell, index) => index > 0 && QUANTITY.test(cell));
  if (at < 1 || !/\p{L}{3,}/u.test(cells[0])) return undefined;
  const prices = cells.slice(at + 1).flatMap((cell) => {
    const found = amounts_in(cell);
    return found.length === 1 && found[0].text === cell ? [found[0]] : [];
  });
  if (prices.length < 2) return undefined;
  const quantity = read_one_number(QUANTITY.exec(cells[at])![1], { comma_thousands: true });
  const [unit_price, line_total] = [prices[0], prices[prices.length - 1]];
  if (quantity === null || !same_amount(quantity * unit_price.value, line_total.value)) return undefined;
  // The description column the header names, else the widest text: never a repeated location or unit.
  const item = row_descriptions(filled[header]!, rows)?.[0] ?? cells[0];
  return { item, quantity: cells[at], unit_price: unit_price.text };
}
