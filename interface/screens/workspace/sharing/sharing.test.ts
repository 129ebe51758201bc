// Laying the print out on pages and naming the exported file.

import { describe, expect, it } from 'vitest';
import { export_file_name } from './file-name';
import { paginate, type PrintBlock } from './print-pages';

describe('print pages', () => {
  it('keeps whole blocks together and starts a page when the next would not fit', () => {
    const blocks: PrintBlock[] = [
      { kind: 'block', height: 300 },
      { kind: 'block', height: 500 },
      { kind: 'block', height: 300 },
    ];
    expect(paginate(blocks, 1000)).toEqual([[{ block: 0 }, { block: 1 }], [{ block: 2 }]]);
  });

  it('cuts a long table between rows and gives every page of it the header', () => {
    const rows = Array.from({ length: 25 }, () => 100);
    const pages = paginate(
      [
        { kind: 'block', height: 450 },
        { kind: 'table', head: 50, rows },
      ],
      1000,
    );
    expect(pages).toEqual([
      [{ block: 0 }, { block: 1, rows: [0, 5] }],
      [{ block: 1, rows: [5, 14] }],
      [{ block: 1, rows: [14, 23] }],
      [{ block: 1, rows: [23, 25] }],
    ]);
    // Every row appears exactly once, in order.
    const shown = pages
      .flat()
      .flatMap((piece) =>
        piece.rows ? Array.from({ length: piece.rows[1] - piece.rows[0] }, (_, i) => piece.rows![0] + i) : [],
      );
    expect(shown).toEqual(rows.map((_, index) => index));
  });

  it('moves a table whose header and first row no longer fit to the next page', () => {
    expect(
      paginate(
        [
          { kind: 'block', height: 950 },
          { kind: 'table', head: 40, rows: [30, 30] },
        ],
        1000,
      ),
    ).toEqual([[{ block: 0 }], [{ block: 1, rows: [0, 2] }]]);
  });

  it('gives a block or row taller than a page a page of its own instead of losing it', () => {
    expect(
      paginate(
        [
          { kind: 'block', height: 10 },
          { kind: 'block', height: 1500 },
          { kind: 'table', head: 10, rows: [2000, 10] },
        ],
        1000,
      ),
    ).toEqual([[{ block: 0 }], [{ block: 1 }], [{ block: 2, rows: [0, 1] }], [{ block: 2, rows: [1, 2] }]]);
  });
});

describe('the suggested file name', () => {
  it.each([
    ['Oak boards Q4', 'Oak boards Q4 2026-12-13.pdf'],
    ['Dřevo / buk: 2026', 'Dřevo buk 2026 2026-12-13.pdf'],
    ['../../etc/passwd', 'etc passwd 2026-12-13.pdf'],
    ['..hidden', 'hidden 2026-12-13.pdf'],
    ['a..b', 'a.b 2026-12-13.pdf'],
    ['line\nbreak\ttab', 'line break tab 2026-12-13.pdf'],
    ['   ', 'Comparison 2026-12-13.pdf'],
  ])('%j becomes %j', (title, name) => {
    expect(export_file_name(title, 'Comparison', '2026-12-13', 'pdf')).toBe(name);
  });

  it('stays one name of moderate length', () => {
    const name = export_file_name('x'.repeat(400), 'Comparison', '2026-12-13', 'xlsx');
    expect(name.length).toBeLessThanOrEqual(140);
    expect(name.endsWith(' 2026-12-13.xlsx')).toBe(true);
  });
});
