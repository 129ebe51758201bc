// Which reader read each file of the comparison, and why the model did not when it failed.

import { useId } from 'react';
import type { ComparisonDocument } from '../../analysis';
import { FileName } from './file-name';
import { readerKey, readerOf } from './reader';
import './reader-list.css';

interface ReaderListProps {
  quotes: ComparisonDocument['quotes'];
  t: (key: string) => string;
}

export function ReaderList({ quotes, t }: ReaderListProps) {
  const headingId = useId();
  return (
    <section className="workspace-readers pane" aria-labelledby={headingId} data-testid="readers">
      <h2 id={headingId}>{t('reading.files')}</h2>
      <ul>
        {quotes.map((quote, index) => {
          const reader = readerOf(quote);
          return (
            <li key={index} className={`workspace-reader workspace-reader-${reader}`}>
              <span className="workspace-reader-file">
                <FileName name={quote.filename} />
              </span>
              <span className="workspace-reader-by">{t(readerKey(reader))}</span>
              {reader === 'document' && quote.processingIssue && (
                <span className="small-print">{t(quote.processingIssue)}</span>
              )}
            </li>
          );
        })}
      </ul>
    </section>
  );
}
