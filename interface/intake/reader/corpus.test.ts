// The reader over the real documents beside the repository (../shared/corpus, or
// the folder TENDRIX_CORPUS names), each read under a neutral file name: what it
// proposes is never a wrong value, and what verification keeps of it does not fall
// behind what it reads today. Skipped, with a note, where the documents are not there.
import { existsSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { currency_of_name, currency_of_sign } from '../currency';
import { read_one_number, read_pdf_document, read_quote_without_model } from '../index';
import type { PdfDocumentText } from '../positioned_text';
import { reader_answer } from './read_quote_without_model';

const corpus = resolve(
  fileURLToPath(new URL('../../../', import.meta.url)),
  process.env.TENDRIX_CORPUS ?? '../shared/corpus',
);
// The file name never decides a value: every document is read under this one.
const NEUTRAL_NAME = 'document.pdf';
const present = existsSync(join(corpus, 'truth.json'));
if (!present) console.warn(`Real-document tests skipped: no corpus at ${corpus}`);

interface Truth {
  supplier: string | null;
  /** Other printed forms of the issuer's name, read as right. */
  supplier_alternates?: string[];
  number: string | null;
  currency: string | null;
  net_total: number | null;
  gross_total: number | null;
}

const key = (value: string) =>
  value
    .normalize('NFKC')
    .replace(/\s+/g, ' ')
    .trim()
    .toLowerCase()
    .replace(/[.,;:]+$/, '');

const is_supplier = (expected: Truth, name: string) =>
  [expected.supplier, ...(expected.supplier_alternates ?? [])].some(
    (printed) => printed !== null && key(printed) === key(name),
  );

async function read_document(name: string): Promise<PdfDocumentText> {
  const bytes = new Uint8Array(readFileSync(join(corpus, name)));
  return read_pdf_document({ name, size: bytes.byteLength, arrayBuffer: async () => bytes.slice().buffer });
}

describe.skipIf(!present)('reader on real documents', () => {
  const truth: Record<string, Truth> = present ? JSON.parse(readFileSync(join(corpus, 'truth.json'), 'utf8')) : {};

  it('proposes no wrong supplier, number, currency or total', async () => {
    const wrong: string[] = [];
    for (const [name, expected] of Object.entries(truth)) {
      const { text, pages } = await read_document(name);
      const answer = reader_answer(text, NEUTRAL_NAME, pages);
      // A sign or a written-out name is proposed as printed and judged by the one currency it names ("$" names none).
      const proposed = answer.currency_code;
      const currency =
        proposed === null
          ? null
          : (currency_of_sign(proposed) ??
            currency_of_name(proposed) ??
            (/^[A-Z]{3}$/u.test(proposed) ? proposed : null));
      const total = answer.quoted_total_or_order_value;
      const checks: Array<[string, string | null, boolean]> = [
        ['supplier', answer.supplier_legal_name, is_supplier(expected, answer.supplier_legal_name ?? '')],
        [
          'number',
          answer.quote_number,
          expected.number !== null && key(answer.quote_number ?? '') === key(expected.number),
        ],
        ['currency', currency, currency === expected.currency],
        ['total', total, total !== null && read_one_number(total) === (expected.net_total ?? expected.gross_total)],
      ];
      for (const [field, value, right] of checks)
        if (value !== null && !right) wrong.push(`${name} ${field}: ${value}`);
    }
    expect(wrong).toEqual([]);
  }, 60_000);

  it('keeps after verification at least what it reads today', async () => {
    const right = { supplier: 0, number: 0, currency: 0, total: 0 };
    for (const [name, expected] of Object.entries(truth)) {
      const { text, pages } = await read_document(name);
      let quote;
      try {
        quote = read_quote_without_model(text, NEUTRAL_NAME, pages);
      } catch (error) {
        // Nothing verifiable is a reading that found nothing; any other failure is a fault.
        expect((error as Error).message).toBe('intake.noVerifiableFields');
        continue;
      }
      if (quote.currency !== null && quote.currency === expected.currency) right.currency += 1;
      if (quote.supplier !== null && is_supplier(expected, quote.supplier)) right.supplier += 1;
      if (quote.quote_number !== null && expected.number !== null && key(quote.quote_number) === key(expected.number))
        right.number += 1;
      if (quote.total_price !== null && quote.total_price === (expected.net_total ?? expected.gross_total))
        right.total += 1;
    }
    expect(right.supplier).toBeGreaterThanOrEqual(41);
    expect(right.number).toBeGreaterThanOrEqual(40);
    expect(right.currency).toBeGreaterThanOrEqual(44);
    expect(right.total).toBeGreaterThanOrEqual(46);
  }, 60_000);
});
