// Serial, de-duplicating queue of saves: one save in flight at a time, and a
// document whose text equals the last successful save is not sent again.

export type SendSave<D> = (document: D) => Promise<void>;

/** The text a save is compared by: the document without the listing's `updatedAt`. */
export function saveText(document: object): string {
  const { updatedAt: _ignored, ...rest } = document as Record<string, unknown>;
  return JSON.stringify(rest);
}

export class SaveQueue<D extends object> {
  private tail: Promise<void> = Promise.resolve();
  private last: Promise<void> = Promise.resolve();
  private lastSaved: string | null = null;

  constructor(private readonly send: SendSave<D>) {}

  /** Queues a save; settles when this save has been sent (or skipped) or has failed. */
  save(document: D): Promise<void> {
    const run = async () => {
      const text = saveText(document);
      if (text === this.lastSaved) return;
      await this.send(document);
      this.lastSaved = text;
    };
    const attempt = this.tail.then(run, run);
    // The next save waits for this one whatever its outcome.
    this.tail = attempt.then(
      () => undefined,
      () => undefined,
    );
    this.last = attempt;
    return attempt;
  }

  /** Waits for the last queued save; fails when that save failed. */
  flush(): Promise<void> {
    return this.last;
  }
}
