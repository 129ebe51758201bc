// The import from PDF bytes to a ranked comparison, with the real reader, verifier
// and analysis; only the model step is a stand-in.
import { describe, expect, it } from 'vitest';
import { create_comparison, evaluate } from '../../analysis';
import { read_pdf_document, read_quote_without_model, read_quote_with_model, type FileLike } from '../../intake';
import { run_import, type ImportSteps } from './import-run';
import {
  labelledAnswer,
  quotePdfFile,
  THREE_SUPPLIERS,
  UNVERIFIABLE_LETTER,
} from '../../../tests/e2e/harness/quote-pdf.mjs';

function steps(extract: ImportSteps['extract']): ImportSteps {
  return {
    readDocument: (file: FileLike) => read_pdf_document(file),
    extract,
    verify: read_quote_with_model,
    readWithoutModel: read_quote_without_model,
    onProgress: () => {},
  };
}

const today = '2026-06-01';

describe('import to a ranked comparison', () => {
  it('ranks three quotes by landed cost', async () => {
    const files = await Promise.all(
      THREE_SUPPLIERS.map((quote, index) => quotePdfFile(quote, `quote-${index + 1}.pdf`)),
    );
    const outcome = await run_import(
      files,
      steps(async (text) => labelledAnswer(text)),
    );
    expect(outcome.errors).toEqual([]);
    expect(outcome.quotes.map((quote) => quote.supplier)).toEqual(['Alpha s.r.o.', 'Beta GmbH', 'Gamma Ltd']);
    const document = create_comparison({
      quotes: outcome.quotes,
      defaults: { currency: 'EUR', rates: {} },
      title: 'Quote comparison',
      now: new Date(),
    });
    expect(document.options).toMatchObject({ quantity: 500, unit: 'pcs', currency: 'EUR' });
    const evaluation = evaluate(document.quotes, document.options, today);
    if (!evaluation.ok) throw new Error(evaluation.error);
    expect(evaluation.analysis.offers.map((offer) => offer.landed)).toEqual([1050, 1250, 1150]);
    expect(evaluation.analysis.eligible).toEqual([0, 2, 1]);
    expect(evaluation.analysis.best).toEqual([0]);
  });

  it('keeps what the document text yields when the model step fails', async () => {
    const file = await quotePdfFile(THREE_SUPPLIERS[0], 'alpha.pdf');
    const other = await quotePdfFile(THREE_SUPPLIERS[1], 'beta.pdf');
    const outcome = await run_import(
      [file, other],
      steps(() => Promise.reject('error.engineResponse')),
    );
    expect(outcome.errors).toEqual([]);
    const [alpha] = outcome.quotes;
    expect(alpha.processingIssue).toBe('error.engineResponse');
    // Without the model, the reader still reads the labelled lines, the header and the quote number.
    expect(alpha).toMatchObject({
      supplier: 'Alpha s.r.o.',
      unit_price: 2,
      shipping: 50,
      lead_time: '10 working days after order confirmation',
      quote_number: 'A-100',
    });
  });

  // Readable text becomes an offer even when nothing in it verifies; only a file that
  // cannot be read at all is left out, named with its reason.
  it.each([
    { case: 'no model is set up', extract: () => Promise.reject('error.engineNotSetUp') },
    { case: 'the model answers', extract: async (text: string) => labelledAnswer(text) },
  ])(
    'keeps an unverifiable letter as an empty offer when $case, and leaves out a file that is no PDF',
    async ({ extract }) => {
      const files = [
        await quotePdfFile(THREE_SUPPLIERS[0], 'alpha.pdf'),
        await quotePdfFile(UNVERIFIABLE_LETTER, 'letter.pdf'),
        { name: 'notes.pdf', size: 9, arrayBuffer: async () => new TextEncoder().encode('not a PDF').buffer },
      ];
      const outcome = await run_import(files, steps(extract));
      expect(outcome.errors).toEqual([{ file: 'notes.pdf', key: 'intake.invalidStructure' }]);
      expect(outcome.quotes.map((quote) => quote.filename)).toEqual(['alpha.pdf', 'letter.pdf']);
      const letter = outcome.quotes[1];
      expect(letter).toMatchObject({ supplier: null, total_price: null, currency: null, evidence: {} });
      expect(letter.warnings).toEqual(['review.nothingRead']);
      expect(letter.source).toContain('Thank you for your enquiry');
      // The comparison goes on with the empty offer beside the read one.
      const document = create_comparison({
        quotes: outcome.quotes,
        defaults: { currency: 'EUR', rates: {} },
        title: 'Quote comparison',
        now: new Date(),
      });
      const evaluation = evaluate(document.quotes, document.options, today);
      if (!evaluation.ok) throw new Error(evaluation.error);
      expect(evaluation.analysis.offers).toHaveLength(2);
      expect(evaluation.analysis.eligible).toEqual([0]);
    },
  );
});
