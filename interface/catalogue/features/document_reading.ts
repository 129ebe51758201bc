// Texts of the settings page's document reading section and the reader used per file.

import type { FeatureEntries } from './entry';

export const DOCUMENT_READING_ENTRIES: FeatureEntries = {};
