// Message keys with one text per language code: pilot programme, updates and feedback,
// dashboard, history and the local processing errors.

import type { Language } from './languages';

export type CompleteEntry = Readonly<Record<Language, string>>;

export const COMPLETE_GROUP: Readonly<Record<string, CompleteEntry>> = {
};
