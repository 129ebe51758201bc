// The workspace's state for as long as the frame lives: the open comparison, the
// import's progress and the autosave. Screens subscribe to it; it knows no React.

import { comparison_text, type ComparisonDocument, type SavedComparison } from '../../analysis';
import type { ExtractedQuote, FileLike } from '../../intake';
import type { ErrorLine } from '../frame/error-line';
import { Autosave, type AutosaveStatus } from './autosave';
import { run_import, type ImportSteps, type ProgressRecord } from './import-run';
import { message_key_of } from '../frame/error-text';

export interface WorkspaceState {
  /** The import's progress while one runs, else null. */
  progress: ProgressRecord | null;
  document: ComparisonDocument | null;
  /** The chosen files the import could not read at all, each with its reason; only for the comparison it made. */
  leftOut: readonly ErrorLine[];
  autosaveStatus: AutosaveStatus;
}

/** The error panel's heading when no chosen file could be read, so no comparison was made. */
const NOTHING_IMPORTED = 'reading.nothingCompared';

export interface SessionHost {
  savedForm(document: ComparisonDocument): SavedComparison;
  saveComparison(saved: SavedComparison): Promise<void>;
  reloadComparisons(): Promise<void>;
}

/** What one import run needs from the frame and the intake. */
export interface ImportContext extends Omit<ImportSteps, 'onProgress' | 'cancelled'> {
  setBusy(busy: boolean): void;
  setErrors(errors: readonly ErrorLine[]): void;
  createDocument(quotes: ExtractedQuote[]): ComparisonDocument;
  showResult(): void;
}

export class WorkspaceSession {
  private state: WorkspaceState = { progress: null, document: null, leftOut: [], autosaveStatus: '' };
  private readonly listeners = new Set<() => void>();
  private cancelRequested = false;
  readonly autosave: Autosave<ComparisonDocument, SavedComparison>;

  constructor(private readonly host: SessionHost) {
    this.autosave = new Autosave({
      savedForm: (document) => host.savedForm(document),
      send: (saved) => host.saveComparison(saved),
      savedText: comparison_text,
      reloadList: () => host.reloadComparisons(),
      onStatus: (autosave_status) => this.update({ autosaveStatus: autosave_status }),
    });
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  snapshot = (): WorkspaceState => this.state;

  get importing(): boolean {
    return this.state.progress !== null;
  }

  /**
   * Opens a saved comparison (from the history) as a copy of its own. The core holds
   * it as it is, so saving it before any change sends nothing.
   */
  open(document: ComparisonDocument): void {
    const copy = structuredClone(document);
    this.autosave.markSaved(copy);
    this.update({ document: copy, leftOut: [], autosaveStatus: 'history.autosaved' });
  }

  /** Every change of the open document goes through here and is saved shortly after. */
  edit(document: ComparisonDocument): void {
    this.update({ document });
    this.autosave.edit(document);
  }

  /** The Save button: saves the open document now; rejects with the failure. */
  save(): Promise<void> {
    const document = this.state.document;
    if (!document) return Promise.resolve();
    return this.autosave.persist(document);
  }

  /**
   * Sends the document at once, outside the save queue (the state kept before an
   * offer is replaced), then reloads the saved list as after every save.
   */
  async saveDirectly(document: ComparisonDocument): Promise<void> {
    await this.host.saveComparison(this.host.savedForm(document));
    await this.host.reloadComparisons();
  }

  beforeClose = (): Promise<void> => this.autosave.beforeClose();

  dispose(): void {
    this.autosave.dispose();
  }

  /** Stops the running import before its next file or scanned page; the chosen files stay. */
  cancelImport(): void {
    if (!this.importing) return;
    this.cancelRequested = true;
    this.update({ progress: this.state.progress && { ...this.state.progress, cancelling: true } });
  }

  async importFiles(files: readonly FileLike[], context: ImportContext): Promise<void> {
    if (this.importing || files.length < 2) return;
    this.cancelRequested = false;
    context.setBusy(true);
    context.setErrors([]);
    let errors: ErrorLine[] = [];
    try {
      const outcome = await run_import(files, {
        ...context,
        onProgress: (progress) => this.update({ progress: { ...progress, cancelling: this.cancelRequested } }),
        cancelled: () => this.cancelRequested,
      });
      if (outcome.cancelled) return;
      errors = outcome.errors;
      if (outcome.quotes.length > 0) {
        // The result page names the files left out, for as long as this comparison is open.
        const document = context.createDocument(outcome.quotes);
        this.update({ document, leftOut: errors });
        context.showResult();
        this.autosave.saveNow(document).catch(() => {});
      } else {
        // The files stay chosen; the panel says that nothing was compared and why, file by file.
        context.setErrors([{ key: NOTHING_IMPORTED }, ...errors]);
      }
    } catch (failure) {
      // Nothing of the run may fail silently.
      context.setErrors([...errors, { key: message_key_of(failure) }]);
    } finally {
      this.update({ progress: null });
      context.setBusy(false);
    }
  }

  private update(change: Partial<WorkspaceState>): void {
    this.state = { ...this.state, ...change };
    for (const listener of this.listeners) listener();
  }
}
