// Entries kept by feature, each file a map from message key to its six texts.

import { ACCESS_ENTRIES } from './access';
import { DOCUMENT_READING_ENTRIES } from './document_reading';
import type { FeatureEntries } from './entry';
import { EVIDENCE_ENTRIES } from './evidence';
import { INTAKE_WARNINGS_ENTRIES } from './intake_warnings';
import { SHARING_ENTRIES } from './sharing';

export type { FeatureEntries } from './entry';

export const FEATURE_FILES: Readonly<Record<string, FeatureEntries>> = {
  access: ACCESS_ENTRIES,
  document_reading: DOCUMENT_READING_ENTRIES,
  evidence: EVIDENCE_ENTRIES,
  intake_warnings: INTAKE_WARNINGS_ENTRIES,
  sharing: SHARING_ENTRIES,
};

export const FEATURE_ENTRIES: FeatureEntries = Object.assign({}, ...Object.values(FEATURE_FILES));
