// Texts of reason codes of the intake and analysis warnings.

import type { FeatureEntries } from './entry';

export const INTAKE_WARNINGS_ENTRIES: FeatureEntries = {};
