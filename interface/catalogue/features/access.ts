// Texts of accessible names and descriptions.

import type { FeatureEntries } from './entry';

export const ACCESS_ENTRIES: FeatureEntries = {};
