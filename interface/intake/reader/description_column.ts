// Which cell of a table row describes the item: the cell under the header cell that
// names a description (Description, Désignation, Beschreibung, Popis, Descripción,
// Omschrijving, Articolo…), else the widest text cell. A column whose value is the
// same on every row (a warehouse, a location, a unit) describes no item.

import { amounts_in } from './amounts';
import type { Line } from './lines';
import type { Cell, PlacedLine } from './page_lines';

const DESCRIPTION_HEADER = new RegExp(
  `^(?:${[
    'description',
    'item description',
    'product(?: description)?',
    'item',
    'article',
    'désignation',
    'description des (?:travaux|prestations)',
    'libellé',
    'beschreibung',
    'bezeichnung',
    'artikel(?:bezeichnung)?',
    'leistung',
    'popis',
    'název',
    'položka',
    'názov',
    'descripción',
    'concepto',
    'artículo',
    'producto',
    'omschrijving',
    'artikel',
    'descrizione',
    'articolo',
    'prodotto',
    'opis',
    'nazwa(?: towaru| usługi)?',
    'towar',
  ].join('|')})[ :.]*$`,
  'iu',
);

const TEXT = /\p{L}{3,}/u;
const is_text_cell = (cell: string) => TEXT.test(cell) && amounts_in(cell).length === 0;

const placed = (line: Line): readonly Cell[] | undefined => (line as Partial<PlacedLine>).placed_cells;

/** The text under a header cell: the row's cells that overlap it. */
function under(header: Cell, row: Line): string | undefined {
  const cells = placed(row)?.filter((cell) => cell.left < header.right && cell.right > header.left);
  if (cells === undefined || cells.length === 0) return undefined;
  const text = cells.map((cell) => cell.text).join(' ');
  return is_text_cell(text) ? text : undefined;
}

/** Each row's description, or undefined for the table when a row has none. */
export function row_descriptions(header: Line, rows: readonly Line[]): string[] | undefined {
  // The column the header names, by place; or by position when every row has the header's cells.
  const named_at = header.cells.findIndex((cell) => DESCRIPTION_HEADER.test(cell.trim()));
  if (named_at >= 0) {
    const header_cell = placed(header)?.[named_at];
    const named = rows.map((row) =>
      header_cell !== undefined
        ? under(header_cell, row)
        : row.cells.length === header.cells.length && is_text_cell(row.cells[named_at]!)
          ? row.cells[named_at]
          : undefined,
    );
    if (named.every((text) => text !== undefined)) return named as string[];
  }
  // Else the widest text cell of each row, leaving out values repeated on every row.
  const texts = rows.map((row) => row.cells.filter(is_text_cell));
  const repeated = new Set(
    rows.length < 2 ? [] : texts[0]!.filter((text) => texts.every((cells) => cells.includes(text))),
  );
  const chosen = texts.map(
    (cells) => cells.filter((text) => !repeated.has(text)).sort((left, right) => right.length - left.length)[0],
  );
  return chosen.every((text) => text !== undefined) ? (chosen as string[]) : undefined;
}
