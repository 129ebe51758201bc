// One entry of a feature file: a message key and its text in every language.
//
// A text that follows a number ("21 days") is given as its forms, one for each plural
// category the language has ('one', 'few', 'many', 'other' as Intl.PluralRules names
// them); the screen picks the form for the number shown. 'other' is always given.

import type { Language } from '../languages';

export type CountForms = Readonly<Partial<Record<Intl.LDMLPluralRule, string>> & { other: string }>;

/** The six texts of an ordinary entry. */
export type Texts = Readonly<Record<Language, string>>;

/** The six sets of forms of an entry that follows a number. */
export type CountTexts = Readonly<Record<Language, CountForms>>;

export type EntryTexts = Texts | CountTexts;

export type FeatureEntries = Readonly<Record<string, EntryTexts>>;
