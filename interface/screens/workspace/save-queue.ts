// Serial, de-duplicating queue of saves: one save in flight at a time, and a
// document whose text equals the last successful save is not sent again.

export type SendSave<D> = (document: D) => Promise<void>;
export type SaveTextOf<D> = (document: D) => string;

/** The text a save is compared by: the document without the listing's `updatedAt`. */
export function save_text(document: object): string {
  const { updatedAt: _ignored, ...rest } = document as Record<string, unknown>;
  return JSON.stringify(rest);
}

export class SaveQueue<D extends object> {
  private tail: Promise<void> = Promise.resolve();
  private last: Promise<void> = Promise.resolve();
  private lastSaved: string | null = null;

  constructor(
    private readonly send: SendSave<D>,
    private readonly textOf: SaveTextOf<D> = save_text,
  ) {}

  /** Queues a save; settles when this save has been sent (or skipped) or has failed. */
  save(document: D): Promise<void> {
    this.last = this.enqueue(async () => {
      const text = this.textOf(document);
      if (text === this.lastSaved) return;
      await this.send(document);
      this.lastSaved = text;
    });
    return this.last;
  }

  /**
   * Records a document the core already holds (one opened from the saved list) as
   * the last successful save, in turn with the queued saves, so it is not sent
   * again until it changes.
   */
  remember(document: D): Promise<void> {
    // Not a save: the flush still answers for the last save.
    return this.enqueue(async () => {
      this.lastSaved = this.textOf(document);
    });
  }

  private enqueue(run: () => Promise<void>): Promise<void> {
    const attempt = this.tail.then(run, run);
    // The next save waits for this one whatever its outcome.
    this.tail = attempt.then(
      () => undefined,
      () => undefined,
    );
    return attempt;
  }

  /** Waits for the last queued save; fails when that save failed. */
  flush(): Promise<void> {
    return this.last;
  }
}
