import { describe, expect, it } from 'vitest';
import { read_pdf_document, read_quote_without_model } from '../index';
import { pdf_file } from '../pdf_fixtures';
import type { PositionedPage } from '../positioned_text';
import { MODEL_CHARACTERS, model_text } from './model_text';

// A tender of 25 pages: the terms on the first, 23 pages of priced lines, the totals on the last.
const FIRST_PAGE = [
  'Hartmann Stahlbau GmbH',
  'Industriestrasse 12, 80331 Muenchen',
  'QUOTATION',
  'Quotation no.: Q-2026-0417',
  'Date: 2026-03-02',
  'Payment terms: 30 days net',
  'Delivery: 6 weeks after order',
  'All prices in EUR',
];
const LINE_PAGES = Array.from({ length: 23 }, (_, page) =>
  Array.from({ length: 40 }, (_, row) => {
    const position = page * 40 + row + 1;
    return `${position}  Steel beam HEA ${100 + (position % 9) * 20} S355, 6 m, hot-dip galvanised  1 pcs  10.00  10.00`;
  }),
);
const TOTALS_PAGE = ['Net total  EUR 9,200.00', 'VAT 19 %  EUR 1,748.00', 'Total  EUR 10,948.00', 'Thank you'];
const TENDER = [FIRST_PAGE, ...LINE_PAGES, TOTALS_PAGE];

/** A page of one run per line, as the model text reads it back. */
const page_of = (number: number, lines: readonly string[]): PositionedPage => ({
  number,
  width: 600,
  height: 800,
  items: lines.map((text, index) => ({
    text,
    x: 20,
    y: 20 + index * 12,
    width: text.length * 5,
    height: 10,
    fontSize: 10,
    fontName: 'f',
    endsLine: true,
  })),
});

describe('a long quote', () => {
  it('is read whole without the model: its supplier, number and total', async () => {
    const { text, pages } = await read_pdf_document(await pdf_file(TENDER));
    expect(pages).toHaveLength(25);
    expect(text.length).toBeGreaterThan(40_000);
    expect(read_quote_without_model(text, 'tender.pdf', pages)).toMatchObject({
      supplier: 'Hartmann Stahlbau GmbH',
      quote_number: 'Q-2026-0417',
      currency: 'EUR',
      total_price: 9200,
    });
  }, 60_000);

  it('sends the model its first page and its totals page within the limit', async () => {
    const { text, pages } = await read_pdf_document(await pdf_file(TENDER));
    const sent = model_text(text, pages);
    expect([...sent].length).toBeLessThanOrEqual(MODEL_CHARACTERS);
    expect(sent.startsWith('Hartmann Stahlbau GmbH')).toBe(true);
    expect(sent).toContain('Quotation no.: Q-2026-0417');
    expect(sent).toContain('Net total EUR 9,200.00');
    expect(sent).toContain('Total EUR 10,948.00');
    // The pages between fill the room left, in page order: the first line pages come before the totals.
    expect(sent).toContain('\n1 Steel beam');
    expect(sent.indexOf('\n1 Steel beam')).toBeLessThan(sent.indexOf('Net total'));
    expect(sent).not.toContain('\n920 Steel beam');
  }, 60_000);
});

describe('model_text', () => {
  it.each<[string, string[][], (sent: string) => void]>([
    [
      'a text within the limit is sent whole',
      [['Quotation Q-1'], ['Total EUR 10.00']],
      (sent) => {
        expect(sent).toBe('Quotation Q-1\nTotal EUR 10.00\n');
      },
    ],
    [
      'the totals page is found before the last page',
      [['First page'], ['x'.repeat(20_000)], ['Total EUR 10.00'], ['y'.repeat(20_000)], ['General terms']],
      (sent) => {
        expect(sent).toContain('First page');
        expect(sent).toContain('Total EUR 10.00');
        expect(sent.indexOf('First page')).toBeLessThan(sent.indexOf('x'));
        expect(sent.indexOf('x')).toBeLessThan(sent.indexOf('Total'));
        expect(sent).not.toContain('General terms');
      },
    ],
    [
      'a first page longer than the limit leaves room for the totals page',
      [['a'.repeat(30_000)], ['b'.repeat(5_000)], ['Total EUR 10.00']],
      (sent) => {
        expect(sent.startsWith('a')).toBe(true);
        expect(sent).toContain('Total EUR 10.00');
        expect(sent).not.toContain('b');
      },
    ],
    [
      'without a stated total the last page counts as the totals page',
      [['First page'], ['x'.repeat(30_000)], ['Closing page']],
      (sent) => {
        expect(sent.startsWith('First page')).toBe(true);
        expect(sent).toContain('Closing page');
        expect(sent.indexOf('x')).toBeLessThan(sent.indexOf('Closing page'));
      },
    ],
  ])('%s', (_case, lines, check) => {
    const pages = lines.map((page, index) => page_of(index + 1, page));
    const text = lines.map((page) => `${page.join('\n')}\n`).join('');
    const sent = model_text(text, pages);
    expect([...sent].length).toBeLessThanOrEqual(MODEL_CHARACTERS);
    check(sent);
  });
});
