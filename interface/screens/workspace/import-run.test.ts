import { describe, expect, it, vi } from 'vitest';
import { run_import, sha256_hex, type ImportSteps, type ProgressRecord } from './import-run';
import { make_quote } from '../../analysis/quote_fixture';
import { file_of } from './test-quotes';

function steps(overrides: Partial<ImportSteps> = {}) {
  const progress: ProgressRecord[] = [];
  const all: ImportSteps = {
    readDocument: async (file) => ({ text: new TextDecoder().decode(await file.arrayBuffer()), pages: [] }),
    extract: async (text) => ({ supplier_legal_name: text }),
    verify: (answer, text, filename) =>
      make_quote({
        filename,
        source: text,
        supplier: (answer as { supplier_legal_name?: string }).supplier_legal_name ?? null,
      }),
    readWithoutModel: (text, filename) => make_quote({ filename, source: text }),
    onProgress: (record) => progress.push(record),
    ...overrides,
  };
  return { all, progress };
}

describe('runImport', () => {
  it('processes byte-identical files once and names the later ones on the quote', async () => {
    const extract = vi.fn(async (text: string) => ({ supplier_legal_name: text }));
    const { all, progress } = steps({ extract });
    const outcome = await run_import(
      [
        file_of('a.pdf', 'Acme quote'),
        file_of('copy of a.pdf', 'Acme quote'),
        file_of('b.pdf', 'Beta quote'),
        file_of('a again.pdf', 'Acme quote'),
      ],
      all,
    );
    expect(extract).toHaveBeenCalledTimes(2);
    expect(outcome.quotes.map((quote) => quote.filename)).toEqual(['a.pdf', 'b.pdf']);
    expect(outcome.quotes[0].duplicateFiles).toEqual(['copy of a.pdf', 'a again.pdf']);
    expect(outcome.quotes[1].duplicateFiles).toBeUndefined();
    expect(outcome.errors).toEqual([]);
    expect(progress.at(-1)).toMatchObject({ finished: 4, failed: [] });
  });

  it('goes on after a failed file and reports the file with its message key', async () => {
    const { all, progress } = steps({
      readDocument: async (file) => {
        if (file.name === 'scan.pdf') throw new Error('intake.noReadableText');
        return { text: new TextDecoder().decode(await file.arrayBuffer()), pages: [] };
      },
    });
    const outcome = await run_import([file_of('a.pdf', 'A'), file_of('scan.pdf', 'S'), file_of('c.pdf', 'C')], all);
    expect(outcome.quotes.map((quote) => quote.filename)).toEqual(['a.pdf', 'c.pdf']);
    expect(outcome.errors).toEqual([{ file: 'scan.pdf', key: 'intake.noReadableText' }]);
    expect(progress.at(-1)).toEqual({
      current: 2,
      stage: 'Validating',
      finished: 3,
      failed: ['scan.pdf'],
      readers: ['model', undefined, 'model'],
    });
    // While the second file is read, the first is finished and nothing has failed yet.
    expect(progress).toContainEqual({ current: 1, stage: 'Reading PDF', finished: 1, failed: [], readers: ['model'] });
  });

  it('records per file whether the model or the document text alone read it', async () => {
    const { all, progress } = steps({
      extract: async (text) => {
        if (text === 'Beta quote') throw 'error.engineMissing';
        return { supplier_legal_name: text };
      },
    });
    const outcome = await run_import(
      [file_of('a.pdf', 'Acme quote'), file_of('b.pdf', 'Beta quote'), file_of('copy.pdf', 'Acme quote')],
      all,
    );
    expect(outcome.quotes.map((quote) => quote.processingIssue)).toEqual([undefined, 'error.engineMissing']);
    // The identical copy was not read again, so it has no reader of its own.
    expect(progress.at(-1)?.readers).toEqual(['model', 'document']);
    // The reader is known as soon as the file is done, before the next one starts.
    expect(progress).toContainEqual(
      expect.objectContaining({ current: 1, stage: 'Reading PDF', finished: 1, readers: ['model'] }),
    );
  });

  it('retries a file whose identical twin failed earlier', async () => {
    let calls = 0;
    const { all } = steps({
      extract: async () => {
        calls += 1;
        if (calls === 1) throw 'error.loginRequired';
        return { supplier_legal_name: 'Acme' };
      },
    });
    const outcome = await run_import([file_of('a.pdf', 'same'), file_of('b.pdf', 'same')], all);
    expect(outcome.quotes.map((quote) => quote.filename)).toEqual(['b.pdf']);
    expect(outcome.errors).toEqual([{ file: 'a.pdf', key: 'error.loginRequired' }]);
  });
});

describe('sha256Hex', () => {
  it('gives the lower-case hexadecimal digest', async () => {
    const bytes = new TextEncoder().encode('abc').buffer as ArrayBuffer;
    expect(await sha256_hex(bytes)).toBe('ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad');
  });
});
