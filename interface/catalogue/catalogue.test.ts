import { describe, expect, it } from 'vitest';
import { all_entries } from './all_entries';
import { COMPLETE_GROUP } from './complete_group';
import { LANGUAGES, LANGUAGE_CODES, is_language, language_name } from './languages';
import { PHRASE_LIST, PHRASE_TRANSLATIONS } from './phrase_list';
import { SENTENCE_GROUP } from './sentence_group';
import { SPLIT_GROUP, SPLIT_PARTS } from './split_group';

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

describe('groups', () => {
  it('hold 55, 170, 61 and 77 entries, 363 in all', () => {
    expect(Object.keys(COMPLETE_GROUP)).toHaveLength(55);
    expect(Object.keys(SPLIT_GROUP)).toHaveLength(170);
    expect(PHRASE_LIST).toHaveLength(61);
    expect(Object.keys(SENTENCE_GROUP)).toHaveLength(77);
    expect(entries.filter((entry) => entry.group !== 'feature')).toHaveLength(363);
  });

  it('put every key in exactly one group', () => {
    const seen = new Map<string, string>();
    const repeated = entries.filter((entry) => {
      const earlier = seen.get(entry.key);
      seen.set(entry.key, entry.group);
      return earlier !== undefined;
    });
    expect(repeated.map((entry) => entry.key)).toEqual([]);
  });

  it('never let two parts of the split group share a key', () => {
    const part_sizes = SPLIT_PARTS.reduce((sum, part) => sum + Object.keys(part).length, 0);
    expect(part_sizes).toBe(Object.keys(SPLIT_GROUP).length);
  });

  it('keep every phrase-list translation the length of the English list', () => {
    for (const code of LANGUAGE_CODES.filter((code) => code !== 'en')) {
      expect(PHRASE_TRANSLATIONS[code as keyof typeof PHRASE_TRANSLATIONS], code).toHaveLength(PHRASE_LIST.length);
    }
  });

  it('use message keys for the complete, feature and split groups and English sentences for the others', () => {
    for (const entry of entries) {
      const shaped = message_key.test(entry.key);
      expect(shaped, entry.key).toBe(entry.group !== 'phrase' && entry.group !== 'sentence');
    }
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
      expect(copied.map((entry) => entry.key), code).toEqual([]);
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

  it('address the user formally in German and informally in Italian and Spanish', () => {
    const faults: string[] = [];
    for (const entry of entries) {
      if (/\b(du|dich|dir|dein\w*)\b/i.test(entry.texts.de)) faults.push(`${entry.key} [de]`);
      if (/\b(Lei|La preghiamo)\b/.test(entry.texts.it)) faults.push(`${entry.key} [it]`);
      if (/\busted(es)?\b/i.test(entry.texts.es)) faults.push(`${entry.key} [es]`);
    }
    expect(faults).toEqual([]);
  });
});
