import { describe, expect, it, vi } from 'vitest';
import { SaveQueue, save_text } from './save-queue';

function deferred() {
  let resolve!: () => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<void>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

describe('SaveQueue', () => {
  it('skips a document identical to the last successful save, updatedAt aside', async () => {
    const send = vi.fn(async (_document: { id: string; title: string; updatedAt?: number }) => {});
    const queue = new SaveQueue(send);
    await queue.save({ id: 'a', title: 'One' });
    await queue.save({ id: 'a', title: 'One', updatedAt: 1234 });
    await queue.save({ id: 'a', title: 'Two' });
    expect(send.mock.calls.map(([document]) => document.title)).toEqual(['One', 'Two']);
  });

  it('does not remember a failed save, so the same text is sent again', async () => {
    const send = vi.fn().mockRejectedValueOnce('error.storage').mockResolvedValue(undefined);
    const queue = new SaveQueue(send);
    await expect(queue.save({ id: 'a', title: 'One' })).rejects.toBe('error.storage');
    await queue.save({ id: 'a', title: 'One' });
    expect(send).toHaveBeenCalledTimes(2);
  });

  it('sends one save at a time, in order, each after the previous one settles', async () => {
    const first = deferred();
    const started: string[] = [];
    const send = vi.fn(async (document: { title: string }) => {
      started.push(document.title);
      if (document.title === 'One') await first.promise;
    });
    const queue = new SaveQueue(send);
    const one = queue.save({ title: 'One' });
    const two = queue.save({ title: 'Two' });
    await Promise.resolve();
    await Promise.resolve();
    expect(started).toEqual(['One']);
    first.reject('error.storage');
    await expect(one).rejects.toBe('error.storage');
    await two;
    expect(started).toEqual(['One', 'Two']);
  });

  it.each([
    { case: 'the last save failed', outcomes: [true, false], fails: true },
    { case: 'an earlier save failed but the last succeeded', outcomes: [false, true], fails: false },
    { case: 'every save succeeded', outcomes: [true, true], fails: false },
  ])('flush when $case', async ({ outcomes, fails }) => {
    let call = 0;
    const queue = new SaveQueue(async () => {
      if (!outcomes[call++]) throw 'error.input';
    });
    queue.save({ title: 'One' }).catch(() => {});
    queue.save({ title: 'Two' }).catch(() => {});
    if (fails) await expect(queue.flush()).rejects.toBe('error.input');
    else await expect(queue.flush()).resolves.toBeUndefined();
  });

  it('does not send a remembered document again until it changes', async () => {
    const send = vi.fn(async (_document: { id: string; title: string; updatedAt?: number }) => {});
    const queue = new SaveQueue(send);
    await queue.remember({ id: 'a', title: 'Opened', updatedAt: 1234 });
    await queue.save({ id: 'a', title: 'Opened' });
    await queue.save({ id: 'a', title: 'Edited' });
    expect(send.mock.calls.map(([document]) => document.title)).toEqual(['Edited']);
  });

  it('compares by the text it is given', async () => {
    const send = vi.fn(async (_document: { id: string; title: string }) => {});
    const queue = new SaveQueue(send, (document) => document.id);
    await queue.remember({ id: 'a', title: 'One' });
    await queue.save({ id: 'a', title: 'Two' });
    expect(send).not.toHaveBeenCalled();
  });

  it('still fails the flush for a failed save queued before a remembered document', async () => {
    const queue = new SaveQueue<{ title: string }>(async () => {
      throw 'error.storage';
    });
    queue.save({ title: 'Edited' }).catch(() => {});
    await queue.remember({ title: 'Opened' });
    await expect(queue.flush()).rejects.toBe('error.storage');
  });

  it('flushes at once when nothing was queued', async () => {
    await expect(new SaveQueue(async () => {}).flush()).resolves.toBeUndefined();
  });
});

describe('saveText', () => {
  it('is the same for documents that differ only in updatedAt', () => {
    expect(save_text({ id: 'x', updatedAt: 5 })).toBe(save_text({ id: 'x' }));
  });
});
