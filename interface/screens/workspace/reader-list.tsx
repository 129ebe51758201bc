// Which reader read each file of the comparison, why the model did not when it failed, and,
// once below the list, that no model is set up and where to set one up. Chosen files that
// could not be read at all follow, each with its reason, as left out of the comparison.
// Offers taken by telephone or e-mail are added and removed here.

import { useId, type Ref } from 'react';
import { can_add_offer, type ComparisonDocument } from '../../analysis';
import type { ErrorLine } from '../frame/error-line';
import { reason_text } from '../frame/error-text';
import { offer_name } from './display';
import { FileName } from './file-name';
import { not_set_up_notes, reading_method_key, reading_method_of } from './reading-method';
import './reader-list.css';

interface ReaderListProps {
  quotes: ComparisonDocument['quotes'];
  /** Chosen files that yielded no offer, with the reason. */
  leftOut?: readonly ErrorLine[];
  t: (key: string) => string;
  /** Adds an offer without a document; the action is left out without it. */
  onAdd?: () => void;
  /** Removes the offer without a document at `index`. */
  onRemove?: (index: number) => void;
  /** The add action's own element, so that the focus can return to it. */
  addButton?: Ref<HTMLButtonElement>;
}

export function ReaderList({ quotes, leftOut = [], t, onAdd, onRemove, addButton }: ReaderListProps) {
  const heading_id = useId();
  const hint_id = useId();
  const full = !can_add_offer({ quotes });
  return (
    <section className="workspace-readers pane" aria-labelledby={heading_id} data-testid="readers">
      <h2 id={heading_id}>{t('reading.files')}</h2>
      <ul>
        {quotes.map((quote, index) => {
          const reader = reading_method_of(quote);
          return (
            <li key={index} className={`workspace-reader workspace-reader-${reader}`}>
              <span className="workspace-reader-file">
                <FileName name={quote.filename} />
              </span>
              {/* One line says how: a scan is read from its page images, whichever reader took the text. */}
              <span className="workspace-reader-by">
                {quote.scanned === true ? t('scan.quoteScanned') : t(reading_method_key(reader))}
              </span>
              {reader === 'document' && quote.processingIssue && (
                <span className="small-print">{reason_text(quote.processingIssue, t)}</span>
              )}
              {reader === 'entered' && onRemove && (
                <button
                  type="button"
                  className="text-button workspace-reader-remove"
                  aria-label={`${t('offer.remove')} · ${offer_name(quote)}`}
                  onClick={() => onRemove(index)}
                >
                  {t('offer.remove')}
                </button>
              )}
            </li>
          );
        })}
        {leftOut.map((line, index) => (
          <li key={`left-out-${index}`} className="workspace-reader workspace-reader-left-out">
            <span className="workspace-reader-file">
              <FileName name={line.file ?? ''} />
            </span>
            <span className="workspace-reader-by">{t('reading.leftOut')}</span>
            <span className="small-print">{reason_text(line.key, t)}</span>
          </li>
        ))}
      </ul>
      {onAdd && (
        <div className="workspace-reader-add">
          {/* Disabled rather than hidden when full, so the reason stays where the action was. */}
          <button
            ref={addButton}
            type="button"
            className="button-secondary"
            disabled={full}
            aria-describedby={hint_id}
            onClick={onAdd}
          >
            {t('offer.add')}
          </button>
          <p id={hint_id} className="small-print">
            {full ? t('offer.full') : t('offer.addHint')}
          </p>
        </div>
      )}
      {not_set_up_notes(quotes.map((quote) => quote.processingIssue)).map((note) => (
        <p key={note} className="workspace-setup-note workspace-reader-note" data-testid="readers-note">
          {t(note)}
        </p>
      ))}
    </section>
  );
}
