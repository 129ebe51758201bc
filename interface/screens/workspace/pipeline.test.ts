import { describe, expect, it, vi } from 'vitest';
import { run_pipeline, type PipelineSteps, type Stage } from './pipeline';
import { make_quote } from '../../analysis/quote_fixture';
import { file_of } from './test-quotes';
import { FIELD_NAMES } from '../../intake';

// The stand-in verifier keeps the model's supplier, and a document-text rule finds the price;
// the stand-in reader without the model finds the price alone.
function steps(
  extract: PipelineSteps['extract'],
  verify?: PipelineSteps['verify'],
  read_without_model?: PipelineSteps['readWithoutModel'],
): PipelineSteps {
  return {
    readDocument: async (file) => ({ text: new TextDecoder().decode(await file.arrayBuffer()), pages: [] }),
    extract,
    verify:
      verify ??
      ((answer, text, filename) => {
        const supplier = (answer as { supplier_legal_name?: string }).supplier_legal_name ?? null;
        return make_quote({ filename, source: text, supplier, unit_price: 2.4 });
      }),
    readWithoutModel:
      read_without_model ?? ((text, filename) => make_quote({ filename, source: text, unit_price: 2.4 })),
  };
}

describe('runPipeline', () => {
  it('goes through the three stages and returns the verified quote', async () => {
    const stages: Stage[] = [];
    const quote = await run_pipeline(
      file_of('a.pdf', 'Unit price: EUR 2.40 / kg'),
      steps(async () => ({ supplier_legal_name: 'Acme' })),
      (stage) => stages.push(stage),
    );
    expect(stages).toEqual(['Reading PDF', 'Processing quote', 'Validating']);
    expect(quote).toMatchObject({ supplier: 'Acme', unit_price: 2.4, filename: 'a.pdf' });
    expect(quote.processingIssue).toBeUndefined();
  });

  it('sends the model at most its share of a long text and verifies the answer against all of it', async () => {
    const long_text = `Quotation Q-1\n${'x'.repeat(30_000)}\nTotal EUR 10.00\n`;
    const extract = vi.fn(async (_text: string) => ({ supplier_legal_name: 'Acme' }));
    const verify = vi.fn((_answer: unknown, text: string, filename: string) => make_quote({ filename, source: text }));
    await run_pipeline(file_of('long.pdf', long_text), steps(extract, verify));
    const sent = extract.mock.calls[0]![0];
    expect([...sent].length).toBe(24_000);
    expect(sent.startsWith('Quotation Q-1')).toBe(true);
    expect(verify.mock.calls[0]![1]).toBe(long_text);
  });

  it.each([
    { case: 'a core error key', failure: 'error.engineTimeout', issue: 'error.engineTimeout' },
    { case: 'the core text-length refusal', failure: 'error.textLength', issue: 'error.textLength' },
    {
      case: 'an own error, kept by its key',
      failure: new Error('intake.invalidAnswer'),
      issue: 'intake.invalidAnswer',
    },
  ])('falls back to the document text on $case', async ({ failure, issue }) => {
    const quote = await run_pipeline(
      file_of('a.pdf', 'text'),
      steps(() => Promise.reject(failure)),
    );
    expect(quote).toMatchObject({ supplier: null, unit_price: 2.4, processingIssue: issue });
  });

  it('falls back to the reader without the model when verifying the model answer fails', async () => {
    const verify = vi.fn(() => {
      throw new Error('intake.invalidResult');
    });
    const read_without_model = vi.fn((text: string, filename: string) => make_quote({ filename, source: text }));
    const quote = await run_pipeline(
      file_of('a.pdf', 'text'),
      steps(async () => 'garbage', verify, read_without_model),
    );
    expect(verify).toHaveBeenCalledTimes(1);
    expect(read_without_model).toHaveBeenCalledWith('text', 'a.pdf', []);
    expect(quote.processingIssue).toBe('intake.invalidResult');
  });

  it("ends the file on the core's sign-in failure, with no fall-back", async () => {
    const verify = vi.fn(() => make_quote({ filename: 'a.pdf' }));
    await expect(
      run_pipeline(
        file_of('a.pdf', 'text'),
        steps(() => Promise.reject('error.loginRequired'), verify),
      ),
    ).rejects.toBe('error.loginRequired');
    expect(verify).not.toHaveBeenCalled();
  });

  // Only the core's exact key means the session ended; words that merely look like it do not.
  // A failure that is no message key is kept as the unexpected failure, never as its own words.
  it.each([
    { failure: 'Session expired', kept: 'error.unexpected' },
    { failure: 'UNAUTHORIZED', kept: 'error.unexpected' },
    { failure: 'auth.failed', kept: 'auth.failed' },
    { failure: 'error.login', kept: 'error.login' },
    { failure: 'Error: error.loginRequired', kept: 'error.unexpected' },
    { failure: 'error.loginRequired ', kept: 'error.unexpected' },
  ])('falls back on $failure like on any other model failure', async ({ failure, kept }) => {
    const quote = await run_pipeline(
      file_of('a.pdf', 'text'),
      steps(() => Promise.reject(failure)),
    );
    expect(quote.processingIssue).toBe(kept);
  });

  // A document with text in which nothing verifies is kept as an empty offer; the model's
  // own failure stays its processing issue, never the offer's note.
  it.each([
    {
      case: 'the model is not set up',
      extract: () => Promise.reject('error.engineNotSetUp'),
      issue: 'error.engineNotSetUp',
    },
    {
      case: 'the model answered nothing that verifies',
      extract: async () => ({ supplier_legal_name: 'Invented Ltd' }),
      issue: 'intake.noVerifiableFields',
    },
  ])('keeps an empty offer to fill in when $case and the reader finds nothing either', async ({ extract, issue }) => {
    const nothing = () => {
      throw new Error('intake.noVerifiableFields');
    };
    const quote = await run_pipeline(
      file_of('blank.pdf', 'Thank you for your enquiry'),
      steps(extract, nothing, nothing),
    );
    expect(FIELD_NAMES.filter((field) => quote[field] !== null)).toEqual([]);
    expect(quote).toMatchObject({
      filename: 'blank.pdf',
      source: 'Thank you for your enquiry',
      evidence: {},
      warnings: ['review.nothingRead'],
      processingIssue: issue,
    });
  });

  it('ends the file with the first error when the reader without the model fails for another reason', async () => {
    const read_without_model = () => {
      throw new Error('intake.invalidResult');
    };
    await expect(
      run_pipeline(
        file_of('a.pdf', 'text'),
        steps(() => Promise.reject('error.engineStart'), undefined, read_without_model),
      ),
    ).rejects.toBe('error.engineStart');
  });

  it('ends the file when the PDF cannot be read, without asking the model', async () => {
    const extract = vi.fn();
    const failing: PipelineSteps = {
      ...steps(extract),
      readDocument: () => Promise.reject(new Error('intake.fileTooLarge')),
    };
    await expect(run_pipeline(file_of('a.pdf', ''), failing)).rejects.toThrow('intake.fileTooLarge');
    expect(extract).not.toHaveBeenCalled();
  });
});

describe('runPipeline on a scanned document', () => {
  const scanned_steps = (extract: PipelineSteps['extract']): PipelineSteps => ({
    ...steps(extract),
    readDocument: async (file) => ({
      text: new TextDecoder().decode(await file.arrayBuffer()),
      pages: [],
      recognisedPages: [1, 3],
      unreadPages: [2],
    }),
  });
  const flagged = (warnings: string[]) => warnings.filter((warning) => warning.startsWith('review.recognised:'));

  it.each([
    ['the model read it', async () => ({ supplier_legal_name: 'Acme' }), ['supplier', 'unit_price']],
    ['only the document-text rules read it', () => Promise.reject('error.engineMissing'), ['unit_price']],
  ])('marks every value for review when %s, and names the unread page', async (_case, extract, fields) => {
    const quote = await run_pipeline(file_of('scan.pdf', 'Unit price: EUR 2.40 / kg'), scanned_steps(extract));
    expect(quote.scanned).toBe(true);
    expect(FIELD_NAMES.filter((field) => quote[field] !== null)).toEqual(fields);
    expect(flagged(quote.warnings)).toEqual(fields.map((field) => `review.recognised:${field}`));
    expect(quote.warnings).toContain('review.pageUnread:2');
  });

  it('hands the recognition hooks to the reader and lets a cancel through without a fall-back', async () => {
    const recognition = { recognise: vi.fn(), cancelled: () => true };
    const read_document = vi.fn(async () => Promise.reject(new Error('import.cancelled')));
    const read_without_model = vi.fn();
    await expect(
      run_pipeline(
        file_of('scan.pdf', ''),
        { ...steps(vi.fn()), readDocument: read_document, readWithoutModel: read_without_model },
        undefined,
        recognition,
      ),
    ).rejects.toThrow('import.cancelled');
    expect(read_document).toHaveBeenCalledWith(expect.objectContaining({ name: 'scan.pdf' }), recognition);
    expect(read_without_model).not.toHaveBeenCalled();
  });
});
