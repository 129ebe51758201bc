// A quote read by the local model: where the document states a value in a
// recognised line, that line replaces the model's answer; then the answer is
// verified like any other reading. The layout reading of the same document adds
// the priced lines of its table and whether its only total includes tax.

import { is_json_object, map_fields } from '../map_fields';
import type { PositionedPage } from '../positioned_text';
import type { ExtractedQuote } from '../types';
import { INVALID_RESULT, verify_quote } from '../verify_quote';
import { apply_document_rules, type Working } from './document_rules';
import { with_layout_findings } from './read_quote_without_model';

export function read_quote_with_model(
  answer: unknown,
  text: string,
  filename: string,
  pages: readonly PositionedPage[] = [],
): ExtractedQuote {
  if (!is_json_object(answer)) throw new Error(INVALID_RESULT);
  const working: Working = { raw: map_fields(answer), quantity_unit: null, technical_details: null, warnings: [] };
  apply_document_rules(text, working);
  const { raw, ...notes } = working;
  const quote = verify_quote(raw, text, filename, notes);
  return with_layout_findings(quote, text, filename, pages);
}
