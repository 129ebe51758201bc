// The current language: read once from local storage, written back on every change,
// mirrored in the document's lang attribute, and handed to every screen with its translator.

import { createContext, useCallback, useContext, useLayoutEffect, useMemo, useState, type ReactNode } from 'react';
import { is_language, translator, type Language, type Translator } from '../../catalogue';

export const LANGUAGE_STORAGE_KEY = 'tendrix.language';

/** The stored language when it is one of the six codes, else English (also when storage is unreadable). */
export function stored_language(storage: () => Storage = () => window.localStorage): Language {
  try {
    const value = storage().getItem(LANGUAGE_STORAGE_KEY);
    return is_language(value) ? value : 'en';
  } catch {
    return 'en';
  }
}

function remember_language(language: Language) {
  try {
    window.localStorage.setItem(LANGUAGE_STORAGE_KEY, language);
  } catch {
    // An unwritable storage only costs the head start of the next launch.
  }
}

export interface LanguageContextValue {
  language: Language;
  setLanguage: (language: Language) => void;
  t: Translator;
}

const LanguageContext = createContext<LanguageContextValue | null>(null);

export function LanguageProvider({ children, initial }: { children: ReactNode; initial?: Language }) {
  const [language, set_language_state] = useState<Language>(() => initial ?? stored_language());

  useLayoutEffect(() => {
    document.documentElement.lang = language;
    remember_language(language);
  }, [language]);

  const set_language = useCallback((next: Language) => set_language_state(next), []);
  const value = useMemo(
    () => ({ language, setLanguage: set_language, t: translator(language) }),
    [language, set_language],
  );
  return <LanguageContext.Provider value={value}>{children}</LanguageContext.Provider>;
}

export function useLanguage(): LanguageContextValue {
  const value = useContext(LanguageContext);
  if (!value) throw new Error('useLanguage outside LanguageProvider');
  return value;
}

/** The translator of the current language. */
export function useTranslator(): Translator {
  return useLanguage().t;
}
