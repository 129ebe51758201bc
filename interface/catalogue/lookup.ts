// The text of a key in a language. The groups are asked in a fixed order and the first
// text found wins; a key nobody holds (or a text that is no key) comes back unchanged,
// so a lookup never fails.

import { COMPLETE_GROUP } from './complete_group';
import { FEATURE_ENTRIES } from './features';
import type { Language, TranslatedLanguage } from './languages';
import { PHRASE_LIST, PHRASE_TRANSLATIONS } from './phrase_list';
import { SENTENCE_GROUP } from './sentence_group';
import { SPLIT_GROUP } from './split_group';

const phrase_positions = new Map<string, number>(PHRASE_LIST.map((phrase, position) => [phrase, position]));

const second_row_column: Partial<Record<Language, 0 | 1 | 2>> = { sk: 0, it: 1, es: 2 };
const sentence_column: Record<TranslatedLanguage, 0 | 1 | 2 | 3 | 4> = { cs: 0, sk: 1, de: 2, it: 3, es: 4 };

// Own properties only: a key such as "constructor" must not find Object's members.
function own<T>(table: Readonly<Record<string, T>>, key: string): T | undefined {
  return Object.hasOwn(table, key) ? table[key] : undefined;
}

export function text_of(language: Language, key: string): string {
  const complete = own(COMPLETE_GROUP, key);
  if (complete) return complete[language];

  const feature = own(FEATURE_ENTRIES, key);
  if (feature) return feature[language];

  const split = own(SPLIT_GROUP, key);
  if (split) {
    const column = second_row_column[language];
    if (column !== undefined) return split[1][column];
    const [english, czech, german] = split[0];
    return language === 'cs' ? czech : language === 'de' ? german : english;
  }

  const position = phrase_positions.get(key);
  if (position !== undefined) return language === 'en' ? key : PHRASE_TRANSLATIONS[language][position];

  const sentence = own(SENTENCE_GROUP, key);
  if (sentence && language !== 'en') return sentence[sentence_column[language]];

  return key;
}

export type Translator = (key: string) => string;

/** The lookup bound to one language; screens call it as `t('key')`. */
export function translator(language: Language): Translator {
  return (key: string) => text_of(language, key);
}
