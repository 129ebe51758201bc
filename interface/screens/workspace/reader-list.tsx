// Which reader read each file of the comparison, why the model did not when it failed, and,
// once below the list, that no model is set up and where to set one up. Chosen files that
// could not be read at all follow, each with its reason, as left out of the comparison.

import { useId } from 'react';
import type { ComparisonDocument } from '../../analysis';
import type { ErrorLine } from '../frame/error-line';
import { reason_text } from '../frame/error-text';
import { FileName } from './file-name';
import { not_set_up_notes, reading_method_key, reading_method_of } from './reading-method';
import './reader-list.css';

interface ReaderListProps {
  quotes: ComparisonDocument['quotes'];
  /** Chosen files that yielded no offer, with the reason. */
  leftOut?: readonly ErrorLine[];
  t: (key: string) => string;
}

export function ReaderList({ quotes, leftOut = [], t }: ReaderListProps) {
  const heading_id = useId();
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
      {not_set_up_notes(quotes.map((quote) => quote.processingIssue)).map((note) => (
        <p key={note} className="workspace-setup-note workspace-reader-note" data-testid="readers-note">
          {t(note)}
        </p>
      ))}
    </section>
  );
}
