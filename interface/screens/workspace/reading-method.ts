// How a quote was read: the local model; the document-text rules alone because no
// model is set up (or the chosen one is gone); or the document-text rules after the model
// step failed. A quote read without the model carries the model step's failure as its
// processing issue. A quote of which nothing could be read is told as such, whoever tried.

import { has_warning } from '../../intake';
import { model_not_set_up } from '../frame/model-setup';

export type ReadingMethod = 'model' | 'unset' | 'document' | 'unread' | 'entered';

export function reading_method_of(quote: {
  processingIssue?: string | null;
  warnings?: unknown;
  withoutDocument?: boolean;
}): ReadingMethod {
  // An offer taken by telephone or e-mail has no document that anything could read.
  if (quote.withoutDocument === true) return 'entered';
  if (has_warning(quote.warnings, 'review.nothingRead')) return 'unread';
  if (quote.processingIssue === undefined || quote.processingIssue === null) return 'model';
  return model_not_set_up(quote.processingIssue) ? 'unset' : 'document';
}

export function reading_method_key(
  method: ReadingMethod,
): 'reading.byModel' | 'reading.byTextAlone' | 'reading.byDocument' | 'reading.nothingRead' | 'reading.enteredByHand' {
  if (method === 'model') return 'reading.byModel';
  if (method === 'entered') return 'reading.enteredByHand';
  if (method === 'unread') return 'reading.nothingRead';
  return method === 'unset' ? 'reading.byTextAlone' : 'reading.byDocument';
}

/** What to tell once about files read without a model that is set up: each distinct reason, in order. */
export function not_set_up_notes(issues: readonly (string | null | undefined)[]): string[] {
  const notes: string[] = [];
  for (const issue of issues) {
    if (model_not_set_up(issue) && !notes.includes(issue)) notes.push(issue);
  }
  return notes;
}
