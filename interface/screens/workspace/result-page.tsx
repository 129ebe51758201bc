// The result page: the open comparison with its brief, controls, detailed table,
// clarification text, notes, source texts and offer revisions. Every change goes
// through the workspace session, which saves it shortly after.

import { useMemo, useRef, useState } from 'react';
import {
  corrected_document,
  has_no_document,
  offered_rates,
  rate_entries,
  rate_note,
  remembered_rates_of,
  with_correction,
  with_offer_without_document,
  without_correction,
  without_offer,
  type ComparisonDocument,
  type FieldDifference,
  type OfferedRates,
} from '../../analysis';
import { formatters } from '../../catalogue';
import { LABEL_KEYS } from '../../intake';
import { message_key_of } from '../frame/error-text';
import { useFrame } from '../frame/frame-state';
import { useLanguage } from '../language/language';
import { Brief } from './brief';
import { ChoiceField } from './choice-field';
import { useWorkspace, useWorkspaceState } from './context';
import { DetailTable } from './detail-table';
import { EnteredValues } from './entered-values';
import { EvidenceProvider } from './evidence-context';
import { LinesView } from './lines/lines-view';
import { display_unit, offer_name, type ValueFormat } from './display';
import { NumberField } from './number-field';
import {
  currency_choices,
  foreign_currencies,
  unit_choices,
  with_confirmed,
  with_currency,
  with_decision_summary,
  with_fee,
  with_quantity,
  with_rate,
  with_reference,
  with_selected_offer,
  with_title,
  with_unit,
} from './options';
import { run_pipeline } from './pipeline';
import { PriceBasisControl } from './price-basis-control';
import { ReaderList } from './reader-list';
import type { ErrorLine } from '../frame/error-line';
import { SharingActions } from './sharing/sharing-actions';
import { replace_offer, with_replaced_quote } from './replace-offer';
import { SourceTexts } from './source-texts';
import {
  brief_of,
  clarification_of,
  comparisonDefaults,
  differences,
  evaluate_document,
  pipeline_steps,
} from './wiring';
import './workspace.css';

export function ResultPage() {
  const { language, t } = useLanguage();
  const session = useWorkspace();
  const { desktop } = useFrame();
  const { document, leftOut, autosaveStatus } = useWorkspaceState();
  if (!document) return null;
  // Another base currency is offered the rates entered earlier for it.
  const offered_for = (base: string) =>
    offered_rates(base, comparisonDefaults(desktop.defaults), remembered_rates_of(desktop.rememberedRates));
  return (
    <ResultView
      key={document.id}
      document={document}
      offeredFor={offered_for}
      leftOut={leftOut}
      autosaveStatus={autosaveStatus}
      language={language}
      t={t}
      session={session}
    />
  );
}

interface ResultViewProps {
  document: ComparisonDocument;
  /** Chosen files the import could not read, named beside the files read. */
  leftOut: readonly ErrorLine[];
  autosaveStatus: string;
  language: Parameters<typeof formatters>[0];
  t: (key: string) => string;
  session: ReturnType<typeof useWorkspace>;
  offeredFor: (base: string) => OfferedRates;
}

function ResultView({ document, leftOut, autosaveStatus, language, t, session, offeredFor }: ResultViewProps) {
  const [busy, set_busy] = useState(false);
  const [status, set_status] = useState('');
  const [clarification, set_clarification] = useState<string | null>(null);
  const [changes, set_changes] = useState<FieldDifference[] | null>(null);
  // The offer just added: its first control takes the focus once the table shows it.
  const [added_offer, set_added_offer] = useState<number | null>(null);
  const add_button = useRef<HTMLButtonElement>(null);

  const format: ValueFormat = useMemo(() => ({ t, ...formatters(language) }), [t, language]);
  const evaluation = useMemo(() => evaluate_document(document), [document]);
  const brief = useMemo(
    () => (evaluation.ok ? brief_of(document, evaluation, language) : null),
    [document, evaluation, language],
  );

  const edit = (next: ComparisonDocument) => {
    session.edit(next);
    set_status('');
  };
  const { options } = document;
  // The purchaser's corrections are laid over the quotes once, here, for everything shown below.
  const corrected = useMemo(() => corrected_document(document), [document]);
  const rated = foreign_currencies(corrected);
  const rate_notes = new Map(
    rate_entries(corrected).map((entry) => [entry.currency, rate_note(entry, t, format.dateTime)]),
  );

  const save = async () => {
    set_busy(true);
    try {
      await session.save();
      set_status('common.saved');
    } catch (failure) {
      set_status(message_key_of(failure));
    } finally {
      set_busy(false);
    }
  };

  const copy = async () => {
    try {
      await navigator.clipboard.writeText(clarification ?? '');
      set_status('common.copied');
    } catch {
      set_status('error.input');
    }
  };

  const replace = async (index: number, file: File) => {
    set_busy(true);
    set_status('Processing…');
    try {
      const outcome = await replace_offer(document, index, file, {
        saveDirectly: (current) => session.saveDirectly(current),
        process: (chosen) => run_pipeline(chosen, pipeline_steps),
        difference: differences,
      });
      if (outcome.kind === 'refused') {
        set_status(outcome.status);
        return;
      }
      // Edits made while the file was processed are kept.
      const latest = session.snapshot().document ?? document;
      edit(with_replaced_quote(latest, index, outcome.quote));
      set_changes(outcome.changes);
    } finally {
      set_busy(false);
    }
  };

  const add_offer = () => {
    const next = with_offer_without_document(document, t('offer.withoutDocument'));
    if (next === document) return;
    edit(next);
    set_added_offer(next.quotes.length - 1);
  };

  const remove_offer = (index: number) => {
    edit(without_offer(document, index));
    add_button.current?.focus();
  };

  const changed_value = (value: FieldDifference['before']) =>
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
                  onChange={(event) => edit(with_title(document, event.currentTarget.value))}
                />
              </label>
              <label className="field">
                <span className="field-label">{t('comparison.quantity')}</span>
                <NumberField
                  min={0.001}
                  value={options.quantity === 0 ? null : options.quantity}
                  onTyped={(typed) => edit(with_quantity(document, typed))}
                />
              </label>
              <ChoiceField
                label={t('comparison.unit')}
                value={options.unit}
                choices={unit_choices(corrected)}
                choiceText={(unit) => (unit === '' ? t('common.unknown') : display_unit(unit))}
                onChoose={(unit) => edit(with_unit(document, unit))}
              />
              <ChoiceField
                label={t('comparison.currency')}
                value={options.currency}
                choices={currency_choices(corrected)}
                onChoose={(code) => edit(with_currency(document, code, new Date(), offeredFor(code)))}
              />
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
                    <div key={code}>
                      <label className="workspace-rate">
                        <span>1 {code} = </span>
                        <NumberField
                          min={0.000001}
                          aria-label={`1 ${code} = ${options.currency}`}
                          aria-describedby={rate_notes.has(code) ? `rate-note-${code}` : undefined}
                          value={options.rates[code] ?? null}
                          onTyped={(typed) => edit(with_rate(document, code, typed, new Date()))}
                        />
                        <span>{options.currency}</span>
                      </label>
                      {rate_notes.has(code) && (
                        <p id={`rate-note-${code}`} className="small-print workspace-rate-note">
                          {rate_notes.get(code)}
                        </p>
                      )}
                    </div>
                  ))}
                </div>
              </details>
            )}

            <p className="workspace-page-status" role="status">
              {status ? t(status) : ''}
            </p>

            <ReaderList
              quotes={corrected.quotes}
              leftOut={leftOut}
              t={t}
              onAdd={add_offer}
              onRemove={remove_offer}
              addButton={add_button}
            />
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
                  focusOffer={added_offer}
                  onFocused={() => set_added_offer(null)}
                  onReference={(index) => edit(with_reference(document, index))}
                  onFee={(index, typed) => edit(with_fee(document, index, typed))}
                  onConfirmed={(index, checked) => edit(with_confirmed(document, index, checked))}
                  onSelect={(index) => edit(with_selected_offer(document, index, new Date()))}
                  onClarify={(index) => set_clarification(clarification_of(document, evaluation, index, language))}
                  onCorrect={(index, field, value) =>
                    edit(
                      value === null
                        ? without_correction(document, index, field)
                        : with_correction(document, index, field, value),
                    )
                  }
                />
                <LinesView document={document} corrected={corrected} format={format} onChange={edit} />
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
                  onChange={(event) => set_clarification(event.currentTarget.value)}
                />
              </section>
            )}

            <label className="field workspace-section">
              <span className="field-label">{t('comparison.note')}</span>
              <textarea
                className="text-field"
                rows={4}
                value={document.decisionSummary ?? ''}
                onChange={(event) => edit(with_decision_summary(document, event.currentTarget.value))}
              />
            </label>

            <SourceTexts quotes={document.quotes} />

            <details className="workspace-section workspace-disclosure">
              <summary>{t('revision.title')}</summary>
              <p className="small-print">{t('revision.hint')}</p>
              <ul className="workspace-revisions">
                {document.quotes.map((quote, index) => (
                  <li key={index} className="workspace-revision">
                    <span className="workspace-column-name">{offer_name(quote)}</span>
                    {/* An offer without a document has no file to replace; its values are edited in the table. */}
                    {!has_no_document(quote) && (
                      <label className="button-secondary workspace-replace">
                        {t('revision.replace')}
                        <input
                          type="file"
                          className="visually-hidden"
                          accept=".pdf,application/pdf"
                          disabled={busy}
                          aria-label={`${t('revision.replace')} · ${offer_name(quote)}`}
                          onChange={(event) => {
                            const file = event.currentTarget.files?.[0];
                            event.currentTarget.value = '';
                            if (file) void replace(index, file);
                          }}
                        />
                      </label>
                    )}
                  </li>
                ))}
              </ul>
              {changes && (
                <ul className="workspace-changes" aria-label={t('revision.title')}>
                  {changes.map((change) => (
                    <li key={change.field}>
                      {t(LABEL_KEYS[change.field])}: {changed_value(change.before)} →{' '}
                      <strong>{changed_value(change.after)}</strong>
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
