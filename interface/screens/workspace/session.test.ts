import { describe, expect, it, vi } from 'vitest';
import { complete_quote, saved_comparison } from '../../analysis/quote_fixture';
import type { ComparisonDocument, SavedComparison } from '../../analysis';
import { WorkspaceSession } from './session';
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
