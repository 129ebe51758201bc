// The text of a key in a language. A key nobody holds (or a text that is no key) comes
// back unchanged, so a lookup never fails.

import { FEATURE_ENTRIES, type EntryTexts } from './features';
import type { Language } from './languages';

/** The entry of a key; own properties only, so a key such as "constructor" finds nothing. */
export function entry_of(key: string): EntryTexts | undefined {
  return Object.hasOwn(FEATURE_ENTRIES, key) ? FEATURE_ENTRIES[key] : undefined;
}

/** The text of a key; for a text that follows a number, its general form. */
export function text_of(language: Language, key: string): string {
  const text = entry_of(key)?.[language];
  if (text === undefined) return key;
  return typeof text === 'string' ? text : text.other;
}

export type Translator = (key: string) => string;

/** The lookup bound to one language; screens call it as `t('key')`. */
export function translator(language: Language): Translator {
  return (key: string) => text_of(language, key);
}
