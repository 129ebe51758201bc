// The import's progress: a bar, a live status line and each file's state.

import { useTranslator } from '../language/language';
import type { ProgressRecord } from './import-run';
import { readerKey } from './reader';
import './progress-reader.css';

interface ProgressViewProps {
  names: readonly string[];
  progress: ProgressRecord;
}

export function ProgressView({ names, progress }: ProgressViewProps) {
  const t = useTranslator();
  const total = names.length;
  const width = total === 0 ? 0 : (progress.finished / total) * 100;

  return (
    <section className="workspace-progress" aria-label={t('Processing quotes')} aria-busy="true">
      <div className="workspace-progress-head">
        <div>
          <h2>{t('Processing quotes')}</h2>
          <p>{t('Processing may take a moment. Keep this window open.')}</p>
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
      </p>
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
                  <span className="workspace-progress-reader">{t(readerKey(reader))}</span>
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
        <p key={note} className="workspace-progress-note" data-testid="progress-note">
          {t(note)}
        </p>
      ))}
    </section>
  );
}
