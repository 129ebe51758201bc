// One entry of a feature file: a message key and its text in every language.

import type { Language } from '../languages';

export type FeatureEntries = Readonly<Record<string, Readonly<Record<Language, string>>>>;
