import { describe, expect, it } from 'vitest';
import { add_files, kilobytes, NOT_PDF_MESSAGE, TOO_MANY_MESSAGE } from './picker';

const named = (...names: string[]) => names.map((name) => ({ name }));
const names = (files: { name: string }[]) => files.map((file) => file.name);

describe('addFiles', () => {
  it.each([
    {
      case: 'three PDFs and a word-processor file',
      chosen: [],
      added: ['a.pdf', 'b.PDF', 'report.docx', 'c.Pdf'],
      files: ['a.pdf', 'b.PDF', 'c.Pdf'],
      message: NOT_PDF_MESSAGE,
    },
    {
      case: 'seven PDFs',
      chosen: [],
      added: ['1.pdf', '2.pdf', '3.pdf', '4.pdf', '5.pdf', '6.pdf', '7.pdf'],
      files: ['1.pdf', '2.pdf', '3.pdf', '4.pdf', '5.pdf'],
      message: TOO_MANY_MESSAGE,
    },
    { case: 'the same name twice in one choice', chosen: [], added: ['a.pdf', 'a.pdf'], files: ['a.pdf'], message: '' },
    {
      case: 'a name already chosen',
      chosen: ['a.pdf'],
      added: ['a.pdf', 'b.pdf'],
      files: ['a.pdf', 'b.pdf'],
      message: '',
    },
    {
      case: 'names differing in case are different files',
      chosen: ['a.pdf'],
      added: ['A.pdf'],
      files: ['a.pdf', 'A.pdf'],
      message: '',
    },
    {
      case: 'a sixth file after five chosen',
      chosen: ['1.pdf', '2.pdf', '3.pdf', '4.pdf', '5.pdf'],
      added: ['6.pdf'],
      files: ['1.pdf', '2.pdf', '3.pdf', '4.pdf', '5.pdf'],
      message: TOO_MANY_MESSAGE,
    },
    {
      case: 'a repeated name does not count towards the limit',
      chosen: ['1.pdf', '2.pdf', '3.pdf', '4.pdf', '5.pdf'],
      added: ['5.pdf'],
      files: ['1.pdf', '2.pdf', '3.pdf', '4.pdf', '5.pdf'],
      message: '',
    },
    {
      case: 'a non-PDF wins over the limit message',
      chosen: ['1.pdf', '2.pdf', '3.pdf', '4.pdf'],
      added: ['5.pdf', '6.pdf', 'x.txt'],
      files: ['1.pdf', '2.pdf', '3.pdf', '4.pdf', '5.pdf'],
      message: NOT_PDF_MESSAGE,
    },
    {
      case: 'a name merely containing .pdf',
      chosen: [],
      added: ['quote.pdf.exe'],
      files: [],
      message: NOT_PDF_MESSAGE,
    },
  ])('$case', ({ chosen, added, files, message }) => {
    const result = add_files(named(...chosen), named(...added));
    expect(names(result.files)).toEqual(files);
    expect(result.message).toBe(message);
  });

  it('keeps the file objects themselves', () => {
    const file = { name: 'a.pdf', size: 10 };
    expect(add_files([], [file]).files[0]).toBe(file);
  });
});

describe('kilobytes', () => {
  it.each([
    [0, 1],
    [100, 1],
    [1536, 2],
    [1535, 1],
    [15_728_640, 15_360],
  ])('%i bytes show as %i KB', (size, shown) => {
    expect(kilobytes(size)).toBe(shown);
  });
});
