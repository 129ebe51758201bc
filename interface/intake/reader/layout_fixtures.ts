// Small positioned pages for the reader's tests: runs of text at chosen places,
// drawn in a chosen order, and the document text that order gives, as a PDF
// whose content stream draws them so would give it.

import { page_text, type PositionedItem, type PositionedPage } from '../positioned_text';

/** A run at its place: left edge, baseline from the top, text, and font size (10 unless given). */
export type Run = readonly [x: number, y: number, text: string, size?: number];

export interface PositionedDocument {
  text: string;
  pages: PositionedPage[];
}

/**
 * A one-page document. `order` is the order the file draws its runs in: row by
 * row, or each column top to bottom before the next (a two-column header), as
 * word processors and report tools do.
 */
export function positioned_document(runs: readonly Run[], order: 'rows' | 'columns' = 'rows'): PositionedDocument {
  const drawn = [...runs].sort((left, right) =>
    order === 'rows' ? left[1] - right[1] || left[0] - right[0] : column(left) - column(right) || left[1] - right[1],
  );
  const items: PositionedItem[] = drawn.flatMap(([x, y, text, size = 10], index) => {
    const next = drawn[index + 1];
    // Helvetica averages about half an em per character.
    const width = text.length * size * 0.5;
    const item = { text, x, y, width, height: size, fontSize: size, fontName: 'Helvetica' };
    const ends = next === undefined || next[1] !== y;
    // A visible gap before the next run on the line comes as a run of one space, as the PDF library gives it.
    const gap = !ends && next[0] - (x + width) > size;
    return gap
      ? [
          { ...item, endsLine: false },
          { ...item, text: ' ', x: x + width, width: 0, endsLine: false },
        ]
      : [{ ...item, endsLine: ends }];
  });
  return { text: page_text(items), pages: [{ number: 1, width: 595, height: 842, items }] };
}

// Columns of a header: left half and right half of the page.
const column = (run: Run) => (run[0] < 300 ? 0 : 1);
