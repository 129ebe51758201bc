// Every entry of the catalogue as one flat list with its six texts, read through the
// groups' own layouts. The checks of completeness and wording walk this list.

import { COMPLETE_GROUP } from './complete_group';
import { FEATURE_ENTRIES } from './features';
import type { Language } from './languages';
import { PHRASE_LIST, PHRASE_TRANSLATIONS } from './phrase_list';
import { SENTENCE_GROUP } from './sentence_group';
import { SPLIT_GROUP } from './split_group';

export type GroupName = 'complete' | 'feature' | 'split' | 'phrase' | 'sentence';

export interface CatalogueEntry {
  readonly key: string;
  readonly group: GroupName;
  readonly texts: Readonly<Record<Language, string>>;
}

export function all_entries(): CatalogueEntry[] {
  const entries: CatalogueEntry[] = [];
  for (const [key, texts] of Object.entries(COMPLETE_GROUP)) entries.push({ key, group: 'complete', texts });
  for (const [key, texts] of Object.entries(FEATURE_ENTRIES)) entries.push({ key, group: 'feature', texts });
  for (const [key, [[en, cs, de], [sk, it, es]]] of Object.entries(SPLIT_GROUP)) {
    entries.push({ key, group: 'split', texts: { en, cs, sk, de, it, es } });
  }
  PHRASE_LIST.forEach((key, position) => {
    const at = (language: keyof typeof PHRASE_TRANSLATIONS) => PHRASE_TRANSLATIONS[language][position];
    entries.push({ key, group: 'phrase', texts: { en: key, cs: at('cs'), sk: at('sk'), de: at('de'), it: at('it'), es: at('es') } });
  });
  for (const [key, [cs, sk, de, it, es]] of Object.entries(SENTENCE_GROUP)) {
    entries.push({ key, group: 'sentence', texts: { en: key, cs, sk, de, it, es } });
  }
  return entries;
}

/** Every key the catalogue holds. */
export function catalogue_keys(): Set<string> {
  return new Set(all_entries().map((entry) => entry.key));
}
