// The six interface languages, in the order the language picker lists them.
// Each name is written in its own language.

export type Language = 'en' | 'cs' | 'sk' | 'de' | 'it' | 'es';

/** The languages that need a translation of an English text. */
export type TranslatedLanguage = Exclude<Language, 'en'>;

export interface LanguageChoice {
  readonly code: Language;
  readonly name: string;
}

export const LANGUAGES: readonly LanguageChoice[] = Object.freeze([
  { code: 'en', name: 'English' },
  { code: 'cs', name: 'Čeština' },
  { code: 'sk', name: 'Slovenčina' },
  { code: 'de', name: 'Deutsch' },
  { code: 'it', name: 'Italiano' },
  { code: 'es', name: 'Español' },
] as const);

export const LANGUAGE_CODES: readonly Language[] = Object.freeze(LANGUAGES.map((language) => language.code));

/** True for one of the six codes; anything read from storage must pass this before use. */
export function is_language(value: unknown): value is Language {
  return typeof value === 'string' && (LANGUAGE_CODES as readonly string[]).includes(value);
}

/** The name of a language in that language, for the picker. */
export function language_name(code: Language): string {
  return LANGUAGES.find((language) => language.code === code)?.name ?? code;
}
