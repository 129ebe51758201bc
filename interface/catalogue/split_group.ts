// The split group, gathered from its parts. A key may sit in only one part.

import { ACCOUNT_TEXTS } from './split_account';
import { ASSESSMENT_TEXTS } from './split_assessment';
import { BRIEF_TEXTS } from './split_brief';
import type { SplitTable } from './split_entry';
import { ERROR_AND_WINDOW_TEXTS } from './split_errors';
import { WORKSPACE_TEXTS } from './split_workspace';

export const SPLIT_PARTS: readonly SplitTable[] = [BRIEF_TEXTS, ASSESSMENT_TEXTS, WORKSPACE_TEXTS, ACCOUNT_TEXTS, ERROR_AND_WINDOW_TEXTS];

export const SPLIT_GROUP: SplitTable = Object.assign({}, ...SPLIT_PARTS);
