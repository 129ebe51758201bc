import { describe, expect, it } from 'vitest';
import { LANGUAGE_CODES, type Language } from './languages';
import { text_of, translator } from './lookup';

describe('text_of', () => {
  it.each<[string, Language, string]>([
    ['error.login', 'sk', 'Nesprávne používateľské meno alebo heslo.'],
    ['error.login', 'en', 'Incorrect username or password.'],
    ['Dashboard', 'en', 'Dashboard'],
    ['Dashboard', 'de', 'Übersicht'],
    ['intake.fileTooLarge', 'en', 'PDF is larger than 15 MB.'],
    ['intake.fileTooLarge', 'cs', 'PDF je větší než 15 MB.'],
    // A text that follows a number gives its general form without one.
    ['terms.days', 'cs', 'dní'],
    ['terms.days', 'en', 'days'],
  ])('gives %j in %s as %j', (key, language, text) => {
    expect(text_of(language, key)).toBe(text);
  });

  it.each([
    ['a text that is no key', 'Permission denied (os error 13)'],
    ['a message key nobody holds', 'error.somethingNew'],
    ['a key in a group that does not exist', 'review.multipleItems'],
    ["a name of Object's prototype", 'constructor'],
    ['another prototype name', '__proto__'],
    ['the empty text', ''],
  ])('shows %s unchanged in every language', (_case, key) => {
    for (const language of LANGUAGE_CODES) expect(text_of(language, key)).toBe(key);
  });

  // Message keys and sentence keys from several feature files, each read in the right column.
  it.each<[string, Record<Language, string>]>([
    [
      'home.afternoon',
      {
        en: 'Good afternoon,',
        cs: 'Dobré odpoledne,',
        sk: 'Dobré popoludnie,',
        de: 'Guten Tag,',
        it: 'Buon pomeriggio,',
        es: 'Buenas tardes,',
      },
    ],
    [
      'error.storage',
      {
        en: 'Could not access local storage. Check disk space and permissions.',
        cs: 'Nelze pracovat s místními daty. Zkontrolujte místo na disku a oprávnění.',
        sk: 'Miestne dáta nie sú dostupné. Skontrolujte miesto na disku a oprávnenia.',
        de: 'Lokaler Speicher nicht verfügbar. Speicherplatz und Berechtigungen prüfen.',
        it: 'Impossibile accedere ai dati locali. Verifica spazio su disco e autorizzazioni.',
        es: 'No se pudo acceder a los datos locales. Comprueba espacio en disco y permisos.',
      },
    ],
    [
      'Local workspace',
      {
        en: 'Local workspace',
        cs: 'Místní pracovní prostor',
        sk: 'Miestny pracovný priestor',
        de: 'Lokaler Arbeitsbereich',
        it: 'Spazio di lavoro locale',
        es: 'Espacio de trabajo local',
      },
    ],
    [
      'Processing…',
      {
        en: 'Processing…',
        cs: 'Zpracovávám…',
        sk: 'Spracovávam…',
        de: 'Wird verarbeitet…',
        it: 'Elaborazione…',
        es: 'Procesando…',
      },
    ],
  ])('reads %j in all six languages', (key, texts) => {
    for (const language of LANGUAGE_CODES) expect(text_of(language, key)).toBe(texts[language]);
  });
});

describe('translator', () => {
  it('switches every page title and the language label when the language changes', () => {
    const german = translator('de');
    const spanish = translator('es');
    const labels = [
      'Dashboard',
      'Comparisons',
      'History',
      'Settings',
      'New comparison',
      'Comparison result',
      'settings.language',
    ];
    expect(labels.map(german)).toEqual([
      'Übersicht',
      'Vergleiche',
      'Verlauf',
      'Einstellungen',
      'Neuer Vergleich',
      'Vergleichsergebnis',
      'Sprache',
    ]);
    expect(labels.map(spanish)).toEqual([
      'Resumen',
      'Comparaciones',
      'Historial',
      'Ajustes',
      'Nueva comparación',
      'Resultado de comparación',
      'Idioma',
    ]);
  });

  it('is bound to its language for good', () => {
    const czech = translator('cs');
    translator('it');
    expect(czech('auth.login')).toBe('Přihlásit se');
  });
});
