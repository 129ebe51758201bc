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
  'settings.addRate': {
    en: 'Add a rate for currency',
    cs: 'Přidat kurz pro měnu',
    sk: 'Pridať kurz pre menu',
    de: 'Kurs für Währung hinzufügen',
    it: 'Aggiungi un tasso per la valuta',
    es: 'Añadir un tipo para la moneda',
  },
  'settings.addRateButton': {
    en: 'Add rate',
    cs: 'Přidat kurz',
    sk: 'Pridať kurz',
    de: 'Kurs hinzufügen',
    it: 'Aggiungi tasso',
    es: 'Añadir tipo',
  },
  'settings.unknownCurrency': {
    en: 'Enter a three-letter ISO 4217 currency code, such as GBP.',
    cs: 'Zadejte třípísmenný kód měny podle ISO 4217, například GBP.',
    sk: 'Zadajte trojpísmenový kód meny podľa ISO 4217, napríklad GBP.',
    de: 'Geben Sie einen dreistelligen Währungscode nach ISO 4217 ein, zum Beispiel GBP.',
    it: 'Inserisci un codice valuta ISO 4217 di tre lettere, ad esempio GBP.',
    es: 'Introduce un código de moneda ISO 4217 de tres letras, por ejemplo GBP.',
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
