import { describe, expect, it, vi } from 'vitest';
import {
  FILE_TOO_LARGE,
  INVALID_STRUCTURE,
  NO_READABLE_TEXT,
  PASSWORD_PROTECTED,
  TOO_MANY_PAGES,
  page_text,
  read_pdf_document,
  read_pdf_text,
} from './index';
import { PDFDocument, StandardFonts } from 'pdf-lib';
import { as_file, build_pdf, password_protected_pdf, padded_pdf, pdf_file } from './pdf_fixtures';

const LIMIT = 15_728_640;

/** About 25,000 characters in 250 lines. */
const long_page = Array.from({ length: 250 }, (_, line) => `Line ${String(line).padStart(3, '0')} `.padEnd(100, 'x'));

describe('read_pdf_text: file size', () => {
  it('reads a file of exactly 15,728,640 bytes', async () => {
    const bytes = await padded_pdf(await build_pdf([['Quotation for steel sheets, delivery in 14 days']]), LIMIT);
    expect(bytes.byteLength).toBe(LIMIT);
    await expect(read_pdf_text(as_file(bytes))).resolves.toBe('Quotation for steel sheets, delivery in 14 days \n');
  });

  it('refuses one byte more without reading it', async () => {
    const array_buffer = vi.fn(async () => new ArrayBuffer(0));
    await expect(read_pdf_text({ name: 'big.pdf', size: LIMIT + 1, arrayBuffer: array_buffer })).rejects.toThrow(
      FILE_TOO_LARGE,
    );
    expect(array_buffer).not.toHaveBeenCalled();
  });
});

describe('read_pdf_text: pages and text length', () => {
  it('reads 30 pages in order, each ending with a line break', async () => {
    const pages = Array.from({ length: 30 }, (_, page) => [`Page ${page + 1} of the quotation`]);
    const text = await read_pdf_text(await pdf_file(pages));
    expect(text).toBe(pages.map(([line]) => `${line} \n`).join(''));
  });

  it('refuses 31 pages before reading any text', async () => {
    // The first page alone is too long: the page count must win.
    const pages = [long_page, ...Array.from({ length: 30 }, () => ['Quotation page'])];
    await expect(read_pdf_text(await pdf_file(pages))).rejects.toThrow(TOO_MANY_PAGES);
  });

  it('reads a long document whole, however much text its pages hold', async () => {
    const pages = [long_page, long_page.slice(0, 150), ['Total EUR 1,250.00']];
    const text = await read_pdf_text(await pdf_file(pages));
    expect(text.length).toBeGreaterThan(40_000);
    expect(text.endsWith('Total EUR 1,250.00 \n')).toBe(true);
  });
});

describe('read_pdf_text: readable text', () => {
  it.each([
    ['19 characters', ['abcdefghijklmnopqrs'], false],
    ['20 characters', ['abcdefghijklmnopqrst'], true],
    ['no text layer', [], false],
  ])('%s', async (_case, lines, readable) => {
    const reading = read_pdf_text(await pdf_file([lines, []]));
    if (readable) await expect(reading).resolves.toBe(`${lines[0]} \n\n`);
    else await expect(reading).rejects.toThrow(NO_READABLE_TEXT);
  });

  it('ends a line with a line break and keeps a column gap as spaces', async () => {
    const document = await build_pdf([]);
    const page = document.addPage([600, 800]);
    page.drawText('Unit price', { x: 50, y: 700, size: 12 });
    page.drawText('EUR 2.40', { x: 400, y: 700, size: 12 });
    page.drawText('Delivery 14 days', { x: 50, y: 680, size: 12 });
    const text = await read_pdf_text(as_file(await document.save()));
    expect(text).toMatch(/^Unit price {2,}EUR 2\.40\nDelivery 14 days \n$/);
  });
});

describe('read_pdf_text: documents that cannot be read', () => {
  it('refuses a password-protected document', async () => {
    await expect(read_pdf_text(as_file(await password_protected_pdf()))).rejects.toThrow(PASSWORD_PROTECTED);
  });

  it('refuses bytes that are no PDF with its own key, not the library message', async () => {
    const bytes = new TextEncoder().encode('Quotation 17: EUR 2.40 per kg, thank you.');
    const reading = read_pdf_text(as_file(bytes));
    await expect(reading).rejects.toThrow(INVALID_STRUCTURE);
    await expect(reading).rejects.toBeInstanceOf(Error);
  });
});

describe('read_pdf_document: text by position', () => {
  it('places each run from the top-left corner, in points, beside the same document text', async () => {
    const document = await PDFDocument.create();
    const font = await document.embedFont(StandardFonts.Helvetica);
    const page = document.addPage([600, 800]);
    page.drawText('Quotation Q-7', { x: 40, y: 760, size: 12, font });
    page.drawText('Total EUR 1,250.00', { x: 380, y: 100, size: 10, font });
    const read = await read_pdf_document(as_file(await document.save()));
    expect(read.text).toBe(await read_pdf_text(as_file(await document.save())));
    expect(read.text).toBe(page_text(read.pages[0].items));
    expect(read.pages).toHaveLength(1);
    expect(read.pages[0]).toMatchObject({ number: 1, width: 600, height: 800 });
    // pdf.js adds empty runs that only end a line.
    const [heading, total] = read.pages[0].items.filter((item) => item.text !== '');
    expect(heading).toMatchObject({ text: 'Quotation Q-7', fontSize: 12 });
    expect(heading.x).toBeCloseTo(40);
    expect(heading.y).toBeCloseTo(40);
    expect(heading.fontName).not.toBe('');
    expect(total).toMatchObject({ text: 'Total EUR 1,250.00', fontSize: 10 });
    expect(total.x).toBeCloseTo(380);
    expect(total.y).toBeCloseTo(700);
    // pdf.js measures with its own metrics for the standard fonts: within a couple of points.
    expect(Math.abs(total.width - font.widthOfTextAtSize('Total EUR 1,250.00', 10))).toBeLessThan(2);
  });
});
