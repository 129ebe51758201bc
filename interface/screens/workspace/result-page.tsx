// The result page: the open comparison with its brief, controls, detailed table,
// clarification text, notes, source texts and offer revisions. Every change goes
// through the workspace session, which saves it shortly after.

import { useMemo, useState } from 'react';
import {
  corrected_document,
  with_correction,
  without_correction,
  type ComparisonDocument,
  type FieldDifference,
} from '../../analysis';
import { formatters } from '../../catalogue';
import { LABEL_KEYS } from '../../intake';
import { error_text } from '../frame/error-text';
import { useLanguage } from '../language/language';
import { Brief } from './brief';
import { useWorkspace, useWorkspaceState } from './context';
import { DetailTable } from './detail-table';
import { EnteredValues } from './entered-values';
import { EvidenceProvider } from './evidence-context';
import { displayUnit, offerName, type ValueFormat } from './display';
import { NumberField } from './number-field';
import {
  currencyChoices,
  foreignCurrencies,
  unitChoices,
  withConfirmed,
  withCurrency,
  withDecisionSummary,
  withFee,
  withQuantity,
  withRate,
  withReference,
  withSelectedOffer,
  withTitle,
  withUnit,
} from './options';
import { runPipeline } from './pipeline';
import { PriceBasisControl } from './price-basis-control';
import { ReaderList } from './reader-list';
import { SharingActions } from './sharing/sharing-actions';
import { replaceOffer, withReplacedQuote } from './replace-offer';
import { SourceTexts } from './source-texts';
import { briefOf, clarificationOf, differences, evaluateDocument, pipelineSteps } from './wiring';
import './workspace.css';

export function ResultPage() {
  const { language, t } = useLanguage();
  const session = useWorkspace();
  const { document, autosaveStatus } = useWorkspaceState();
  if (!document) return null;
  return (
    <ResultView
      key={document.id}
      document={document}
      autosaveStatus={autosaveStatus}
      language={language}
      t={t}
      session={session}
    />
  );
}

interface ResultViewProps {
  document: ComparisonDocument;
  autosaveStatus: string;
  language: Parameters<typeof formatters>[0];
  t: (key: string) => string;
  session: ReturnType<typeof useWorkspace>;
}

function ResultView({ document, autosaveStatus, language, t, session }: ResultViewProps) {
  const [busy, setBusy] = useState(false);
  const [status, setStatus] = useState('');
  const [clarification, setClarification] = useState<string | null>(null);
  const [changes, setChanges] = useState<FieldDifference[] | null>(null);

  const format: ValueFormat = useMemo(() => ({ t, ...formatters(language) }), [t, language]);
  const evaluation = useMemo(() => evaluateDocument(document), [document]);
  const brief = useMemo(
    () => (evaluation.ok ? briefOf(document, evaluation, language) : null),
    [document, evaluation, language],
  );

  const edit = (next: ComparisonDocument) => {
    session.edit(next);
    setStatus('');
  };
  const { options } = document;
  // The purchaser's corrections are laid over the quotes once, here, for everything shown below.
  const corrected = useMemo(() => corrected_document(document), [document]);
  const rated = foreignCurrencies(corrected);

  const save = async () => {
    setBusy(true);
    try {
      await session.save();
      setStatus('common.saved');
    } catch (failure) {
      setStatus(error_text(failure));
    } finally {
      setBusy(false);
    }
  };

  const copy = async () => {
    try {
      await navigator.clipboard.writeText(clarification ?? '');
      setStatus('common.copied');
    } catch {
      setStatus('error.input');
    }
  };

  const replace = async (index: number, file: File) => {
    setBusy(true);
    setStatus('Processing…');
    try {
      const outcome = await replaceOffer(document, index, file, {
        saveDirectly: (current) => session.saveDirectly(current),
        process: (chosen) => runPipeline(chosen, pipelineSteps),
        difference: differences,
      });
      if (outcome.kind === 'refused') {
        setStatus(outcome.status);
        return;
      }
      // Edits made while the file was processed are kept.
      const latest = session.snapshot().document ?? document;
      edit(withReplacedQuote(latest, index, outcome.quote));
      setChanges(outcome.changes);
    } finally {
      setBusy(false);
    }
  };

  const changedValue = (value: FieldDifference['before']) =>
    value === null || value === undefined || value === ''
      ? t('common.unknown')
      : typeof value === 'number'
        ? format.number(value)
        : value;

  return (
    <EvidenceProvider quotes={document.quotes}>
      <EnteredValues options={options}>
        <div className="workspace-result">
          <aside className="workspace-inspector">
            <p
              className={
                autosaveStatus === 'history.saveError'
                  ? 'workspace-autosave workspace-autosave-failed'
                  : 'workspace-autosave'
              }
              role="status"
              data-testid="autosave-status"
            >
              {autosaveStatus ? t(autosaveStatus) : ''}
            </p>

            <section className="workspace-controls pane">
              <label className="field workspace-title-field">
                <span className="field-label">{t('comparison.title')}</span>
                <input
                  className="text-field"
                  maxLength={199}
                  value={document.title}
                  onChange={(event) => edit(withTitle(document, event.currentTarget.value))}
                />
              </label>
              <label className="field">
                <span className="field-label">{t('comparison.quantity')}</span>
                <NumberField
                  min={0.001}
                  value={options.quantity === 0 ? null : options.quantity}
                  onTyped={(typed) => edit(withQuantity(document, typed))}
                />
              </label>
              <label className="field">
                <span className="field-label">{t('comparison.unit')}</span>
                <select
                  className="select-field"
                  value={options.unit}
                  onChange={(event) => edit(withUnit(document, event.currentTarget.value))}
                >
                  {unitChoices(corrected).map((unit) => (
                    <option key={unit} value={unit}>
                      {unit === '' ? t('common.unknown') : displayUnit(unit)}
                    </option>
                  ))}
                </select>
              </label>
              <label className="field">
                <span className="field-label">{t('comparison.currency')}</span>
                <select
                  className="select-field"
                  value={options.currency}
                  onChange={(event) => edit(withCurrency(document, event.currentTarget.value, new Date()))}
                >
                  {currencyChoices(corrected).map((code) => (
                    <option key={code} value={code}>
                      {code}
                    </option>
                  ))}
                </select>
              </label>
              <PriceBasisControl document={document} t={t} onChange={edit} />
              <button
                type="button"
                className="button-primary workspace-save"
                disabled={busy || !evaluation.ok || document.title.trim() === ''}
                onClick={save}
              >
                {t('common.save')}
              </button>
            </section>

            {rated.length > 0 && (
              <details className="workspace-section workspace-disclosure">
                <summary>{t('comparison.fx')}</summary>
                <p className="small-print">{t('comparison.fxHint')}</p>
                <div className="workspace-rates">
                  {rated.map((code) => (
                    <label key={code} className="workspace-rate">
                      <span>1 {code} = </span>
                      <NumberField
                        min={0.000001}
                        aria-label={`1 ${code} = ${options.currency}`}
                        value={options.rates[code] ?? null}
                        onTyped={(typed) => edit(withRate(document, code, typed, new Date()))}
                      />
                      <span>{options.currency}</span>
                    </label>
                  ))}
                </div>
                <p className="small-print">
                  {Number.isNaN(Date.parse(options.rateTimestamp))
                    ? options.rateTimestamp
                    : format.dateTime(new Date(options.rateTimestamp))}
                </p>
              </details>
            )}

            <p className="workspace-page-status" role="status">
              {status ? t(status) : ''}
            </p>

            <ReaderList quotes={document.quotes} t={t} />
          </aside>

          <div className="workspace-result-main">
            {!evaluation.ok && (
              <p className="error-panel" role="alert">
                {t(evaluation.error)}
              </p>
            )}

            {evaluation.ok && brief && (
              <>
                <SharingActions
                  document={corrected}
                  analysis={evaluation.analysis}
                  brief={brief}
                  language={language}
                  t={t}
                  session={session}
                />
                <Brief brief={brief} ranked={evaluation.analysis.best.length > 0} />
                <DetailTable
                  document={document}
                  analysis={evaluation.analysis}
                  format={format}
                  onReference={(index) => edit(withReference(document, index))}
                  onFee={(index, typed) => edit(withFee(document, index, typed))}
                  onConfirmed={(index, checked) => edit(withConfirmed(document, index, checked))}
                  onSelect={(index) => edit(withSelectedOffer(document, index))}
                  onClarify={(index) => setClarification(clarificationOf(document, evaluation, index, language))}
                  onCorrect={(index, field, value) =>
                    edit(
                      value === null
                        ? without_correction(document, index, field)
                        : with_correction(document, index, field, value),
                    )
                  }
                />
              </>
            )}

            {clarification !== null && (
              <section className="workspace-section pane" aria-label={t('missing.generate')}>
                <div className="workspace-section-head">
                  <h2>{t('missing.generate')}</h2>
                  <button type="button" className="button-secondary" onClick={copy}>
                    {t('common.copy')}
                  </button>
                </div>
                <textarea
                  className="text-field workspace-clarification"
                  rows={8}
                  aria-label={t('missing.generate')}
                  value={clarification}
                  onChange={(event) => setClarification(event.currentTarget.value)}
                />
              </section>
            )}

            <label className="field workspace-section">
              <span className="field-label">{t('comparison.note')}</span>
              <textarea
                className="text-field"
                rows={4}
                value={document.decisionSummary ?? ''}
                onChange={(event) => edit(withDecisionSummary(document, event.currentTarget.value))}
              />
            </label>

            <SourceTexts quotes={document.quotes} />

            <details className="workspace-section workspace-disclosure">
              <summary>{t('revision.title')}</summary>
              <p className="small-print">{t('revision.hint')}</p>
              <ul className="workspace-revisions">
                {document.quotes.map((quote, index) => (
                  <li key={index} className="workspace-revision">
                    <span className="workspace-column-name">{offerName(quote)}</span>
                    <label className="button-secondary workspace-replace">
                      {t('revision.replace')}
                      <input
                        type="file"
                        className="visually-hidden"
                        accept=".pdf,application/pdf"
                        disabled={busy}
                        aria-label={`${t('revision.replace')} · ${offerName(quote)}`}
                        onChange={(event) => {
                          const file = event.currentTarget.files?.[0];
                          event.currentTarget.value = '';
                          if (file) void replace(index, file);
                        }}
                      />
                    </label>
                  </li>
                ))}
              </ul>
              {changes && (
                <ul className="workspace-changes" aria-label={t('revision.title')}>
                  {changes.map((change) => (
                    <li key={change.field}>
                      {t(LABEL_KEYS[change.field])}: {changedValue(change.before)} →{' '}
                      <strong>{changedValue(change.after)}</strong>
                    </li>
                  ))}
                </ul>
              )}
            </details>
          </div>
        </div>
      </EnteredValues>
    </EvidenceProvider>
  );
}
