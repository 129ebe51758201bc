// Document reading in a purchaser's words: what a reading model does, the models to download
// with one button, whether reading is ready, and a test reading of a built-in sample quote.
// The model server, the model file, choosing a file by hand and the places looked at are
// under "Details".

import { useCallback, useEffect, useId, useRef, useState } from 'react';
import { format_number } from '../../catalogue';
import { choose_model_file, invoke } from '../../platform';
import { message_key_of } from '../frame/error-text';
import { model_not_set_up } from '../frame/model-setup';
import { useLanguage } from '../language/language';
import {
  file_size_text,
  reading_ready,
  reading_state_key,
  SAMPLE_QUOTE,
  test_reading,
  type EngineStatus,
  type TestOutcome,
} from './document-reading-rules';
import { ModelOffersPart } from './model-offers';
import './document-reading.css';

export function DocumentReadingSection() {
  const { language, t } = useLanguage();
  const [status, set_status] = useState<EngineStatus | null>(null);
  const [failure, set_failure] = useState('');
  const [testing, set_testing] = useState(false);
  const [elapsed, set_elapsed] = useState(0);
  const [outcome, set_outcome] = useState<TestOutcome | null>(null);
  const running = useRef(false);
  const mounted = useRef(true);
  const heading_id = useId();

  const load = useCallback(async () => {
    try {
      const next = await invoke<EngineStatus>('engine_status');
      if (mounted.current) set_status(next);
    } catch (reason) {
      if (mounted.current) set_failure(message_key_of(reason));
    }
  }, []);

  useEffect(() => {
    mounted.current = true;
    void load();
    return () => {
      mounted.current = false;
    };
  }, [load]);

  // A finished download is the model in use: the status shows it at once.
  const finished = useCallback(() => {
    set_outcome(null);
    void load();
  }, [load]);

  const store_choice = async (value: string | null) => {
    await invoke('set_preference', { key: 'engine.model', value });
    set_outcome(null);
    await load();
  };

  const choose = async () => {
    set_failure('');
    try {
      const path = await choose_model_file(t('reading.chooseTitle'), t('reading.filter'));
      if (path !== null) await store_choice(path);
    } catch (reason) {
      set_failure(message_key_of(reason));
    }
  };

  const useInstalled = async () => {
    set_failure('');
    try {
      await store_choice(null);
    } catch (reason) {
      set_failure(message_key_of(reason));
    }
  };

  const test = async () => {
    if (running.current) return;
    running.current = true;
    set_testing(true);
    set_outcome(null);
    set_elapsed(0);
    const started = performance.now();
    // The first reading may wait for the model to load: the button counts the seconds.
    const timer = window.setInterval(() => set_elapsed(Math.floor((performance.now() - started) / 1000)), 1000);
    try {
      const result = await test_reading(
        (text) => invoke('extract_quote', { text }),
        SAMPLE_QUOTE,
        () => performance.now(),
        message_key_of,
      );
      if (mounted.current) set_outcome(result);
    } finally {
      window.clearInterval(timer);
      running.current = false;
      if (mounted.current) set_testing(false);
    }
  };

  const ready = reading_ready(status);
  const seconds = (value: number) => `${format_number(language, value, { maximumFractionDigits: 1 })} s`;

  // Without a model there is nothing that failed: the purchaser is told what reads instead.
  const not_set_up = outcome !== null && 'failure' in outcome && model_not_set_up(outcome.failure);
  let outcome_line = '';
  if (outcome && 'failure' in outcome && not_set_up) {
    outcome_line = t(outcome.failure);
  } else if (outcome && 'failure' in outcome) {
    outcome_line = `${t('reading.testFailed')} ${seconds(outcome.seconds)}: ${t(outcome.failure)}`;
  } else if (outcome) {
    outcome_line = `${t('reading.testDone')} ${seconds(outcome.seconds)} · ${t('reading.supplier')}: ${outcome.supplier ?? t('reading.notRead')} · ${t(
      'reading.unitPrice',
    )}: ${outcome.unitPrice ?? t('reading.notRead')}`;
  }
  const outcome_tone =
    outcome === null || not_set_up ? '' : 'failure' in outcome ? ' settings-status-failed' : ' settings-status-done';

  const server_term = (
    <div>
      <dt>{t('reading.server')}</dt>
      <dd data-testid="reading-server">
        {status?.server ? (
          <>
            <span className="selectable settings-path">{status.server.path}</span>
            <span className="reading-origin">
              {t(status.server.onSearchPath ? 'reading.serverOnPath' : 'reading.installed')}
            </span>
          </>
        ) : (
          status && <span className="reading-missing">{t('reading.serverMissing')}</span>
        )}
      </dd>
    </div>
  );
  const model_term = (
    <div>
      <dt>{t('reading.model')}</dt>
      <dd data-testid="reading-model">
        {status?.model ? (
          <>
            <span className="reading-model-name">
              {status.model.name}
              {status.model.bytes !== null ? ` · ${file_size_text(status.model.bytes, language)}` : ''}
            </span>
            <span className="selectable settings-path">{status.model.path}</span>
            <span className={status.model.bytes === null ? 'reading-missing' : 'reading-origin'}>
              {status.model.bytes === null
                ? t('reading.modelMissing')
                : t(status.model.chosen ? 'reading.modelChosen' : 'reading.installed')}
            </span>
          </>
        ) : (
          status && <span className="reading-missing">{t('reading.modelMissing')}</span>
        )}
      </dd>
    </div>
  );

  return (
    <section className="pane settings-section" aria-labelledby={heading_id} data-testid="document-reading">
      <h2 id={heading_id}>{t('reading.title')}</h2>
      <p>{t('reading.whatFor')}</p>
      <p>{t('reading.private')}</p>
      <dl className="settings-terms">
        <div>
          <dt>{t('reading.state')}</dt>
          <dd
            data-testid="reading-state"
            className={status === null ? '' : ready ? 'reading-ready' : 'reading-not-ready'}
          >
            {status === null ? '' : t(reading_state_key(status))}
          </dd>
        </div>
      </dl>
      <ModelOffersPart on_finished={finished} />
      <div className="settings-actions">
        <button
          type="button"
          className="button-secondary"
          onClick={test}
          disabled={testing}
          aria-busy={testing}
          data-testid="test-reading"
        >
          {testing ? `${t('reading.testing')} ${seconds(elapsed)}` : t('reading.test')}
        </button>
      </div>
      {testing && (
        <div className="progress-bar reading-progress" role="progressbar" aria-label={t('reading.testing')}>
          <span />
        </div>
      )}
      <p role="status" className={`settings-status${outcome_tone}`} data-testid="reading-outcome">
        {outcome_line}
      </p>
      {failure !== '' && (
        <p role="alert" className="settings-status settings-status-failed">
          {t(failure)}
        </p>
      )}
      <details className="reading-details" data-testid="reading-details">
        <summary>{t('reading.details')}</summary>
        <dl className="settings-terms">
          {server_term}
          {model_term}
        </dl>
        <div className="settings-actions">
          <button type="button" className="button-secondary" onClick={choose} disabled={testing}>
            {t('reading.choose')}
          </button>
          <button
            type="button"
            className="button-secondary"
            onClick={useInstalled}
            disabled={testing || !status?.model?.chosen}
          >
            {t('reading.useInstalled')}
          </button>
        </div>
        <p className="small-print">{t('reading.detailsText')}</p>
        <p className="small-print">{t('reading.loadNote')}</p>
        {status?.looked && (
          <>
            <h3>{t('reading.looked')}</h3>
            <dl className="settings-terms reading-looked" data-testid="reading-looked">
              <div>
                <dt>{t('reading.lookedServer')}</dt>
                <dd className="selectable settings-path">{status.looked.server ?? t('common.none')}</dd>
              </div>
              <div>
                <dt>{t('reading.lookedPath')}</dt>
                <dd>
                  {status.looked.searchPath.length === 0
                    ? t('common.none')
                    : status.looked.searchPath.map((folder, index) => (
                        <span key={`${index}-${folder}`} className="selectable settings-path reading-folder">
                          {folder}
                        </span>
                      ))}
                </dd>
              </div>
              <div>
                <dt>{t('reading.lookedModel')}</dt>
                <dd className="selectable settings-path">{status.looked.model ?? t('common.none')}</dd>
              </div>
            </dl>
          </>
        )}
      </details>
    </section>
  );
}
