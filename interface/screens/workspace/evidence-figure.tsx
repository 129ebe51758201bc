// A figure read from a supplier's document: activating it shows the place in the
// document's text. Without a place to show it is plain text.

import { useId, useRef, type ReactNode } from 'react';
import { read_warning, type FieldName } from '../../intake';
import { useTranslator } from '../language/language';
import { offer_name } from './display';
import { evidence_of, useEvidence } from './evidence-context';
import { EnteredMark, useEntered } from './entered-values';
import { filled } from './filled-text';
import './evidence.css';

interface FigureProps {
  /** Index of the quote the figure belongs to. */
  index: number;
  field: FieldName;
  /** The figure as the page shows it; also what the accessible name says. */
  text: string;
  /** What the figure is (a table row's label), where the same figure is offered twice on the page. */
  label?: string;
  children?: ReactNode;
}

export function Figure({ index, field, text, label, children }: FigureProps) {
  const t = useTranslator();
  const evidence = useEvidence();
  const button = useRef<HTMLButtonElement>(null);
  const note_id = useId();
  // An entered value was not read anywhere in the document: it is marked instead.
  const entered = useEntered(index, field);
  const quote = evidence?.quotes[index];
  if (entered)
    return (
      <>
        {children ?? text}
        <EnteredMark />
      </>
    );
  if (!evidence || !quote || evidence_of(quote, field) === null) return <>{children ?? text}</>;

  const { shown } = evidence;
  // A value read from a scan is never shown as a confident figure.
  const scanned = recognised(quote.warnings, field);
  const active = shown !== null && shown.index === index && shown.field === field;
  const unplaced = active && !shown.place.found && shown.origin === button.current ? shown.place : null;
  return (
    <>
      <button
        ref={button}
        type="button"
        className={active ? 'evidence-figure evidence-figure-active' : 'evidence-figure'}
        aria-label={`${filled(t('evidence.show'), { value: text, supplier: offer_name(quote) })}${label ? ` · ${label}` : ''}${scanned ? ` · ${t('scan.valueNote')}` : ''}`}
        aria-describedby={unplaced ? note_id : undefined}
        onClick={(event) => evidence.show(index, field, event.currentTarget)}
      >
        {children ?? text}
        {scanned && (
          <span className="evidence-scan-mark" title={t('scan.valueNote')} aria-hidden="true">
            {t('scan.valueMark')}
          </span>
        )}
      </button>
      {unplaced && !unplaced.found && (
        <span id={note_id} className="evidence-note" role="status">
          {t(unplaced.reason)}
        </span>
      )}
    </>
  );
}

function recognised(warnings: unknown, field: FieldName): boolean {
  return (
    Array.isArray(warnings) &&
    warnings.some((stored) => {
      const warning = read_warning(stored);
      return warning?.code === 'review.recognised' && warning.field === field;
    })
  );
}
