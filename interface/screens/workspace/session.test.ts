import { describe, expect, it, vi } from 'vitest';
import { complete_quote, saved_comparison } from '../../analysis/quote_fixture';
import type { ComparisonDocument, SavedComparison } from '../../analysis';
import { make_quote } from '../../analysis/quote_fixture';
import type { ErrorLine } from '../frame/error-line';
import { WorkspaceSession, type ImportContext } from './session';
import { file_of } from './test-quotes';
import { with_title } from './options';
import { saved_form_today } from './wiring';

function comparison(): ComparisonDocument {
  return saved_comparison({
    title: 'Oak boards',
    quotes: [
      complete_quote({ supplier: 'Alpha s.r.o.', unit_price: 2, total_price: 1050 }),
      complete_quote({ supplier: 'Beta GmbH', unit_price: 2.2, total_price: 1150 }),
    ],
    decisionSummary: 'Alpha, if the delivery holds',
  });
}

/** Members sorted by name at every level, as a store that keeps JSON objects sorted gives them back. */
function sorted_members(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(sorted_members);
  if (value === null || typeof value !== 'object') return value;
  return Object.fromEntries(
    Object.keys(value)
      .sort()
      .map((key) => [key, sorted_members((value as Record<string, unknown>)[key])]),
  );
}

/** A comparison as the saved list returns it: saved earlier, with its stored analysis and `updatedAt`. */
function listed(document: ComparisonDocument): ComparisonDocument {
  return sorted_members({ ...saved_form_today(document), updatedAt: 1767600000000 }) as ComparisonDocument;
}

function setup() {
  const save_comparison = vi.fn(async (_saved: SavedComparison) => {});
  const reload_comparisons = vi.fn(async () => {});
  const session = new WorkspaceSession({
    savedForm: saved_form_today,
    saveComparison: save_comparison,
    reloadComparisons: reload_comparisons,
  });
  return { session, saveComparison: save_comparison, reloadComparisons: reload_comparisons };
}

describe('WorkspaceSession', () => {
  it('sends nothing when an opened comparison is saved unchanged, and sends the first change', async () => {
    const { session, saveComparison } = setup();
    session.open(listed(comparison()));
    await session.save();
    expect(saveComparison).not.toHaveBeenCalled();
    expect(session.snapshot().autosaveStatus).toBe('history.autosaved');

    session.edit(with_title(session.snapshot().document!, 'Oak boards, second round'));
    await session.save();
    expect(saveComparison).toHaveBeenCalledTimes(1);
    expect(saveComparison.mock.calls[0][0].title).toBe('Oak boards, second round');
    session.dispose();
  });

  it('compares an opened comparison by what a save would send, not by the analysis it was stored with', async () => {
    const { session, saveComparison } = setup();
    const stale = listed(comparison());
    stale.analysis = { ...stale.analysis!, best: [1] };
    session.open(stale);
    await session.save();
    expect(saveComparison).not.toHaveBeenCalled();
    session.dispose();
  });

  it('records the opened comparison only after a save still in flight has ended', async () => {
    const { session, saveComparison } = setup();
    let finish_slow_save!: () => void;
    saveComparison.mockImplementationOnce(() => new Promise<void>((resolve) => (finish_slow_save = resolve)));
    const slow_save = session.autosave.persist({ ...comparison(), title: 'Steel wire' });
    session.open(listed(comparison()));
    const save = session.save();
    await vi.waitFor(() => expect(saveComparison).toHaveBeenCalledTimes(1));
    finish_slow_save();
    await slow_save;
    await save;
    expect(saveComparison.mock.calls.map(([saved]) => saved.title)).toEqual(['Steel wire']);
    session.dispose();
  });

  it('reloads the saved list after a direct save, and not when the save fails', async () => {
    const { session, saveComparison, reloadComparisons } = setup();
    const order: string[] = [];
    saveComparison.mockImplementation(async () => void order.push('save'));
    reloadComparisons.mockImplementation(async () => void order.push('reload'));
    await session.saveDirectly(comparison());
    expect(order).toEqual(['save', 'reload']);
    expect(saveComparison.mock.calls[0][0].analysis).toBeDefined();

    saveComparison.mockRejectedValueOnce('error.storage');
    await expect(session.saveDirectly(comparison())).rejects.toBe('error.storage');
    expect(order).toEqual(['save', 'reload']);
  });
});

describe('WorkspaceSession import', () => {
  // A file whose text says "broken" cannot be read at all; any other becomes an offer.
  function import_context() {
    const shown: ErrorLine[][] = [];
    const result_shown = vi.fn();
    const context: ImportContext = {
      readDocument: async (file) => {
        const text = new TextDecoder().decode(await file.arrayBuffer());
        if (text === 'broken') throw new Error('intake.invalidStructure');
        return { text, pages: [] };
      },
      extract: async (text) => ({ supplier_legal_name: text }),
      verify: (_answer, text, filename) => make_quote({ filename, source: text, supplier: text }),
      readWithoutModel: (text, filename) => make_quote({ filename, source: text }),
      setBusy: () => {},
      setErrors: (errors) => shown.push([...errors]),
      createDocument: (quotes) => saved_comparison({ quotes }),
      showResult: result_shown,
    };
    return { context, shown, result_shown };
  }

  it('opens the comparison and names the files left out beside it, not in the error panel', async () => {
    const { session } = setup();
    const { context, shown, result_shown } = import_context();
    await session.importFiles(
      [file_of('a.pdf', 'Alpha'), file_of('b.pdf', 'broken'), file_of('c.pdf', 'Gamma')],
      context,
    );
    expect(session.snapshot().document?.quotes.map((quote) => quote.filename)).toEqual(['a.pdf', 'c.pdf']);
    expect(session.snapshot().leftOut).toEqual([{ file: 'b.pdf', key: 'intake.invalidStructure' }]);
    expect(result_shown).toHaveBeenCalledTimes(1);
    expect(shown.flat()).toEqual([]);
    // Another comparison opened from the history has no files left out.
    session.open(comparison());
    expect(session.snapshot().leftOut).toEqual([]);
    session.dispose();
  });

  it('says that nothing was compared, and why for each file, when no file can be read', async () => {
    const { session } = setup();
    const { context, shown, result_shown } = import_context();
    await session.importFiles([file_of('a.pdf', 'broken'), file_of('b.pdf', 'broken')], context);
    expect(session.snapshot().document).toBeNull();
    expect(result_shown).not.toHaveBeenCalled();
    expect(shown.at(-1)).toEqual([
      { key: 'reading.nothingCompared' },
      { file: 'a.pdf', key: 'intake.invalidStructure' },
      { file: 'b.pdf', key: 'intake.invalidStructure' },
    ]);
    session.dispose();
  });
});
