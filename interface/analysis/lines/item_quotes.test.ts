// The line comparison of three fastener quotes as the reader reads them from their PDFs.
import { describe, expect, it } from 'vitest';
import { ITEM_QUOTES, itemQuoteLines, quotePdfFile } from '../../../tests/e2e/harness/quote-pdf.mjs';
import { read_pdf_document, read_quote_without_model } from '../../intake';
import { make_options } from '../quote_fixture';
import type { ComparisonQuote } from '../types';
import { compare_lines } from './line_comparison';
import { all_offer_lines, line_pairs, unpaired } from './index';

async function read_quotes(): Promise<ComparisonQuote[]> {
  return Promise.all(
    ITEM_QUOTES.map(async (quote) => {
      const file = await quotePdfFile(itemQuoteLines(quote), `${quote.number}.pdf`);
      const { text, pages } = await read_pdf_document(file);
      return read_quote_without_model(text, file.name, pages);
    }),
  );
}

describe('three fastener quotes read from their PDFs', async () => {
  const quotes = await read_quotes();
  const options = make_options({ currency: 'EUR', rates: { CZK: 0.04 } });
  const comparison = compare_lines({ quotes, options });

  it('pairs the bolt by its part number, the rest by description', () => {
    expect(comparison?.items.map((item) => item.lines.map((line) => line?.line ?? null))).toEqual([
      [0, 0, 0],
      [1, 1, 1],
      [2, 2, 2],
      [3, null, null],
      [4, null, 3],
      [null, 3, null],
      [null, null, 4],
    ]);
  });

  it('totals the common scope and the split award as computed by hand', () => {
    expect(comparison?.common).toEqual([0, 1, 2]);
    expect(comparison?.offers.map((offer) => offer.scopeGoods)).toEqual([350, 320, 340]);
    expect(comparison?.items.slice(0, 3).map((item) => item.lines.findIndex((line) => line?.cheapest))).toEqual([
      1, 2, 1,
    ]);
    expect(comparison?.split).toMatchObject({
      goods: 290,
      shipping: 65,
      total: 355,
      best: { index: 1, total: 360 },
      difference: 5,
    });
  });

  it('keeps the common scope when the purchaser unpairs a wrong pairing outside it', () => {
    const pairs = unpaired(line_pairs(options, all_offer_lines({ quotes, options })), 4, 2);
    const changed = compare_lines({ quotes, options: { ...options, linePairs: pairs } });
    expect(changed?.items.map((item) => item.lines.map((line) => line?.line ?? null)).slice(4)).toEqual([
      [4, null, null],
      [null, 3, null],
      [null, null, 4],
      [null, null, 3],
    ]);
    expect(changed?.split?.total).toBe(355);
  });
});
