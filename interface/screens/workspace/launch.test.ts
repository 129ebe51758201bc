import { describe, expect, it } from 'vitest';
import type { LaunchedFile } from '../../platform/launch_files';
import { launch_selection } from './launch';

const pdf = (name: string, text = '%PDF-1.4 ' + name): LaunchedFile => ({
  name,
  size: text.length,
  content: btoa(text),
});

describe('a start with quote PDFs', () => {
  it('is nothing without files', () => {
    expect(launch_selection([])).toBeNull();
  });

  it('compares two to five readable PDFs at once, with their bytes', () => {
    for (const count of [2, 5]) {
      const given = Array.from({ length: count }, (_, index) => pdf(`quote-${index + 1}.pdf`));
      const selection = launch_selection(given)!;
      expect(selection.compareAtOnce).toBe(true);
      expect(selection.problems).toEqual([]);
      expect(selection.files.map((file) => file.name)).toEqual(given.map((file) => file.name));
      expect(new TextDecoder().decode(selection.files[0].bytes)).toBe('%PDF-1.4 quote-1.pdf');
    }
  });

  it('keeps binary bytes as they were', () => {
    const bytes = [0x25, 0x50, 0x44, 0x46, 0x00, 0xff, 0x80, 0x0a];
    const content = btoa(String.fromCharCode(...bytes));
    const selection = launch_selection([
      { name: 'a.pdf', size: 8, content },
      { name: 'b.pdf', size: 8, content },
    ])!;
    expect([...selection.files[0].bytes]).toEqual(bytes);
  });

  it('says why it does not start at once, keeping the PDFs it can use', () => {
    const cases: { name: string; given: LaunchedFile[]; files: string[]; problems: unknown[] }[] = [
      {
        name: 'one PDF',
        given: [pdf('only.pdf')],
        files: ['only.pdf'],
        problems: [{ key: 'launch.tooFew' }],
      },
      {
        name: 'a refused file among two',
        given: [pdf('a.pdf'), { name: 'notes.txt', refused: 'notPdf' }],
        files: ['a.pdf'],
        problems: [{ key: 'files.notPdf', file: 'notes.txt' }, { key: 'launch.tooFew' }],
      },
      {
        name: 'a large and an unreadable file beside two PDFs',
        given: [
          pdf('a.pdf'),
          { name: 'scan.pdf', refused: 'tooLarge' },
          pdf('b.pdf'),
          { name: 'gone.pdf', refused: 'unreadable' },
        ],
        files: ['a.pdf', 'b.pdf'],
        problems: [
          { key: 'intake.fileTooLarge', file: 'scan.pdf' },
          { key: 'launch.unreadable', file: 'gone.pdf' },
        ],
      },
      {
        name: 'seven PDFs',
        given: [
          ...['1', '2', '3', '4', '5'].map((n) => pdf(`${n}.pdf`)),
          { name: '6.pdf', refused: 'tooMany' },
          { name: '7.pdf', refused: 'tooMany' },
        ],
        files: ['1.pdf', '2.pdf', '3.pdf', '4.pdf', '5.pdf'],
        problems: [{ key: 'files.tooMany' }],
      },
      {
        name: 'the same name twice',
        given: [pdf('a.pdf'), pdf('a.pdf')],
        files: ['a.pdf'],
        problems: [{ key: 'launch.tooFew' }],
      },
    ];
    for (const entry of cases) {
      const selection = launch_selection(entry.given)!;
      expect(selection.compareAtOnce, entry.name).toBe(false);
      expect(
        selection.files.map((file) => file.name),
        entry.name,
      ).toEqual(entry.files);
      expect(selection.problems, entry.name).toEqual(entry.problems);
    }
  });
});
