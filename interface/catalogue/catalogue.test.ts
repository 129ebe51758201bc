import { describe, expect, it } from 'vitest';
import { all_entries, is_count_entry } from './all_entries';
import { FEATURE_ENTRIES, FEATURE_FILES } from './features';
import { LANGUAGES, LANGUAGE_CODES, is_language, language_name } from './languages';

const entries = all_entries();
const message_key = /^[a-z]+\.[a-z][A-Za-z]*(\.[a-z][A-Za-z]*)?$/;

describe('languages', () => {
  it('lists the six codes in picker order, each named in its own language', () => {
    expect(LANGUAGES.map(({ code, name }) => `${code} ${name}`)).toEqual([
      'en English',
      'cs Čeština',
      'sk Slovenčina',
      'de Deutsch',
      'it Italiano',
      'es Español',
    ]);
    expect(language_name('sk')).toBe('Slovenčina');
  });

  it.each([
    ['de', true],
    ['es', true],
    ['fr', false],
    ['EN', false],
    ['', false],
    [null, false],
    [7, false],
  ])('accepts %j as a language: %s', (value, accepted) => {
    expect(is_language(value)).toBe(accepted);
  });
});

describe('feature files', () => {
  it('hold every key in exactly one file, and the catalogue holds every key of every file', () => {
    const files_of = new Map<string, string[]>();
    for (const [file, file_entries] of Object.entries(FEATURE_FILES)) {
      for (const key of Object.keys(file_entries)) files_of.set(key, [...(files_of.get(key) ?? []), file]);
    }
    const repeated = [...files_of]
      .filter(([, files]) => files.length > 1)
      .map(([key, files]) => `${key} in ${files.join(', ')}`);
    expect(repeated).toEqual([]);
    // A file left out of the merged catalogue, or a key lost in merging, leaves the lookup without its texts.
    expect(Object.keys(FEATURE_ENTRIES).sort()).toEqual([...files_of.keys()].sort());
  });

  it('use message keys, or English sentences that are their own English text', () => {
    const faults = entries
      .filter((entry) => !message_key.test(entry.key) && entry.texts.en !== entry.key)
      .map((entry) => entry.key);
    expect(faults).toEqual([]);
  });

  it('give every text that follows a number the forms its language’s plural rules ask for', () => {
    // The counts a purchaser sees: whole numbers, and halves of a day.
    const counts = [0, 1, 2, 3, 4, 5, 11, 21, 22, 101, 0.5, 1.5, 2.5];
    const faults: string[] = [];
    for (const [key, texts] of Object.entries(FEATURE_ENTRIES)) {
      if (!is_count_entry(texts)) continue;
      for (const code of LANGUAGE_CODES) {
        const rules = new Intl.PluralRules(code);
        const wanted = new Set(counts.map((count) => rules.select(count)));
        const given = new Set(Object.keys(texts[code]));
        for (const category of wanted) if (!given.has(category)) faults.push(`${key} [${code}] lacks ${category}`);
        for (const category of given) {
          if (!rules.resolvedOptions().pluralCategories.includes(category as Intl.LDMLPluralRule))
            faults.push(`${key} [${code}] has ${category}`);
        }
      }
    }
    expect(faults).toEqual([]);
  });
});

describe('texts', () => {
  it('are present in all six languages for every entry, without stray white space', () => {
    const faults: string[] = [];
    for (const entry of entries) {
      for (const code of LANGUAGE_CODES) {
        const text = entry.texts[code];
        if (typeof text !== 'string' || text.trim() === '') faults.push(`${entry.key} [${code}] is empty`);
        else if (text !== text.trim() || /\s{2}/.test(text)) faults.push(`${entry.key} [${code}] has stray spaces`);
      }
    }
    expect(faults).toEqual([]);
  });

  it('are translated, not copied from English', () => {
    // A column copied from English by mistake shows up as many identical long texts.
    for (const code of LANGUAGE_CODES.filter((code) => code !== 'en')) {
      const copied = entries.filter((entry) => entry.key.length > 25 && entry.texts[code] === entry.texts.en);
      expect(
        copied.map((entry) => entry.key),
        code,
      ).toEqual([]);
    }
  });

  it('keep the product name and currency codes untranslated', () => {
    for (const entry of entries) {
      for (const fixed of ['Tendrix', 'USD', 'MOQ', 'PDF', 'MB']) {
        if (!new RegExp(`\\b${fixed}\\b`).test(entry.texts.en)) continue;
        for (const code of LANGUAGE_CODES) expect(entry.texts[code], `${entry.key} [${code}]`).toContain(fixed);
      }
    }
  });

  it('name no operating system, since the data sits in the user’s own profile wherever the program runs', () => {
    const named = entries.flatMap((entry) =>
      LANGUAGE_CODES.filter((code) => /\b(Windows|Linux|macOS)\b/.test(entry.texts[code])).map(
        (code) => `${entry.key} [${code}]`,
      ),
    );
    expect(named).toEqual([]);
  });

  // Whole words in any letters: \b knows only ASCII letters.
  const words = (list: string) => new RegExp(`(?<!\\p{L})(${list})(?!\\p{L})`, 'iu');
  // Second-person singular pronouns, possessives and verb forms, and the singular imperatives
  // of the verbs the screens use; the formal forms take -te (Vyberte, Zkontrolujte).
  const informal_czech = words(
    'tvůj|tvoje|tvá|tvé|tvého|tvému|tvém|tvým|tvých|tvými|tvou|ti|tě|tebe|tobě|tebou|jsi|máš|můžeš|musíš|chceš|budeš|' +
      'přetáhni|vyber|začni|ověř|porovnej|zkus|zkontroluj|klikni|otevři|zadej|ulož|použij|počkej|zvol|nahraj|pokračuj|' +
      'vytvoř|přihlas|importuj|odeber|vlož|potvrď|nainstaluj|restartuj|zkopíruj|odešli',
  );
  const informal_slovak = words(
    'tvoj|tvoja|tvoje|tvojho|tvojmu|tvojom|tvojím|tvojich|tvojimi|tvoju|ti|ťa|teba|tebe|tebou|máš|môžeš|musíš|chceš|budeš|' +
      'presuň|pretiahni|vyber|začni|over|porovnaj|skús|skontroluj|klikni|otvor|zadaj|ulož|použi|počkaj|zvoľ|nahraj|' +
      'pokračuj|vytvor|prihlás|importuj|odober|vlož|potvrď|nainštaluj|reštartuj|skopíruj|odošli',
  );
  const informal_german = words('du|dich|dir|dein\\p{L}*');
  // Italian and Spanish address the user as tu/tú; these are the forms of Lei and usted.
  const formal_italian = words(
    'Lei|La preghiamo|verifichi|controlli|riprovi|riavvii|scelga|selezioni|inserisca|attenda|apra|salvi|usi|installi|confermi|prema',
  );
  const formal_spanish = words(
    'usted|ustedes|revise|compruebe|inténtelo|reinicie|elija|seleccione|introduzca|espere|abra|guarde|instale|pruebe|pulse',
  );

  it('address the user formally in Czech, Slovak and German and informally in Italian and Spanish', () => {
    const faults: string[] = [];
    for (const entry of entries) {
      if (informal_czech.test(entry.texts.cs)) faults.push(`${entry.key} [cs] ${entry.texts.cs}`);
      if (informal_slovak.test(entry.texts.sk)) faults.push(`${entry.key} [sk] ${entry.texts.sk}`);
      if (informal_german.test(entry.texts.de)) faults.push(`${entry.key} [de] ${entry.texts.de}`);
      // The clarification request is written to a supplier, so it is formal in every language.
      if (entry.key.startsWith('missing.')) continue;
      if (formal_italian.test(entry.texts.it)) faults.push(`${entry.key} [it] ${entry.texts.it}`);
      if (formal_spanish.test(entry.texts.es)) faults.push(`${entry.key} [es] ${entry.texts.es}`);
    }
    expect(faults).toEqual([]);
  });

  it.each([
    ['Czech', 'Přetáhni sem nabídky', informal_czech],
    ['Czech', 'Soubory zůstávají ve tvém zařízení', informal_czech],
    ['Slovak', 'Presuň sem ponuky', informal_slovak],
    ['Slovak', 'Súbory zostávajú v tvojom zariadení', informal_slovak],
    ['German', 'Prüfe deine Angebote', informal_german],
    ['Italian', 'Verifichi la fonte.', formal_italian],
    ['Spanish', 'Inténtelo de nuevo.', formal_spanish],
  ])('tells the wrong address in %s in %j', (_language, text, pattern) => {
    expect(pattern.test(text)).toBe(true);
  });

  it.each([
    ['Czech', 'Přetáhněte sem nabídky dodavatelů; váš účet', informal_czech],
    ['Slovak', 'Vyberte si jazyk vo vašom zariadení', informal_slovak],
    ['German', 'Prüfen Sie die Dauer der Lieferung', informal_german],
    ['Italian', 'Verifica la fonte. Usa un PDF.', formal_italian],
    ['Spanish', 'Revisa la fuente. Usa un PDF.', formal_spanish],
  ])('lets the right address in %s pass in %j', (_language, text, pattern) => {
    expect(pattern.test(text)).toBe(false);
  });

  it('keep Czech and Slovak apart: no Slovak-only letter in Czech, no Czech-only letter in Slovak', () => {
    const faults: string[] = [];
    for (const entry of entries) {
      if (/[äľĺŕô]/i.test(entry.texts.cs)) faults.push(`${entry.key} [cs] ${entry.texts.cs}`);
      if (/[ěřů]/i.test(entry.texts.sk)) faults.push(`${entry.key} [sk] ${entry.texts.sk}`);
    }
    expect(faults).toEqual([]);
  });
});
