// The offers' source texts. A figure chosen on the page is marked where it was read,
// scrolled into view and given the focus, until another is chosen or Escape.

import { useEffect, useRef } from 'react';
import { has_no_document } from '../../analysis';
import type { ExtractedQuote } from '../../intake';
import { useTranslator } from '../language/language';
import { useEvidence } from './evidence-context';
import { ReviewNotes } from './review-notes';
import './evidence.css';

export function SourceTexts({ quotes }: { quotes: readonly ExtractedQuote[] }) {
  const t = useTranslator();
  const evidence = useEvidence();
  const mark = useRef<HTMLElement>(null);
  const shown = evidence?.shown ?? null;
  const place = shown?.place.found ? shown.place : null;

  useEffect(() => {
    const element = mark.current;
    if (!element) return;
    element.scrollIntoView?.({ block: 'center' });
    element.focus({ preventScroll: true });
  }, [shown?.serial, place?.start, evidence?.sourceOpen]);

  return (
    <details
      className="workspace-section workspace-disclosure"
      open={evidence?.sourceOpen}
      onToggle={(event) => evidence?.setSourceOpen(event.currentTarget.open)}
    >
      <summary>{t('Source text & verified details')}</summary>
      {quotes.map((quote, index) => {
        // An offer taken by telephone or e-mail has no text to show.
        if (has_no_document(quote)) return null;
        const marked = place && shown?.index === index ? place : null;
        return (
          <section key={index} className="workspace-source">
            <h3>{quote.filename}</h3>
            {marked && <p className="small-print">{t('evidence.markedHint')}</p>}
            <pre className="source-text selectable">
              {marked ? (
                <>
                  {quote.source.slice(0, marked.start)}
                  <mark ref={mark} tabIndex={-1} className="evidence-mark">
                    {quote.source.slice(marked.start, marked.end)}
                  </mark>
                  {quote.source.slice(marked.end)}
                </>
              ) : (
                quote.source
              )}
            </pre>
            <ReviewNotes warnings={quote.warnings} />
          </section>
        );
      })}
    </details>
  );
}
