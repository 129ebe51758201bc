// The document's lines rebuilt from where its runs stand on the page, not from
// the order in which the file happens to draw them: runs that share a baseline
// make one line, read left to right, and a gap wider than a word space splits
// the line into cells (the columns of a header or a table). Two columns of a
// header that the file draws one after the other come out side by side, as the
// reader of the printed page sees them.

import type { PositionedItem, PositionedPage } from '../positioned_text';
import type { Line } from './lines';

export interface Cell {
  text: string;
  left: number;
  right: number;
}

/** A line with its place: the page, its baseline, its font size and each cell's extent. */
export interface PlacedLine extends Line {
  page: number;
  baseline: number;
  size: number;
  placed_cells: Cell[];
}

// Glyphs without a character come out as control characters: they separate like a space.
const CONTROL = /[\u0000-\u0008\u000b-\u001f]/gu;
const clean = (text: string) => text.replace(CONTROL, ' ').replace(/\s+/gu, ' ').trim();

/** The run's size: the font size the file gives, else its height (recognised text has no font). */
const size_of = (item: PositionedItem) => (item.fontSize > 0 ? item.fontSize : item.height > 0 ? item.height : 10);

// A gap wider than this many font sizes is a column break: a word space is about a quarter of one,
// and the narrowest column gaps (three spaces typed between columns) come to about four fifths.
const COLUMN_GAP = 0.6;

/** A run split where its own text holds a wide gap ("Oak boards   400 pcs"), each part placed by its share of the width. */
function parts_of(item: PositionedItem): Array<{ text: string; x: number; right: number }> {
  const raw = item.text.replace(CONTROL, ' ');
  const per_character = raw.length > 0 ? Math.max(item.width, 0) / raw.length : 0;
  const parts: Array<{ text: string; x: number; right: number }> = [];
  for (const match of raw.matchAll(/\S+(?: \S+)*/gu)) {
    const text = clean(match[0]);
    const x = item.x + match.index * per_character;
    parts.push({ text, x, right: x + match[0].length * per_character });
  }
  return parts;
}

function cells_of(items: readonly PositionedItem[]): Cell[] {
  const cells: Cell[] = [];
  let current: Cell | undefined;
  let current_size = 0;
  for (const item of items) {
    const size = size_of(item);
    parts_of(item).forEach((part, index) => {
      const joins =
        current !== undefined && index === 0 && part.x - current.right <= COLUMN_GAP * Math.max(size, current_size);
      if (joins && current !== undefined) {
        // Runs are joined by a space, as the document text joins them, so the cell is found in it.
        current.text += ` ${part.text}`;
        current.right = Math.max(current.right, part.right);
        current_size = Math.max(current_size, size);
        return;
      }
      current = { text: part.text, left: part.x, right: part.right };
      current_size = size;
      cells.push(current);
    });
  }
  return cells;
}

/**
 * The runs as printed: a run drawn again over itself (the same text at the same place,
 * as tools that embolden text by drawing it twice do) is printed once.
 */
function printed_runs(items: readonly PositionedItem[]): PositionedItem[] {
  const drawn = new Map<string, PositionedItem[]>();
  return items.filter((item) => {
    const text = clean(item.text);
    if (text === '') return false;
    const same_text = drawn.get(text) ?? [];
    // Within a fraction of the type's size: a second stroke, not a second word.
    const reach = size_of(item) * 0.3;
    if (same_text.some((other) => Math.abs(other.x - item.x) <= reach && Math.abs(other.y - item.y) <= reach))
      return false;
    drawn.set(text, [...same_text, item]);
    return true;
  });
}

/** The lines of one page, top to bottom. */
function page_lines(page: PositionedPage): Array<Omit<PlacedLine, 'index'>> {
  const items = printed_runs(page.items);
  items.sort((left, right) => left.y - right.y || left.x - right.x);
  const rows: PositionedItem[][] = [];
  for (const item of items) {
    const row = rows[rows.length - 1];
    // Runs whose baselines differ by less than a third of their size share a line.
    const tolerance = Math.max(1, size_of(item) * 0.35);
    if (row !== undefined && Math.abs(row[0].y - item.y) <= tolerance) row.push(item);
    else rows.push([item]);
  }
  return rows.map((row) => {
    row.sort((left, right) => left.x - right.x);
    const placed_cells = cells_of(row);
    const cells = placed_cells.map((cell) => cell.text);
    return {
      page: page.number,
      baseline: row[0].y,
      size: Math.max(...row.map(size_of)),
      placed_cells,
      cells,
      // Cells apart by a gap, as the document text writes a column gap.
      text: cells.join('   '),
    };
  });
}

/** Every line of the document by position, page after page; empty when no page holds text. */
export function placed_lines(pages: readonly PositionedPage[]): PlacedLine[] {
  return pages.flatMap(page_lines).map((line, index) => ({ ...line, index }));
}
