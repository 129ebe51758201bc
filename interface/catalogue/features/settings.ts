// Titles of the settings sections.

import type { FeatureEntries } from './entry';

export const SETTINGS_ENTRIES: FeatureEntries = {
  'settings.account': {
    en: 'Account',
    cs: 'Účet',
    sk: 'Účet',
    de: 'Konto',
    it: 'Account',
    es: 'Cuenta',
  },
  'settings.language': {
    en: 'Language',
    cs: 'Jazyk',
    sk: 'Jazyk',
    de: 'Sprache',
    it: 'Lingua',
    es: 'Idioma',
  },
  'settings.comparison': {
    en: 'Comparison defaults',
    cs: 'Výchozí nastavení porovnání',
    sk: 'Predvolené nastavenia porovnania',
    de: 'Standardwerte für Vergleiche',
    it: 'Impostazioni predefinite del confronto',
    es: 'Valores predeterminados de comparación',
  },
  'settings.about': {
    en: 'About',
    cs: 'O aplikaci',
    sk: 'O aplikácii',
    de: 'Über',
    it: 'Informazioni',
    es: 'Acerca de',
  },
};
