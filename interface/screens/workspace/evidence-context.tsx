// Which figure the result page is showing in its document: the offer, the field, the
// place found in the source text and the control that asked, so that Escape can
// give the focus back to it.

import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import { evidence_place, type EvidencePlace, type ExtractedQuote, type FieldName } from '../../intake';

export interface ShownFigure {
  index: number;
  field: FieldName;
  place: EvidencePlace;
  /** The control that asked; the focus goes back there on Escape. */
  origin: HTMLElement | null;
  /** Counts every activation, so showing the same figure again scrolls and focuses again. */
  serial: number;
}

export interface EvidenceContextValue {
  quotes: readonly ExtractedQuote[];
  shown: ShownFigure | null;
  show: (index: number, field: FieldName, origin: HTMLElement | null) => void;
  /** Removes the mark; with `returnFocus`, the control that asked gets the focus back. */
  dismiss: (returnFocus: boolean) => void;
  sourceOpen: boolean;
  setSourceOpen: (open: boolean) => void;
}

const EvidenceContext = createContext<EvidenceContextValue | null>(null);

/** Null outside a result page: figures then show as plain text. */
export function useEvidence(): EvidenceContextValue | null {
  return useContext(EvidenceContext);
}

/** The raw value verification kept for a shown figure, or null when the figure has none. */
export function evidence_of(quote: ExtractedQuote | undefined, field: FieldName): string | null {
  if (!quote || quote[field] === null || quote[field] === undefined) return null;
  const raw = quote.evidence?.[field];
  return typeof raw === 'string' ? raw : null;
}

// Escape in a field belongs to the field.
function typing(target: EventTarget | null): boolean {
  return (
    target instanceof HTMLElement &&
    (target.isContentEditable || ['INPUT', 'TEXTAREA', 'SELECT'].includes(target.tagName))
  );
}

export function EvidenceProvider({ quotes, children }: { quotes: readonly ExtractedQuote[]; children: ReactNode }) {
  const [chosen, set_chosen] = useState<Omit<ShownFigure, 'place'> | null>(null);
  const [source_open, set_source_open] = useState(false);

  // Found again on every change of the document: a replaced offer has another source.
  const shown = useMemo<ShownFigure | null>(() => {
    if (chosen === null) return null;
    const quote = quotes[chosen.index];
    const raw = evidence_of(quote, chosen.field);
    if (raw === null) return null;
    return { ...chosen, place: evidence_place(quote.source, chosen.field, raw) };
  }, [chosen, quotes]);

  const show = useCallback(
    (index: number, field: FieldName, origin: HTMLElement | null) => {
      set_chosen((previous) => ({ index, field, origin, serial: (previous?.serial ?? 0) + 1 }));
      // A value that cannot be placed gets a note beside it; the source stays as it is.
      const raw = evidence_of(quotes[index], field);
      if (raw !== null && evidence_place(quotes[index].source, field, raw).found) set_source_open(true);
    },
    [quotes],
  );

  const dismiss = useCallback(
    (return_focus: boolean) => {
      const origin = chosen?.origin;
      set_chosen(null);
      if (return_focus && origin?.isConnected) origin.focus();
    },
    [chosen],
  );

  useEffect(() => {
    if (shown === null) return undefined;
    const on_key = (event: KeyboardEvent) => {
      if (event.key !== 'Escape' || event.defaultPrevented || typing(event.target)) return;
      event.preventDefault();
      dismiss(true);
    };
    document.addEventListener('keydown', on_key);
    return () => document.removeEventListener('keydown', on_key);
  }, [shown, dismiss]);

  const value = useMemo(
    () => ({ quotes, shown, show, dismiss, sourceOpen: source_open, setSourceOpen: set_source_open }),
    [quotes, shown, show, dismiss, source_open],
  );
  return <EvidenceContext.Provider value={value}>{children}</EvidenceContext.Provider>;
}
