// The synthetic quotes the reader is measured on: the same seed gives the same
// PDF, the truth is what the PDF prints, and the seeds cover every language and
// layout choice.
import { describe, expect, it } from 'vitest';
import { read_pdf_document } from './read_pdf_text';
import {
  formatAmount,
  generatedQuote,
  LANGUAGE_CODES,
  LAYOUT_CHOICES,
  labelWords,
  pdfFile,
  quotePlan,
  type NumberFormat,
} from '../../tests/e2e/harness/quote-generator.mjs';

const seeds = (count: number, first = 1) => Array.from({ length: count }, (_, index) => first + index);
const PLANS = seeds(400).map((seed) => quotePlan(seed));
const cents = (amount: number) => Math.round(amount * 100);

async function document_of(seed: number) {
  const quote = await generatedQuote(seed);
  return { quote, document: await read_pdf_document(pdfFile(quote.bytes, quote.name)) };
}

describe('generated quotes', () => {
  it('gives the same bytes and truth for a seed, and another quote for another seed', async () => {
    const [first, again, other] = await Promise.all([generatedQuote(7), generatedQuote(7), generatedQuote(8)]);
    expect(again.truth).toEqual(first.truth);
    expect(Buffer.from(again.bytes).equals(Buffer.from(first.bytes))).toBe(true);
    expect(other.truth).not.toEqual(first.truth);
  });

  it('prints amounts in each number format', () => {
    const cases: [NumberFormat, string][] = [
      ['dot-comma', '1.234.567,89'],
      ['comma-dot', '1,234,567.89'],
      ['space-comma', '1 234 567,89'],
      ['apostrophe-dot', "1'234'567.89"],
      ['typographic-apostrophe-dot', '1’234’567.89'],
    ];
    for (const [format, printed] of cases) expect(formatAmount(123456789, format)).toBe(printed);
    expect(formatAmount(5, 'dot-comma')).toBe('0,05');
    expect(formatAmount(100000, 'space-comma')).toBe('1 000,00');
  });

  it('keeps part of its label words out of development, and writes with them only when asked', () => {
    const held_out_plans = seeds(400).map((seed) => quotePlan(seed, 'held-out'));
    for (const code of LANGUAGE_CODES) {
      const development = labelWords(code);
      const held_out = labelWords(code, 'held-out');
      for (const [family, words] of Object.entries(development) as [keyof typeof development, string[]][]) {
        expect([code, family, words.length > 0]).toEqual([code, family, true]);
        // A family with words of each part shares none between them; one without stands in with its own.
        const shared = held_out[family].filter((word) => words.includes(word));
        expect([code, family, shared.length === 0 || shared.length === held_out[family].length]).toEqual([
          code,
          family,
          true,
        ]);
      }
    }
    // Same seed, same layout and values; only the words differ.
    expect(held_out_plans.map((plan) => plan.truth.printed)).toEqual(PLANS.map((plan) => plan.truth.printed));
    const held_only = new Set(
      LANGUAGE_CODES.flatMap((code) => {
        const [development, held_out] = [labelWords(code), labelWords(code, 'held-out')];
        return Object.values(held_out)
          .flat()
          .filter((word) => !Object.values(development).flat().includes(word));
      }),
    );
    const printed = (plans: typeof PLANS) =>
      plans.flatMap((plan) => plan.runs.map((run) => run.text.replace(/:$/u, '')));
    // Table headings may share a held-out word ("Montant HT"); the labels themselves print far more of them.
    const held_printed = (plans: typeof PLANS) => printed(plans).filter((text) => held_only.has(text)).length;
    expect(held_printed(held_out_plans)).toBeGreaterThan(3 * held_printed(PLANS));
    expect(() => quotePlan(1, 'everything' as 'held-out')).toThrow();
  });

  it('covers every language and every layout choice over a few hundred seeds', () => {
    expect(new Set(PLANS.map((plan) => plan.truth.language))).toEqual(new Set(LANGUAGE_CODES));
    for (const [choice, values] of Object.entries(LAYOUT_CHOICES) as [string, unknown[]][]) {
      const seen = new Set(PLANS.map((plan) => plan.truth.layout[choice as keyof typeof LAYOUT_CHOICES]));
      expect([choice, seen]).toEqual([choice, new Set(values)]);
    }
    const line_counts = new Set(PLANS.map((plan) => plan.truth.lines.length));
    expect(line_counts).toContain(1);
    expect(Math.max(...line_counts)).toBeGreaterThanOrEqual(5);
  });

  it('states lines that multiply out and add up to the total, and a customer other than the seller', () => {
    for (const { truth } of PLANS) {
      for (const line of truth.lines)
        expect(cents(line.amount)).toBe(Math.round(line.quantity * cents(line.unit_price)));
      const sum = truth.lines.reduce((total, line) => total + cents(line.amount), 0);
      if (!truth.net_total_printed) {
        expect(truth.net_total).toBeNull();
        expect(cents(truth.gross_total!)).toBe(sum);
      } else if (truth.layout.vatLines) {
        expect(cents(truth.net_total!)).toBe(sum);
        expect(cents(truth.gross_total!)).toBe(sum + cents(truth.vat_amount!));
      } else {
        expect(cents(truth.net_total!)).toBe(sum);
        expect(truth.gross_total).toBeNull();
      }
      if (truth.sections.length)
        expect(truth.sections.reduce((total, section) => total + cents(section.subtotal), 0)).toBe(sum);
      expect(truth.customer).not.toBe(truth.supplier);
      expect(truth.supplier.split(' ')[0]).not.toBe(truth.customer.split(' ')[0]);
    }
  });

  it('prints in its document text the supplier, customer, number, lines and totals the truth gives', async () => {
    // Two quotes in each language, read as an import reads them.
    for (const seed of seeds(LANGUAGE_CODES.length * 2)) {
      const { quote, document } = await document_of(seed);
      const { truth } = quote;
      const text = document.text.replace(/[ \t]+/g, ' ');
      const expected = [truth.supplier, truth.customer, truth.number];
      for (const total of [truth.printed.net_total, truth.printed.gross_total]) if (total) expected.push(total);
      for (const line of truth.lines) expected.push(line.item, line.unit);
      for (const value of expected) expect([quote.name, text]).toEqual([quote.name, expect.stringContaining(value)]);
      expect(document.pages).toHaveLength(truth.layout.pages);
    }
  });

  it('names the seller only in the footer when the letterhead carries no text', async () => {
    const seed = seeds(100).find((candidate) => PLANS[candidate - 1].truth.layout.letterhead === 'none')!;
    const { quote, document } = await document_of(seed);
    const page = document.pages[0];
    const naming = page.items.filter((item) => item.text.includes(quote.truth.supplier));
    expect(naming.length).toBeGreaterThan(0);
    for (const item of naming) expect(item.y).toBeGreaterThan(page.height - 80);
  });

  it('interleaves the lines of side-by-side blocks written row by row, and keeps them apart otherwise', async () => {
    const two_column = (stream_order: string) =>
      seeds(200).find((seed) => {
        const { layout } = PLANS[seed - 1].truth;
        return (
          layout.header === 'two-column' &&
          layout.letterhead !== 'none' &&
          layout.streamOrder === stream_order &&
          // Both names then stand in the second row of their blocks, under the labels.
          layout.sellerLabelled &&
          layout.customerLabelled
        );
      })!;
    for (const [stream_order, interleaved] of [
      ['rows', true],
      ['columns', false],
    ] as const) {
      const { quote, document } = await document_of(two_column(stream_order));
      const sharing = document.text
        .split('\n')
        .some((line) => line.includes(quote.truth.supplier) && line.includes(quote.truth.customer));
      expect([stream_order, sharing]).toEqual([stream_order, interleaved]);
    }
  });
});
