// The saved revisions of one comparison, newest first, each offer with the values that
// changed since the next older revision.

import { forwardRef } from 'react';
import {
  corrected_quote,
  line_changes,
  offer_changes,
  offer_name,
  price_basis_change,
  quote_corrections,
  revision_difference,
  setting_changes,
  type OfferChange,
  type SettingChange,
  type ComparisonDocument,
  type ComparisonQuote,
  type FieldDifference,
  type PriceBasis,
} from '../../analysis';
import { LABEL_KEYS } from '../../intake';
import { format_date_time, moment_of_seconds, translator, type Language, type Translator } from '../../catalogue';

/** One revision as `comparison_revisions` answers it. */
export interface Revision {
  number: number;
  timestamp: number;
  /** the document as saved then, or null when its stored text was unreadable */
  data: ComparisonDocument | null;
}

/** A value as stored: numbers and texts unchanged, an absent value as "—". */
function stored_value(value: unknown): string {
  if (value === null || value === undefined) return '—';
  if (typeof value === 'string' || typeof value === 'number') return String(value);
  return JSON.stringify(value);
}

/** "Requested quantity: 0 → 500", "Manual exchange rates · SGD: — → 0.68" */
function setting_line(change: SettingChange, t: Translator): string {
  const values = `${stored_value(change.before)} → ${stored_value(change.after)}`;
  if (change.kind === 'rate') return `${t('comparison.fx')} · ${change.currency}: ${values}`;
  const label =
    change.setting === 'quantity'
      ? t('comparison.quantity')
      : change.setting === 'unit'
        ? t('comparison.unit')
        : change.setting === 'currency'
          ? t('comparison.currency')
          : t('comparison.reference');
  return `${label}: ${values}`;
}

/** "Quoted total (entered): — → 6500", "Other costs (original currency): — → 120" */
function offer_change_line(change: OfferChange, t: Translator): string {
  if (change.kind === 'reviewed') {
    const mark = (reviewed: boolean) => (reviewed ? t('sharing.reviewed') : t('sharing.notReviewed'));
    return `${t('Review required')}: ${mark(change.before)} → ${mark(change.after)}`;
  }
  const values = `${stored_value(change.before)} → ${stored_value(change.after)}`;
  if (change.kind === 'fee') return `${t('comparison.fees')}: ${values}`;
  return `${t('revision.enteredValue').replace('{field}', t(LABEL_KEYS[change.field]))}: ${values}`;
}

/** "Unit price: 12.4 → 12.5" */
function difference_line(difference: FieldDifference, t: Translator): string {
  return `${t(LABEL_KEYS[difference.field])}: ${stored_value(difference.before)} → ${stored_value(difference.after)}`;
}

function basis_label(basis: PriceBasis, t: Translator): string {
  return t(basis === 'total' ? 'comparison.basis.total' : 'comparison.basis.unit');
}

function quotes_of(document: ComparisonDocument | null): ComparisonQuote[] {
  return document && Array.isArray(document.quotes) ? document.quotes : [];
}

function quote_record(quote: unknown): quote is ComparisonQuote {
  return quote !== null && typeof quote === 'object' && !Array.isArray(quote);
}

interface RevisionPanelProps {
  title: string;
  revisions: readonly Revision[];
  language: Language;
}

export const RevisionPanel = forwardRef<HTMLHeadingElement, RevisionPanelProps>(function RevisionPanel(
  { title, revisions, language },
  heading,
) {
  const t = translator(language);
  return (
    <section className="pane history-revision-panel" aria-labelledby="history-revision-heading">
      <h2 id="history-revision-heading" ref={heading} tabIndex={-1}>
        {t('revision.title')}
      </h2>
      <p className="small-print history-revision-of">{title}</p>
      {revisions.map((revision, position) => {
        const older = revisions[position + 1];
        const older_quotes = quotes_of(older?.data ?? null);
        const basis_change = price_basis_change(older?.data, revision.data);
        const moment =
          typeof revision.timestamp === 'number'
            ? format_date_time(language, moment_of_seconds(revision.timestamp))
            : '—';
        return (
          <article
            className="history-revision"
            key={`${revision.number}:${position}`}
            aria-label={`#${revision.number}`}
          >
            <h3>
              #{revision.number} · {moment}
            </h3>
            {basis_change && (
              <p className="history-basis-change">
                {t('comparison.priceBasis')}: {basis_label(basis_change.before, t)} →{' '}
                {basis_label(basis_change.after, t)}
              </p>
            )}
            {older?.data &&
              revision.data &&
              line_changes(older.data, revision.data).map((key) => (
                <p key={key} className="history-basis-change history-line-change">
                  {t(key)}
                </p>
              ))}
            {older?.data && revision.data && (
              <SettingChanges changes={setting_changes(older.data, revision.data)} t={t} />
            )}
            {quotes_of(revision.data).map((quote, index) => {
              if (!quote_record(quote)) return null;
              const before = older_quotes[index];
              const differences = quote_record(before) ? revision_difference(before, quote) : [];
              const changes = older?.data ? offer_changes(older.data, revision.data, index) : [];
              // Named as the purchaser last saw it, entered supplier included.
              const shown = revision.data
                ? corrected_quote(quote, quote_corrections(revision.data.options, index))
                : quote;
              return (
                <div className="history-revision-offer" key={index}>
                  <strong>{offer_name(shown)}</strong>
                  {differences.length === 0 && changes.length === 0 ? (
                    <p className="history-no-changes">{t('revision.noChanges')}</p>
                  ) : (
                    <ul className="history-differences">
                      {differences.map((difference) => (
                        <li key={difference.field}>{difference_line(difference, t)}</li>
                      ))}
                      {changes.map((change, position) => (
                        <li key={`change-${position}`}>{offer_change_line(change, t)}</li>
                      ))}
                    </ul>
                  )}
                </div>
              );
            })}
          </article>
        );
      })}
    </section>
  );
});

function SettingChanges({ changes, t }: { changes: SettingChange[]; t: Translator }) {
  if (changes.length === 0) return null;
  return (
    <div className="history-revision-offer">
      <strong>{t('revision.options')}</strong>
      <ul className="history-differences">
        {changes.map((change, position) => (
          <li key={position}>{setting_line(change, t)}</li>
        ))}
      </ul>
    </div>
  );
}
