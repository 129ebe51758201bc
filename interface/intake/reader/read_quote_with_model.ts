// A quote read by the local model. The model's answer is verified against the
// document; where it gave no value that verification keeps, the reader's value
// for that field is taken instead, so the reader fills gaps and never overrules
// the model. The layout reading of the same document adds the priced lines of
// its table and whether its only total includes tax.

import { FIELD_NAMES } from '../fields';
import { is_json_object, map_fields } from '../map_fields';
import type { PositionedPage } from '../positioned_text';
import type { ExtractedQuote } from '../types';
import { verify_field } from '../verify_field';
import { INVALID_RESULT, verify_quote } from '../verify_quote';
import { reader_answer, with_layout_findings } from './read_quote_without_model';

export function read_quote_with_model(
  answer: unknown,
  text: string,
  filename: string,
  pages: readonly PositionedPage[] = [],
): ExtractedQuote {
  if (!is_json_object(answer)) throw new Error(INVALID_RESULT);
  const model = map_fields(answer);
  const reader = map_fields(reader_answer(text, filename, pages));
  const raw = { ...model };
  for (const field of FIELD_NAMES) {
    if (reader[field] === null) continue;
    // The model's value stands wherever verification keeps it (a quantity learns its unit from itself).
    if (verify_field(field, model[field], text, null).value === null) raw[field] = reader[field];
  }
  const quote = verify_quote(raw, text, filename);
  return with_layout_findings(quote, text, filename, pages);
}
