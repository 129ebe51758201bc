import { collapse_white_space } from './text';

/** Compatibility-normalised, white-space-collapsed, lower-case form used to find a value in the document. */
export function grounding_form(text: string): string {
  return collapse_white_space(text.normalize('NFKC')).toLowerCase();
}

// The same document is grounded against thirteen times in a row.
let last_document: string | undefined;
let last_document_form = '';

export function is_grounded(value: string, document_text: string): boolean {
  if (document_text !== last_document) {
    last_document_form = grounding_form(document_text);
    last_document = document_text;
  }
  return last_document_form.includes(grounding_form(value));
}
