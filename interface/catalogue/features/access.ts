// Texts of accessible names and descriptions.

import type { FeatureEntries } from './entry';

export const ACCESS_ENTRIES: FeatureEntries = {
  // Described on the language picker, whose name stays "Language".
  'access.currentLanguage': {
    en: 'Current language',
    cs: 'Aktuální jazyk',
    sk: 'Aktuálny jazyk',
    de: 'Aktuelle Sprache',
    it: 'Lingua attuale',
    es: 'Idioma actual',
  },
};
