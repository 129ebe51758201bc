// The import's progress: a bar, a live status line and each file's state.

import { useEffect, useState } from 'react';
import type { RecognitionProgress } from '../../intake';
import { useTranslator } from '../language/language';
import { filled } from './filled-text';
import type { ProgressRecord } from './import-run';
import { reading_method_key } from './reading-method';
import './progress-reader.css';

interface ProgressViewProps {
  names: readonly string[];
  progress: ProgressRecord;
  /** Stops the import before its next file or scanned page. */
  onCancel?: () => void;
}

/** Whole seconds since recognition of the current file began, ticking while it runs. */
function useSecondsSince(recognition: RecognitionProgress | null | undefined): number {
  const [now, set_now] = useState(() => Date.now());
  useEffect(() => {
    if (!recognition) return;
    set_now(Date.now());
    const timer = window.setInterval(() => set_now(Date.now()), 1000);
    return () => window.clearInterval(timer);
  }, [recognition]);
  return recognition ? Math.max(0, Math.floor((now - recognition.startedAt) / 1000)) : 0;
}

export function ProgressView({ names, progress, onCancel }: ProgressViewProps) {
  const t = useTranslator();
  const recognition = progress.recognition;
  const seconds = useSecondsSince(recognition);
  const total = names.length;
  const width = total === 0 ? 0 : (progress.finished / total) * 100;

  return (
    <section className="workspace-progress" aria-label={t('Processing quotes')} aria-busy="true">
      <div className="workspace-progress-head">
        <div>
          <h2>{t('Processing quotes')}</h2>
          <p>{t('processing.keepWindowOpen')}</p>
        </div>
        <span className="workspace-count">
          {progress.finished} / {total}
        </span>
      </div>
      <div
        className="progress-bar"
        role="progressbar"
        aria-label={t('Completed')}
        aria-valuemin={0}
        aria-valuemax={total}
        aria-valuenow={progress.finished}
      >
        <span style={{ width: `${width}%` }} />
      </div>
      <p className="workspace-progress-status" role="status" aria-live="polite">
        {t(progress.stage)} · {progress.current + 1} / {total}
        {recognition && (
          <>
            {' · '}
            <span data-testid="recognition-progress">
              {filled(t('scan.recognisingPage'), { page: String(recognition.page), pages: String(recognition.pages) })}
            </span>
          </>
        )}
      </p>
      {recognition && (
        <p className="small-print workspace-progress-time" aria-hidden="true">
          {filled(t('scan.secondsSoFar'), { seconds: String(seconds) })}
        </p>
      )}
      {onCancel && (
        <button
          type="button"
          className="button-secondary workspace-progress-cancel"
          disabled={progress.cancelling === true}
          onClick={onCancel}
        >
          {progress.cancelling ? t('scan.cancelling') : t('scan.cancelImport')}
        </button>
      )}
      <ol className="workspace-progress-list">
        {names.map((name, index) => {
          const failed = progress.failed.includes(name);
          const done = !failed && index < progress.finished;
          const current = !failed && !done && index === progress.current;
          const state = failed ? 'failed' : done ? 'done' : current ? 'current' : 'waiting';
          const reader = progress.readers?.[index];
          return (
            <li key={name} className={`workspace-progress-file workspace-progress-${state}`}>
              <span className="workspace-progress-mark" aria-hidden="true">
                {failed ? '!' : done ? '✓' : current ? <span className="workspace-pulse" /> : index + 1}
              </span>
              <span className="workspace-progress-name">
                <span className="workspace-file-name">{name}</span>
                {done && reader !== undefined && (
                  <span className="workspace-progress-reader">{t(reading_method_key(reader))}</span>
                )}
              </span>
              <span className="workspace-progress-state">
                {failed ? t('Failed') : done ? t('Completed') : current ? t(progress.stage) : t('Waiting')}
              </span>
            </li>
          );
        })}
      </ol>
      {(progress.notes ?? []).map((note) => (
        <p key={note} className="workspace-setup-note workspace-progress-note" data-testid="progress-note">
          {t(note)}
        </p>
      ))}
    </section>
  );
}
