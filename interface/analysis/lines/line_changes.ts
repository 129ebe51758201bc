// Which of the purchaser's line settings differ between two saved states of a
// comparison: the pairing of lines into items and the lines entered or changed.
import type { ComparisonDocument } from '../types';
import { is_record } from '../values';
import { entered_lines_of } from './offer_lines';

export type LineChange = 'revision.linePairs' | 'revision.enteredLines';

type Stored = Partial<Pick<ComparisonDocument, 'options'>> | null | undefined;

function stored_pairs(document: Stored): string {
  const options: unknown = document?.options;
  const pairs = is_record(options) ? options.linePairs : undefined;
  return JSON.stringify(Array.isArray(pairs) ? pairs : null);
}

/** The line settings changed from `before` to `after`, as revision keys. */
export function line_changes(before: Stored, after: Stored): LineChange[] {
  const changes: LineChange[] = [];
  if (stored_pairs(before) !== stored_pairs(after)) changes.push('revision.linePairs');
  const entered = (document: Stored) => JSON.stringify(entered_lines_of(document?.options));
  if (entered(before) !== entered(after)) changes.push('revision.enteredLines');
  return changes;
}
