// The comparison table as CSV: UTF-8 with a byte-order mark (so that spreadsheet
// programs read accents), fields quoted as RFC 4180 has it, lines ending in CRLF,
// numbers plain with a dot whatever the interface language.

import type { ExportTable, TableValue } from './export-table';

const BYTE_ORDER_MARK = '\uFEFF';

/** A number as spreadsheet programs read it in every locale: no grouping, a dot, no exponent. */
export function plain_number(value: number): string {
  if (Object.is(value, -0)) return '0';
  const shortest = String(value);
  if (!/e/i.test(shortest)) return shortest;
  if (Math.abs(value) >= 1) return BigInt(Math.round(value)).toString();
  return value.toFixed(20).replace(/0+$/, '');
}

// A text that starts like a formula would be run by the spreadsheet program that
// opens the file; supplier documents are outside input, so such a text keeps a
// leading apostrophe and stays a text.
const FORMULA_START = /^[=+\-@\t\r]/;

function field(text: string): string {
  const safe = FORMULA_START.test(text) ? `'${text}` : text;
  return /[",\r\n]/.test(safe) || safe !== safe.trim() ? `"${safe.replaceAll('"', '""')}"` : safe;
}

function cell(value: TableValue): string {
  return value.kind === 'number' ? plain_number(value.value) : field(value.text);
}

function table_lines(table: ExportTable): string[] {
  return [
    [field(table.heading), ...table.offers.map(field)].join(','),
    ...table.rows.map((row) => [field(row.label), ...row.values.map(cell)].join(',')),
  ];
}

/** The comparison table and, after an empty line, any further table (the lines compared). */
export function comparison_csv(table: ExportTable, ...more: ExportTable[]): string {
  const lines = [table, ...more].map(table_lines).reduce((all, next) => [...all, '', ...next]);
  return `${BYTE_ORDER_MARK}${lines.join('\r\n')}\r\n`;
}
