// Sentence keys kept as parallel lists: the English list is both the keys and the English
// texts, and each other language's list holds the translation at the same position.
// Every position stays, including texts no screen shows, so positions never shift.

import type { TranslatedLanguage } from './languages';

export const PHRASE_LIST: readonly string[] = [
];

export const PHRASE_TRANSLATIONS: Readonly<Record<TranslatedLanguage, readonly string[]>> = {
  cs: [],
  sk: [],
  de: [],
  it: [],
  es: [],
};
