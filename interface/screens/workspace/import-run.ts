// The import run: each chosen file in turn, identical files once, progress after
// every step, and an error line for every file that yields no quote.

import {
  LARGEST_FILE,
  READING_CANCELLED,
  type PageRecognition,
  type ExtractedQuote,
  type FileLike,
  type RecognitionProgress,
} from '../../intake';
import type { ErrorLine } from '../frame/error-line';
import { message_key_of } from '../frame/error-text';
import { run_pipeline, type PipelineSteps, type Stage } from './pipeline';
import { not_set_up_notes, reading_method_of, type ReadingMethod } from './reading-method';

export interface ProgressRecord {
  current: number;
  stage: Stage;
  finished: number;
  failed: string[];
  /** The reader of each file read so far, by its place in the list; identical files have none. */
  readers?: (ReadingMethod | undefined)[];
  /** Why files were read without a model, when none is set up: each message key once. */
  notes?: string[];
  /** The scanned page of the current file being recognised, while one is. */
  recognition?: RecognitionProgress | null;
  /** The purchaser asked to stop; the run ends before its next file or scanned page. */
  cancelling?: boolean;
}

export const INITIAL_PROGRESS: ProgressRecord = { current: 0, stage: 'Reading PDF', finished: 0, failed: [] };

export interface ImportSteps extends PipelineSteps {
  onProgress(progress: ProgressRecord): void;
  /** Recognises one scanned page; without it scans are read as pages without text. */
  recognise?: PageRecognitionStep;
  /** Asked between files and between scanned pages: true stops the import. */
  cancelled?(): boolean;
}

export type PageRecognitionStep = PageRecognition['recognise'];

export interface ImportOutcome {
  quotes: ExtractedQuote[];
  errors: ErrorLine[];
  /** True when the purchaser stopped the import: nothing it read is kept. */
  cancelled?: boolean;
}

export async function sha256_hex(bytes: ArrayBuffer): Promise<string> {
  const digest = await crypto.subtle.digest('SHA-256', bytes);
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

export async function run_import(files: readonly FileLike[], steps: ImportSteps): Promise<ImportOutcome> {
  let progress: ProgressRecord = { ...INITIAL_PROGRESS, failed: [] };
  const report = (change: Partial<ProgressRecord>) => {
    progress = { ...progress, ...change };
    steps.onProgress(progress);
  };
  report({});
  // A file's recognition line goes once its pages are read.
  const recognition_ended = (): Partial<ProgressRecord> => (progress.recognition ? { recognition: null } : {});

  const quotes: ExtractedQuote[] = [];
  const by_digest = new Map<string, ExtractedQuote>();
  const errors: ErrorLine[] = [];

  for (const [index, file] of files.entries()) {
    if (steps.cancelled?.()) return { quotes: [], errors: [], cancelled: true };
    try {
      report({ current: index, stage: 'Reading PDF', ...recognition_ended() });
      // A file the PDF reader refuses unread is not hashed either.
      const digest = file.size <= LARGEST_FILE ? await sha256_hex(await file.arrayBuffer()) : null;
      const earlier = digest === null ? undefined : by_digest.get(digest);
      if (earlier) {
        earlier.duplicateFiles = [...(earlier.duplicateFiles ?? []), file.name];
      } else {
        const recognise = steps.recognise;
        const recognition: PageRecognition | undefined = recognise && {
          recognise,
          onPage: (page) => report({ recognition: page }),
          cancelled: () => steps.cancelled?.() === true,
        };
        const quote = await run_pipeline(
          file,
          steps,
          (stage) => report({ current: index, stage, ...recognition_ended() }),
          recognition,
        );
        if (digest !== null) by_digest.set(digest, quote);
        quotes.push(quote);
        const readers = [...(progress.readers ?? [])];
        readers[index] = reading_method_of(quote);
        const notes = not_set_up_notes(quotes.map((read) => read.processingIssue));
        report(notes.length > 0 ? { readers, notes } : { readers });
      }
    } catch (failure) {
      if (message_key_of(failure) === READING_CANCELLED) return { quotes: [], errors: [], cancelled: true };
      errors.push({ file: file.name, key: message_key_of(failure) });
      report({ failed: [...progress.failed, file.name] });
    }
    report({ finished: index + 1 });
  }
  return { quotes, errors };
}
