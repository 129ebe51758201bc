// Blocks: cells of consecutive lines that stand in one column, close under each
// other (an address, a letterhead, a column of labels). A two-column header
// becomes two blocks, each read top to bottom, so the customer's address and
// the seller's never interleave.

import type { Cell, PlacedLine } from './page_lines';
import type { Line } from './lines';

export interface Block {
  page: number;
  /** The block's cells, one per line, top to bottom. */
  cells: Cell[];
  baselines: number[];
  size: number;
}

// Lines further apart than this many font sizes belong to different blocks.
const LINE_SPACING = 2.1;

const overlaps = (cell: Cell, other: Cell, size: number) =>
  Math.abs(cell.left - other.left) <= size || (cell.left < other.right && cell.right > other.left);

/** The document's blocks in reading order: page, then top, then left. */
export function blocks_of(lines: readonly PlacedLine[]): Block[] {
  const blocks: Block[] = [];
  let open: Block[] = [];
  let page = 0;
  for (const line of lines) {
    if (line.page !== page) {
      open = [];
      page = line.page;
    }
    const taken = new Set<Block>();
    const next_open: Block[] = [];
    for (const cell of line.placed_cells) {
      const size = line.size;
      const block = open.find(
        (candidate) =>
          !taken.has(candidate) &&
          line.baseline - candidate.baselines[candidate.baselines.length - 1] <=
            LINE_SPACING * Math.min(size, candidate.size) &&
          overlaps(cell, candidate.cells[candidate.cells.length - 1], Math.max(size, candidate.size)),
      );
      if (block !== undefined) {
        block.cells.push(cell);
        block.baselines.push(line.baseline);
        block.size = Math.max(block.size, size);
        taken.add(block);
        next_open.push(block);
      } else {
        const created: Block = { page, cells: [cell], baselines: [line.baseline], size };
        blocks.push(created);
        next_open.push(created);
      }
    }
    // A block stays open across a line where nothing continues it only while it is near.
    for (const block of open) if (!taken.has(block)) next_open.push(block);
    open = next_open.filter(
      (block) => line.baseline - block.baselines[block.baselines.length - 1] <= LINE_SPACING * block.size,
    );
  }
  return blocks;
}

/**
 * The blocks as lines, one block after the other, each cell its own line and an
 * empty line between blocks: what the document says, read column by column.
 */
export function block_lines(blocks: readonly Block[]): ColumnLine[] {
  const lines: ColumnLine[] = [];
  for (const block of blocks) {
    block.cells.forEach((cell, at) =>
      lines.push({
        index: lines.length,
        text: cell.text,
        cells: [cell.text],
        place: { page: block.page, left: cell.left, baseline: block.baselines[at], size: block.size },
      }),
    );
    lines.push({ index: lines.length, text: '', cells: [] });
  }
  return lines;
}

/** A line of a block, with where it stands. */
export interface ColumnLine extends Line {
  place?: { page: number; left: number; baseline: number; size: number };
}
