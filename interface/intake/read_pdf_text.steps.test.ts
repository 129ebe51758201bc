// The reader's order of checks and its release of the document, shown with a
// stand-in for the PDF library that records what was asked of it.
import { beforeEach, describe, expect, it, vi } from 'vitest';

interface FakeDocument {
  pages: string[][];
  open_failure?: Error;
  page_failure?: Error;
}

const library = vi.hoisted(() => ({
  document: { pages: [] } as FakeDocument,
  pages_read: [] as number[],
  opened: 0,
  destroyed: 0,
  options: [] as unknown[],
}));

vi.mock('./pdf_library', () => ({
  load_pdf_library: async () => ({
    VerbosityLevel: { ERRORS: 0 },
    getDocument: (options: unknown) => {
      library.opened += 1;
      library.options.push(options);
      const { pages, open_failure, page_failure } = library.document;
      const promise = open_failure
        ? Promise.reject(open_failure)
        : Promise.resolve({
            numPages: pages.length,
            getPage: async (number: number) => {
              library.pages_read.push(number);
              if (page_failure) throw page_failure;
              return {
                getViewport: () => ({
                  width: 595,
                  height: 842,
                  convertToViewportPoint: (x: number, y: number) => [x, y],
                }),
                getTextContent: async () => ({
                  items: [
                    { type: 'beginMarkedContent' },
                    ...pages[number - 1].map((str) => ({
                      str,
                      hasEOL: true,
                      transform: [],
                      width: 0,
                      height: 0,
                      fontName: '',
                    })),
                  ],
                }),
                cleanup: () => true,
              };
            },
          });
      return {
        promise,
        destroy: async () => {
          library.destroyed += 1;
        },
      };
    },
  }),
}));

const { read_pdf_text } = await import('./read_pdf_text');

const file = (size = 1000) => ({ name: 'quote.pdf', size, arrayBuffer: async () => new ArrayBuffer(8) });
const named_error = (name: string, message: string) => Object.assign(new Error(message), { name });

beforeEach(() => {
  library.pages_read = [];
  library.opened = 0;
  library.destroyed = 0;
  library.options = [];
});

describe('read_pdf_text: order of checks and release', () => {
  it.each<[string, FakeDocument, string, number[]]>([
    [
      'too many pages, before any page',
      { pages: Array.from({ length: 31 }, () => ['x'.repeat(30_000)]) },
      'intake.tooManyPages',
      [],
    ],
    ['too little text, after every page', { pages: [['  short  '], [' text ']] }, 'intake.noReadableText', [1, 2]],
    [
      'a password',
      { pages: [], open_failure: named_error('PasswordException', 'No password given') },
      'intake.passwordProtected',
      [],
    ],
    [
      'a broken structure',
      { pages: [], open_failure: named_error('InvalidPDFException', 'Invalid PDF structure.') },
      'intake.invalidStructure',
      [],
    ],
    [
      'a failing page',
      { pages: [['a'], ['b']], page_failure: new Error('Bad XRef entry') },
      'intake.unreadablePdf',
      [1],
    ],
  ])('%s', async (_case, document, message, pages_read) => {
    library.document = document;
    await expect(read_pdf_text(file())).rejects.toThrow(new Error(message));
    expect(library.pages_read).toEqual(pages_read);
    expect(library.destroyed).toBe(library.opened);
  });

  it('joins items and pages, ignores markers and releases the document', async () => {
    library.document = { pages: [['Quotation 17', 'Steel sheet DC01'], [], ['Thank you']] };
    await expect(read_pdf_text(file())).resolves.toBe('Quotation 17\nSteel sheet DC01\n\n\nThank you\n\n');
    expect(library.destroyed).toBe(1);
    expect(library.options[0]).toMatchObject({ isEvalSupported: false });
  });

  it('reads every page of a long text', async () => {
    library.document = { pages: [['x'.repeat(24_000)], ['y'.repeat(20_000)], ['Total']] };
    await expect(read_pdf_text(file())).resolves.toMatch(/^x{24000}\n+y{20000}\n+Total\n+$/u);
    expect(library.pages_read).toEqual([1, 2, 3]);
  });

  it('never opens a file over the size limit', async () => {
    await expect(read_pdf_text(file(15_728_641))).rejects.toThrow('intake.fileTooLarge');
    expect(library.opened).toBe(0);
  });
});
