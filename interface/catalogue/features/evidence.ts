// Texts of where a figure was read in its document.

import type { FeatureEntries } from './entry';

export const EVIDENCE_ENTRIES: FeatureEntries = {};
