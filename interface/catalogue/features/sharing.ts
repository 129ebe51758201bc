// Texts of print, PDF and spreadsheet export.

import type { FeatureEntries } from './entry';

export const SHARING_ENTRIES: FeatureEntries = {};
