// Every entry of the catalogue, kept by feature: each file maps a key to its text in the six
// languages. A key is either a message key ('auth.login') or an English sentence that is its own
// key ('Dashboard'); a key may sit in only one file.

import { ACCESS_ENTRIES } from './access';
import { BRIEF_ENTRIES } from './brief';
import { COMMON_ENTRIES } from './common';
import { CORRECTIONS_ENTRIES } from './corrections';
import { DASHBOARD_ENTRIES } from './dashboard';
import { DOCUMENT_READING_ENTRIES } from './document_reading';
import { ERROR_ENTRIES } from './errors';
import { EVIDENCE_ENTRIES } from './evidence';
import { GATE_ENTRIES } from './gate';
import { HISTORY_ENTRIES } from './history';
import { IMPORT_ENTRIES } from './import';
import { INTAKE_WARNINGS_ENTRIES } from './intake_warnings';
import { LAUNCH_ENTRIES } from './launch';
import { LINES_ENTRIES } from './lines';
import { MISSING_INFORMATION_ENTRIES } from './missing_information';
import { OFFERS_WITHOUT_DOCUMENT_ENTRIES } from './offers_without_document';
import { PDF_READING_ENTRIES } from './pdf_reading';
import { PILOT_ENTRIES } from './pilot';
import { PRICE_BASIS_ENTRIES } from './price_basis';
import { PRIVACY_ENTRIES } from './privacy';
import { PROCESSING_ENTRIES } from './processing';
import { QUOTE_FIELDS_ENTRIES } from './quote_fields';
import { REVISIONS_ENTRIES } from './revisions';
import { RISKS_ENTRIES } from './risks';
import { SCANNED_ENTRIES } from './scanned';
import { SETTINGS_ENTRIES } from './settings';
import { SHARING_ENTRIES } from './sharing';
import { SHELL_ENTRIES } from './shell';
import { TERMS_ENTRIES } from './terms';
import { WORKSPACE_ENTRIES } from './workspace';
import type { FeatureEntries } from './entry';

export type { CountForms, CountTexts, EntryTexts, FeatureEntries, Texts } from './entry';

export const FEATURE_FILES: Readonly<Record<string, FeatureEntries>> = {
  access: ACCESS_ENTRIES,
  brief: BRIEF_ENTRIES,
  common: COMMON_ENTRIES,
  corrections: CORRECTIONS_ENTRIES,
  dashboard: DASHBOARD_ENTRIES,
  document_reading: DOCUMENT_READING_ENTRIES,
  errors: ERROR_ENTRIES,
  evidence: EVIDENCE_ENTRIES,
  gate: GATE_ENTRIES,
  history: HISTORY_ENTRIES,
  import: IMPORT_ENTRIES,
  intake_warnings: INTAKE_WARNINGS_ENTRIES,
  launch: LAUNCH_ENTRIES,
  lines: LINES_ENTRIES,
  missing_information: MISSING_INFORMATION_ENTRIES,
  offers_without_document: OFFERS_WITHOUT_DOCUMENT_ENTRIES,
  pdf_reading: PDF_READING_ENTRIES,
  pilot: PILOT_ENTRIES,
  price_basis: PRICE_BASIS_ENTRIES,
  privacy: PRIVACY_ENTRIES,
  processing: PROCESSING_ENTRIES,
  quote_fields: QUOTE_FIELDS_ENTRIES,
  revisions: REVISIONS_ENTRIES,
  risks: RISKS_ENTRIES,
  scanned: SCANNED_ENTRIES,
  settings: SETTINGS_ENTRIES,
  sharing: SHARING_ENTRIES,
  shell: SHELL_ENTRIES,
  terms: TERMS_ENTRIES,
  workspace: WORKSPACE_ENTRIES,
};

export const FEATURE_ENTRIES: FeatureEntries = Object.assign({}, ...Object.values(FEATURE_FILES));
