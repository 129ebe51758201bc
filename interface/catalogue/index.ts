// The message catalogue: every visible text of the interface in six languages,
// and the number, amount and date formats of those languages.

export { LANGUAGES, LANGUAGE_CODES, is_language, language_name } from './languages';
export type { Language, LanguageChoice, TranslatedLanguage } from './languages';
export { text_of, translator } from './lookup';
export type { Translator } from './lookup';
export { count_text, count_translator, plural_category } from './counts';
export type { CountTranslator } from './counts';
export {
  format_number,
  format_amount,
  format_date,
  format_time,
  format_date_time,
  format_calendar_date,
  moment_of_seconds,
  formatters,
} from './formatters';
export type { NumberOptions, LocaleFormatters } from './formatters';
