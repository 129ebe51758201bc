// Splits the print layout into A4 pages. WebKit neither repeats a table's header
// on the next page nor draws page footers, so the page measures its blocks and
// lays out each sheet of paper itself: whole blocks where they fit, a long table
// cut between rows with its header again on every page.

export type PrintBlock =
  | { readonly kind: 'block'; readonly height: number }
  | { readonly kind: 'table'; readonly head: number; readonly rows: readonly number[] };

/** One block on a page, or the rows [from, to) of a table block. */
export interface PagePiece {
  readonly block: number;
  readonly rows?: readonly [number, number];
}

export function paginate(blocks: readonly PrintBlock[], page_height: number): PagePiece[][] {
  const pages: PagePiece[][] = [[]];
  let used = 0;
  const new_page = () => {
    pages.push([]);
    used = 0;
  };
  const current = () => pages[pages.length - 1];

  blocks.forEach((block, index) => {
    if (block.kind === 'block') {
      // A block taller than a page gets a page of its own rather than none.
      if (used > 0 && used + block.height > page_height) new_page();
      current().push({ block: index });
      used += block.height;
      return;
    }
    let row = 0;
    while (row < block.rows.length) {
      if (used > 0 && used + block.head + block.rows[row] > page_height) new_page();
      const from = row;
      used += block.head;
      // At least one row per page, so that a very tall row cannot stop the layout.
      do {
        used += block.rows[row];
        row += 1;
      } while (row < block.rows.length && used + block.rows[row] <= page_height);
      current().push({ block: index, rows: [from, row] });
      if (row < block.rows.length) new_page();
    }
  });
  return pages.filter((page) => page.length > 0);
}
