// Saving of the open comparison: 250 ms after the last edit, through the save
// queue, with a status that only the latest attempt may set.

import { SaveQueue } from './save-queue';

export const AUTOSAVE_DELAY_MS = 250;

export type AutosaveStatus = '' | 'history.saving' | 'history.autosaved' | 'history.saveError';

export interface AutosaveHost<D, S> {
  /** The form sent to the core (the document with its fresh analysis). */
  savedForm(document: D): S;
  send(saved: S): Promise<void>;
  /** The text two saved forms are compared by; the JSON text without `updatedAt` when not given. */
  savedText?(saved: S): string;
  /** Reloads the saved comparisons after a save; its failure counts as a failed save. */
  reloadList(): Promise<void>;
  onStatus(status: AutosaveStatus): void;
}

export class Autosave<D extends object, S extends object> {
  private timer: ReturnType<typeof setTimeout> | null = null;
  private counter = 0;
  private pendingDocument: D | null = null;
  private readonly queue: SaveQueue<S>;

  constructor(private readonly host: AutosaveHost<D, S>) {
    this.queue = new SaveQueue((saved) => host.send(saved), host.savedText && ((saved) => host.savedText!(saved)));
  }

  get pending(): D | null {
    return this.pendingDocument;
  }

  /** An edit: the document becomes pending and is saved after a quiet spell. */
  edit(document: D): void {
    this.pendingDocument = document;
    this.cancelTimer();
    this.host.onStatus('history.saving');
    this.timer = setTimeout(() => {
      this.timer = null;
      this.persist(document).catch(() => {});
    }, AUTOSAVE_DELAY_MS);
  }

  /** A document that must be saved now (a new import). */
  saveNow(document: D): Promise<void> {
    const previous = this.pendingDocument;
    this.cancelTimer();
    // An edit of the document being replaced still waits for its save.
    if (previous && previous !== document) this.persist(previous).catch(() => {});
    this.pendingDocument = document;
    return this.persist(document);
  }

  /** A document the core already holds as it is: saving it unchanged sends nothing. */
  markSaved(document: D): void {
    this.queue.remember(this.host.savedForm(document)).catch(() => {});
  }

  async persist(document: D): Promise<void> {
    const attempt = ++this.counter;
    this.host.onStatus('history.saving');
    try {
      await this.queue.save(this.host.savedForm(document));
      if (this.pendingDocument === document) this.pendingDocument = null;
      await this.host.reloadList();
      if (attempt === this.counter) this.host.onStatus('history.autosaved');
    } catch (error) {
      if (attempt === this.counter) this.host.onStatus('history.saveError');
      throw error;
    }
  }

  /** Run before the window closes or the user signs out; fails when something stays unsaved. */
  async beforeClose(): Promise<void> {
    this.cancelTimer();
    const pending = this.pendingDocument;
    if (pending) await this.persist(pending);
    await this.queue.flush();
  }

  /** The frame goes away: a pending edit is still queued, without waiting for it. */
  dispose(): void {
    this.cancelTimer();
    const pending = this.pendingDocument;
    if (pending) this.queue.save(this.host.savedForm(pending)).catch(() => {});
  }

  private cancelTimer(): void {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
  }
}
