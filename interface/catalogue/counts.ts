// The form of a text that follows a number: "1 den", "2 dny", "5 dní", "1,5 dne".
// The language's own plural rules choose the category; a range ("2–4") takes the
// category the language gives that range.

import { entry_of, text_of } from './lookup';
import type { CountForms } from './features';
import type { Language } from './languages';

const rules = new Map<Language, Intl.PluralRules>();

function rules_of(language: Language): Intl.PluralRules {
  let found = rules.get(language);
  if (!found) {
    found = new Intl.PluralRules(language);
    rules.set(language, found);
  }
  return found;
}

type RangeRules = Intl.PluralRules & { selectRange?: (start: number, end: number) => Intl.LDMLPluralRule };

/** The plural category of a count, or of a range of counts from `count` to `upper`. */
export function plural_category(language: Language, count: number, upper?: number): Intl.LDMLPluralRule {
  const language_rules = rules_of(language) as RangeRules;
  if (upper === undefined || upper === count) return language_rules.select(count);
  // Without range rules, the end of the range decides, as it does in these languages.
  return language_rules.selectRange ? language_rules.selectRange(count, upper) : language_rules.select(upper);
}

/** The form of `forms` for the count; 'other' stands in for a category not given. */
function count_form(language: Language, forms: CountForms, count: number, upper?: number): string {
  return forms[plural_category(language, count, upper)] ?? forms.other;
}

/** The text of a key that follows `count` (or the range `count`–`upper`); an ordinary key gives its text. */
export function count_text(language: Language, key: string, count: number, upper?: number): string {
  const texts = entry_of(key)?.[language];
  if (texts === undefined || typeof texts === 'string') return text_of(language, key);
  return count_form(language, texts, count, upper);
}

export type CountTranslator = (key: string, count: number, upper?: number) => string;

/** The count lookup bound to one language: `counted('terms.days', 5)`. */
export function count_translator(language: Language): CountTranslator {
  return (key, count, upper) => count_text(language, key, count, upper);
}
