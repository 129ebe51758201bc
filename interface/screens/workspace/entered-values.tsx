// Which values of the open comparison the purchaser entered, so that every place that
// shows a quote's value can mark an entered one as such.

import { createContext, useContext, useMemo, type ReactNode } from 'react';
import { corrections_of, type ComparisonOptions, type Corrections } from '../../analysis';
import { useTranslator } from '../language/language';
import './corrections.css';

const EnteredContext = createContext<Corrections>({});

export function EnteredValues({ options, children }: { options: ComparisonOptions; children: ReactNode }) {
  const corrections = useMemo(() => corrections_of(options), [options]);
  return <EnteredContext.Provider value={corrections}>{children}</EnteredContext.Provider>;
}

/** True when the purchaser entered this field of the quote at `index`. */
export function useEntered(index: number, field: string): boolean {
  const corrections = useContext(EnteredContext);
  const entries = corrections[String(index)];
  return entries !== undefined && Object.hasOwn(entries, field);
}

export function EnteredMark() {
  const t = useTranslator();
  return (
    <span className="correction-mark" title={t('correction.enteredHint')}>
      {t('correction.entered')}
    </span>
  );
}
