// Scanned pages: which pages are pictures of a page, how their recognised words
// become the document text, and what happens when recognition fails or is stopped.

import { PDFDocument, StandardFonts } from 'pdf-lib';
import { describe, expect, it, vi } from 'vitest';
import {
  NO_READABLE_TEXT,
  READING_CANCELLED,
  mark_scanned,
  page_kind,
  page_text,
  read_pdf_document,
  read_warning,
  recognised_page,
  recognition_languages,
  missing_recognition_languages,
  type RecognisedImage,
} from './index';
import { as_file } from './pdf_fixtures';
import type { ExtractedQuote } from './types';

// A grey 2 × 2 pixel image, drawn at whatever size a page needs.
const GREY_PNG = Uint8Array.from(
  atob('iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAAAAABX3VL4AAAADklEQVR4nGNoaGBoaAAABgYCASzBUNcAAAAASUVORK5CYII='),
  (character) => character.charCodeAt(0),
);

type PageSpec = { text?: string[]; image?: { x: number; y: number; width: number; height: number } };

async function pdf_of(pages: PageSpec[]) {
  const document = await PDFDocument.create();
  const font = await document.embedFont(StandardFonts.Helvetica);
  const image = await document.embedPng(GREY_PNG);
  for (const spec of pages) {
    const page = document.addPage([595, 842]);
    if (spec.image) page.drawImage(image, spec.image);
    spec.text?.forEach((line, index) => page.drawText(line, { x: 50, y: 790 - index * 16, size: 10, font }));
  }
  return as_file(await document.save(), 'scan.pdf');
}

const WHOLE_PAGE = { x: 0, y: 0, width: 595, height: 842 };
const QUOTE_LINES = [
  'Beta GmbH    QUOTATION',
  'Supplier: Beta GmbH',
  'Quote number: B-200',
  'Currency: EUR',
  'Unit price: EUR 2.40 / pcs',
  'Requested quantity: 500 pcs',
  'Freight: EUR 50.00',
  'Total / landed offer: EUR 1,250.00',
];

/** What the core answers for a page image of these lines at 300 dpi. */
function recognised_lines(lines: readonly string[]): RecognisedImage {
  const words = lines.flatMap((line, row) =>
    line
      .split(/\s+/u)
      .filter(Boolean)
      .map((text, column, all) => ({
        text,
        left: 200 + column * 180,
        top: 200 + row * 66,
        width: 160,
        height: 40,
        baseline: 232 + row * 66,
        confidence: 91,
        lineEnd: column === all.length - 1,
      })),
  );
  return { width: 2480, height: 3508, words };
}

describe('page_kind', () => {
  it.each([
    ['a full text layer, whatever lies behind it', 900, 1, 'text'],
    ['a text layer without images', 60, 0, 'text'],
    ['a page image with no text', 0, 1, 'image'],
    ['a page image with a few stray characters', 12, 0.8, 'image'],
    ['a page image with a stamped line of text', 60, 0.9, 'mixed'],
    ['an empty page', 0, 0, 'blank'],
    ['a logo alone', 0, 0.05, 'blank'],
  ] as const)('%s is %s', (_what, characters, coverage, kind) => {
    expect(page_kind(characters, coverage)).toBe(kind);
  });
});

describe('read_pdf_document with recognition', () => {
  it('recognises exactly the image and mixed pages, through pdf.js drawing operations', async () => {
    const file = await pdf_of([
      { text: QUOTE_LINES.concat(QUOTE_LINES, QUOTE_LINES), image: { x: 40, y: 760, width: 80, height: 40 } },
      { image: WHOLE_PAGE },
      { image: { x: 20, y: 20, width: 555, height: 800 }, text: ['Page 3 / signed copy'] },
      {},
    ]);
    const recognise = vi.fn(async (_page: unknown, _number: number) => recognised_lines(QUOTE_LINES));
    const document = await read_pdf_document(file, { recognise });
    expect(recognise.mock.calls.map(([, number]) => number)).toEqual([2, 3]);
    expect(document.recognisedPages).toEqual([2, 3]);
    expect(document.unreadPages).toEqual([]);
    expect(document.pages.map((page) => page.items.length > 0)).toEqual([true, true, true, false]);
  });

  it('places recognised words in points and assembles their text as any page', async () => {
    const file = await pdf_of([{ image: WHOLE_PAGE }]);
    const document = await read_pdf_document(file, { recognise: async () => recognised_lines(QUOTE_LINES) });
    const [page] = document.pages;
    expect(document.text).toBe(`${QUOTE_LINES.map((line) => line.split(/\s+/u).join(' ')).join('\n')}\n\n`);
    expect(document.text).toBe(page_text(page!.items));
    const first = page!.items[0]!;
    expect(first.x).toBeCloseTo(200 * (595 / 2480));
    expect(first.y).toBeCloseTo(232 * (595 / 2480));
    expect(first.fontSize).toBeCloseTo(40 * (595 / 2480));
    expect(first.fontName).toBe('');
  });

  it('keeps the other pages and names a page that cannot be recognised', async () => {
    const file = await pdf_of([{ image: WHOLE_PAGE }, { image: WHOLE_PAGE }, { image: WHOLE_PAGE }]);
    const recognise = vi.fn(async (_page: unknown, number: number) => {
      if (number === 2) throw 'error.recognitionFailed';
      return recognised_lines(QUOTE_LINES);
    });
    const document = await read_pdf_document(file, { recognise });
    expect(document.recognisedPages).toEqual([1, 3]);
    expect(document.unreadPages).toEqual([2]);
    expect(document.pages[1]!.items).toEqual([]);
    expect(document.text.match(/Quote number: B-200/gu)).toHaveLength(2);
  });

  it('reads the later pages in the language the first one settled, also past a page that failed', async () => {
    const file = await pdf_of([{ image: WHOLE_PAGE }, { image: WHOLE_PAGE }, { image: WHOLE_PAGE }]);
    const asked: (string | undefined)[] = [];
    await read_pdf_document(file, {
      recognise: async (_page, number, language) => {
        asked.push(language);
        if (number === 1) throw 'error.recognitionFailed';
        return { ...recognised_lines(QUOTE_LINES), language: number === 2 ? 'pol' : 'deu' };
      },
    });
    expect(asked).toEqual([undefined, undefined, 'pol']);
  });

  it('takes an answer of the wrong shape as a page it could not read', async () => {
    const file = await pdf_of([{ image: WHOLE_PAGE }, { text: QUOTE_LINES }]);
    const document = await read_pdf_document(file, {
      recognise: async () => ({ width: 10, words: [{ text: 7 }] }) as unknown as RecognisedImage,
    });
    expect(document.unreadPages).toEqual([1]);
  });

  it('refuses a scan with the old message when recognition is missing or not given', async () => {
    const file = await pdf_of([{ image: WHOLE_PAGE }]);
    await expect(read_pdf_document(file)).rejects.toThrow(NO_READABLE_TEXT);
    await expect(
      read_pdf_document(file, {
        recognise: async () => {
          throw 'error.recognitionMissing';
        },
      }),
    ).rejects.toThrow(NO_READABLE_TEXT);
  });

  it('reports each page with the time so far and stops between pages when cancelled', async () => {
    const file = await pdf_of([{ image: WHOLE_PAGE }, { image: WHOLE_PAGE }, { image: WHOLE_PAGE }]);
    const seen: string[] = [];
    let clock = 1000;
    let stop = false;
    const reading = read_pdf_document(file, {
      now: () => clock,
      onPage: ({ page, pages, startedAt }) => seen.push(`${page}/${pages} from ${startedAt}`),
      recognise: async (_page, number) => {
        clock += 2500;
        if (number === 2) stop = true;
        return recognised_lines(QUOTE_LINES);
      },
      cancelled: () => stop,
    });
    await expect(reading).rejects.toThrow(READING_CANCELLED);
    expect(seen).toEqual(['1/3 from 1000', '2/3 from 1000']);
  });
});

describe('recognised_page', () => {
  it('puts a space run in a column gap, as a text layer has one, and none between words', () => {
    const word = { top: 100, height: 40, baseline: 132, confidence: 90 };
    const image: RecognisedImage = {
      width: 2480,
      height: 3508,
      words: [
        { ...word, text: 'Beta', left: 200, width: 120, lineEnd: false },
        { ...word, text: 'GmbH', left: 335, width: 140, lineEnd: false },
        { ...word, text: 'QUOTATION', left: 600, width: 300, lineEnd: true },
        { ...word, text: 'Supplier:', left: 200, width: 200, baseline: 200, lineEnd: false },
        { ...word, text: 'Beta', left: 420, width: 120, baseline: 200, lineEnd: true },
      ],
    };
    const page = recognised_page(image, 1, 595, 842);
    expect(page_text(page.items)).toBe('Beta GmbH   QUOTATION\nSupplier: Beta\n\n');
    const gap = page.items[2]!;
    expect(gap.x).toBeCloseTo(475 * (595 / 2480));
    expect(gap.width).toBeCloseTo(125 * (595 / 2480));
  });

  it('ends the last line and leaves out empty words', () => {
    const image = recognised_lines(['Total EUR 1,250.00']);
    image.words.at(-1)!.lineEnd = false;
    image.words.push({ ...image.words[0]!, text: ' ' });
    const page = recognised_page(image, 4, 595, 842);
    expect(page.number).toBe(4);
    expect(page.items.map((item) => item.text)).toEqual(['Total', 'EUR', '1,250.00']);
    expect(page.items.at(-1)!.endsLine).toBe(true);
  });
});

describe('recognition_languages', () => {
  const all = ['ces', 'deu', 'eng', 'fra', 'ita', 'nld', 'pol', 'slk', 'spa'];
  it.each([
    ['en', all, ['eng', 'ces', 'slk', 'deu', 'ita', 'spa', 'fra', 'nld', 'pol']],
    ['de', all, ['deu', 'eng', 'ces', 'slk', 'ita', 'spa', 'fra', 'nld', 'pol']],
    ['cs', ['eng', 'pol', 'ces'], ['ces', 'eng', 'pol']],
    ['sk', ['deu', 'pol'], ['deu', 'pol']],
    ['es', [], []],
  ])('in %s with %j installed reads with %j', (language, installed, order) => {
    expect(recognition_languages(language, installed)).toEqual(order);
  });

  it("puts the document's language first once it is known, then English and the interface language", () => {
    expect(recognition_languages('de', all, 'pol')).toEqual([
      'pol',
      'eng',
      'deu',
      'ces',
      'slk',
      'ita',
      'spa',
      'fra',
      'nld',
    ]);
    expect(recognition_languages('de', ['deu', 'eng'], 'pol')).toEqual(['eng', 'deu']);
  });

  it('names the missing language data, the interface language first', () => {
    expect(missing_recognition_languages('it', ['eng', 'deu'])).toEqual([
      'ita',
      'ces',
      'slk',
      'spa',
      'fra',
      'nld',
      'pol',
    ]);
    expect(missing_recognition_languages('en', all)).toEqual([]);
  });
});

describe('mark_scanned', () => {
  const quote = {
    supplier: 'Beta GmbH',
    quote_number: 'B-200',
    currency: 'EUR',
    item: null,
    quantity: 500,
    unit_price: 2.4,
    total_price: 1250,
    shipping: 50,
    other_costs: null,
    minimum_order_quantity: null,
    lead_time: null,
    payment_terms: null,
    validity: null,
    filename: 'scan.pdf',
    source: '',
    evidence: {},
    warnings: ['review.quantityUnspecified'],
    calculated_subtotal: 1200,
    quantity_unit: 'pcs',
    technical_details: null,
  } satisfies ExtractedQuote;

  it('marks every value read for review, and only the values', () => {
    const marked = mark_scanned(quote, [1], [2]);
    expect(marked.scanned).toBe(true);
    const flags = marked.warnings.map(read_warning);
    expect(flags[0]).toEqual({ code: 'review.quantityUnspecified' });
    expect(flags).toContainEqual({ code: 'review.pageUnread', page: 2 });
    const recognised = flags.filter((flag) => flag?.code === 'review.recognised').map((flag) => flag?.field);
    expect(recognised).toEqual([
      'supplier',
      'quote_number',
      'currency',
      'quantity',
      'unit_price',
      'total_price',
      'shipping',
    ]);
  });

  it('leaves a quote read from its text layer as it is', () => {
    expect(mark_scanned(quote, [], [])).toBe(quote);
    expect(mark_scanned(quote, [], [3]).scanned).toBeUndefined();
  });
});
