import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Autosave, AUTOSAVE_DELAY_MS, type AutosaveStatus } from './autosave';

interface Doc {
  title: string;
}

function setup(send: (saved: Doc) => Promise<void> = async () => {}) {
  const statuses: AutosaveStatus[] = [];
  const sent: string[] = [];
  const reload_list = vi.fn(async () => {});
  const autosave = new Autosave<Doc, Doc>({
    savedForm: (document) => ({ ...document }),
    send: async (saved) => {
      sent.push(saved.title);
      await send(saved);
    },
    reloadList: reload_list,
    onStatus: (status) => statuses.push(status),
  });
  return { autosave, statuses, sent, reloadList: reload_list };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('Autosave', () => {
  it('saves once, 250 ms after the last of several edits', async () => {
    const { autosave, statuses, sent, reloadList } = setup();
    for (const title of ['C', 'Co', 'Cos', 'Cost']) {
      autosave.edit({ title });
      await vi.advanceTimersByTimeAsync(100);
    }
    expect(sent).toEqual([]);
    expect(statuses.at(-1)).toBe('history.saving');
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS - 100 - 1);
    expect(sent).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(sent).toEqual(['Cost']);
    expect(reloadList).toHaveBeenCalledTimes(1);
    expect(statuses.at(-1)).toBe('history.autosaved');
    expect(autosave.pending).toBeNull();
  });

  it('reports a failed save and keeps the document pending', async () => {
    const { autosave, statuses } = setup(async () => {
      throw 'error.input';
    });
    const document = { title: ' ' };
    autosave.edit(document);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(statuses.at(-1)).toBe('history.saveError');
    expect(autosave.pending).toBe(document);
  });

  it('lets only the latest attempt set the status', async () => {
    let release_first!: () => void;
    const { autosave, statuses } = setup((saved) =>
      saved.title === 'slow'
        ? new Promise<void>((_resolve, reject) => {
            release_first = () => reject('error.storage');
          })
        : Promise.resolve(),
    );
    const slow = autosave.persist({ title: 'slow' }).catch(() => {});
    const fast = autosave.persist({ title: 'fast' });
    await vi.advanceTimersByTimeAsync(0);
    release_first();
    await slow;
    expect(statuses).not.toContain('history.saveError');
    await fast;
    expect(statuses.at(-1)).toBe('history.autosaved');
  });

  it('before closing, saves an edit made less than 250 ms ago', async () => {
    const { autosave, sent } = setup();
    autosave.edit({ title: 'Late edit' });
    await vi.advanceTimersByTimeAsync(50);
    await autosave.beforeClose();
    expect(sent).toEqual(['Late edit']);
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(sent).toEqual(['Late edit']);
  });

  it('before closing, fails when the pending document cannot be saved', async () => {
    const { autosave } = setup(async () => {
      throw 'error.storage';
    });
    autosave.edit({ title: 'x' });
    await expect(autosave.beforeClose()).rejects.toBe('error.storage');
  });

  it('before closing, fails when the last queued save failed and nothing is pending', async () => {
    const { autosave } = setup(async () => {
      throw 'error.storage';
    });
    await autosave.persist({ title: 'x' }).catch(() => {});
    expect(autosave.pending).toBeNull();
    await expect(autosave.beforeClose()).rejects.toBe('error.storage');
  });

  it('before closing, retries a pending document whose autosave failed', async () => {
    let fail = true;
    const { autosave, sent } = setup(async () => {
      if (fail) throw 'error.storage';
    });
    autosave.edit({ title: 'x' });
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    fail = false;
    await expect(autosave.beforeClose()).resolves.toBeUndefined();
    expect(sent).toEqual(['x', 'x']);
  });

  it('saves a pending edit of the previous document when a new one must be saved at once', async () => {
    const { autosave, sent } = setup();
    autosave.edit({ title: 'Old, edited' });
    await autosave.saveNow({ title: 'New import' });
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS);
    expect(sent).toEqual(['Old, edited', 'New import']);
    expect(autosave.pending).toBeNull();
  });

  it('when disposed, queues the pending document without waiting and cancels the timer', async () => {
    const { autosave, sent } = setup();
    autosave.edit({ title: 'Leaving' });
    autosave.dispose();
    await vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS * 2);
    expect(sent).toEqual(['Leaving']);
  });
});
