// Every entry of the catalogue as one flat list with its six texts, for the checks of
// completeness and wording. An entry that follows a number is listed once per plural
// category, each language giving its form of that category (or its general form).

import { FEATURE_FILES, type CountTexts, type EntryTexts, type Texts } from './features';
import { LANGUAGE_CODES } from './languages';

export interface CatalogueEntry {
  readonly key: string;
  /** The feature file that holds the entry. */
  readonly file: string;
  /** The plural category of a form of an entry that follows a number. */
  readonly category?: Intl.LDMLPluralRule;
  readonly texts: Texts;
}

export function is_count_entry(texts: EntryTexts): texts is CountTexts {
  return typeof texts.en !== 'string';
}

/** The categories any language gives a count entry, in a fixed order. */
function categories_of(texts: CountTexts): Intl.LDMLPluralRule[] {
  const given = new Set(LANGUAGE_CODES.flatMap((code) => Object.keys(texts[code]) as Intl.LDMLPluralRule[]));
  return (['zero', 'one', 'two', 'few', 'many', 'other'] as const).filter((category) => given.has(category));
}

export function all_entries(): CatalogueEntry[] {
  const entries: CatalogueEntry[] = [];
  for (const [file, file_entries] of Object.entries(FEATURE_FILES)) {
    for (const [key, texts] of Object.entries(file_entries)) {
      if (!is_count_entry(texts)) {
        entries.push({ key, file, texts });
        continue;
      }
      for (const category of categories_of(texts)) {
        const form = (code: (typeof LANGUAGE_CODES)[number]) => texts[code][category] ?? texts[code].other;
        const forms = Object.fromEntries(LANGUAGE_CODES.map((code) => [code, form(code)])) as Texts;
        entries.push({ key, file, category, texts: forms });
      }
    }
  }
  return entries;
}

/** Every key the catalogue holds. */
export function catalogue_keys(): Set<string> {
  return new Set(Object.values(FEATURE_FILES).flatMap((file_entries) => Object.keys(file_entries)));
}
