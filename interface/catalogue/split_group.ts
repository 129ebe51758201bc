// The split group, gathered from its parts.

import type { SplitTable } from './split_entry';

export const SPLIT_GROUP: SplitTable = {
};
