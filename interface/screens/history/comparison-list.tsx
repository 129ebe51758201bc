// The list of saved comparisons: one entry per comparison with its date, suppliers and
// value, a button that opens it and one that shows its offer revisions.

import { memo, useId } from 'react';
import { offer_name, type ComparisonDocument } from '../../analysis';
import { format_amount, format_date, format_time, moment_of_seconds, translator, type Language } from '../../catalogue';
import { history_summary, type SummaryKind } from './summary';

interface ComparisonListProps {
  /** every saved comparison, in the order of the list */
  comparisons: readonly ComparisonDocument[];
  /** the ones that match the search; the others stay mounted but hidden */
  shown: ReadonlySet<ComparisonDocument>;
  language: Language;
  onOpen: (document: ComparisonDocument) => void;
  onRevisions: (document: ComparisonDocument) => void;
}

// Entries that do not match are hidden rather than removed: a keystroke then only flips
// the visibility of the entries it concerns instead of building hundreds of them anew.
export function ComparisonList({ comparisons, shown, language, onOpen, onRevisions }: ComparisonListProps) {
  const t = translator(language);
  return (
    <div className="history-list" hidden={shown.size === 0}>
      <div className="history-columns" aria-hidden="true">
        <span>{t('history.date')}</span>
        <span>{t('history.suppliers')}</span>
        <span>{t('history.value')}</span>
      </div>
      <ul className="history-entries">
        {comparisons.map((document, position) => (
          // Ids are unique in the store; the position only guards against a malformed listing.
          <ListedEntry
            key={`${String(document.id)}:${position}`}
            hidden={!shown.has(document)}
            document={document}
            language={language}
            onOpen={onOpen}
            onRevisions={onRevisions}
          />
        ))}
      </ul>
    </div>
  );
}

const ListedEntry = memo(function ListedEntry({ hidden, ...entry }: EntryProps & { hidden: boolean }) {
  return (
    <li className="history-entry" hidden={hidden}>
      <ComparisonEntry {...entry} />
    </li>
  );
});

/** The offer's name, or null for a stored quote that is no object. */
function quote_name(quote: unknown): string | null {
  if (quote === null || typeof quote !== 'object') return null;
  const name: unknown = offer_name(quote as ComparisonDocument['quotes'][number]);
  return typeof name === 'string' ? name : null;
}

/** The distinct offer names of a comparison in quote order. */
export function offer_names(document: ComparisonDocument): string[] {
  const quotes: unknown[] = Array.isArray(document.quotes) ? document.quotes : [];
  return [...new Set(quotes.map(quote_name).filter((name): name is string => name !== null))];
}

function basis_key(kind: SummaryKind, t: (key: string) => string): string {
  switch (kind) {
    case 'recommended':
      return t('history.recommended');
    case 'price':
      return t('history.price');
    case 'unknown':
      return t('history.unknown');
  }
}

interface EntryProps {
  document: ComparisonDocument;
  language: Language;
  onOpen: (document: ComparisonDocument) => void;
  onRevisions: (document: ComparisonDocument) => void;
}

// Memoised: showing or hiding an entry does not build its content again.
const ComparisonEntry = memo(function ComparisonEntry({ document, language, onOpen, onRevisions }: EntryProps) {
  const t = translator(language);
  const cellsId = useId();
  const title = typeof document.title === 'string' ? document.title : '';

  const moment = typeof document.updatedAt === 'number' && Number.isFinite(document.updatedAt) ? moment_of_seconds(document.updatedAt) : null;
  const suppliers = offer_names(document).join(' · ');

  const summary = history_summary(document);
  const quotes = Array.isArray(document.quotes) ? document.quotes : [];
  const names = summary.indices
    .map((index) => quote_name(quotes[index]))
    .filter((name) => name !== null)
    .join(' / ');
  const currency = typeof document.options?.currency === 'string' ? document.options.currency : '';
  const value = summary.cost !== null ? format_amount(language, summary.cost, currency) : t('history.unknown');
  const basis = basis_key(summary.kind, t);
  const valueTooltip = names !== '' ? `${names} · ${basis}` : basis;

  return (
    <>
      <button type="button" className="history-open" aria-label={`${t('Open comparison')}: ${title}`} aria-describedby={cellsId} onClick={() => onOpen(document)}>
        <span id={cellsId} className="history-cells">
          <span className="history-cell history-date">
            <span className="visually-hidden">{t('history.date')}: </span>
            {moment ? (
              <>
                <span className="history-day">{format_date(language, moment)}</span>
                <span className="history-time">{format_time(language, moment)}</span>
              </>
            ) : (
              <span className="history-day">—</span>
            )}
          </span>
          <span className="history-cell history-who">
            <span className="visually-hidden">{t('history.suppliers')}: </span>
            <strong className="history-suppliers" title={suppliers}>
              {suppliers}
            </strong>
            <span className="history-title" title={title}>
              {title}
            </span>
          </span>
          <span className={`history-cell history-value history-value-${summary.kind}`} title={valueTooltip}>
            <span className="visually-hidden">{t('history.value')}: </span>
            <span className="history-amount">{value}</span>
            {names !== '' && <span className="history-names">{names}</span>}
            <span className="history-basis">{basis}</span>
          </span>
        </span>
      </button>
      <button type="button" className="text-button history-revisions" aria-label={`${t('revision.title')} · ${title}`} onClick={() => onRevisions(document)}>
        {t('revision.title')}
      </button>
    </>
  );
});
