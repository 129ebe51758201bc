// Reading a quote without the local model: the reader proposes, in the model's
// own wire format, what the document states plainly, and the proposal goes
// through the same verification as a model's answer, so every value is still
// found in the document, normalised and flagged the same way.

import type { PositionedPage } from '../positioned_text';
import type { RawFieldSet } from '../types';
import { verify_quote } from '../verify_quote';
import type { ExtractedQuote } from '../types';
import { read_currency } from './currency';
import { labelled_pairs } from './layouts';
import { document_lines } from './lines';
import { read_number } from './number';
import { read_priced_line } from './priced_line';
import { read_supplier } from './supplier';
import { read_terms } from './terms';
import { read_total } from './total';

/** The reader's answer as the model would give it; fields it cannot read stay null. */
export function reader_answer(text: string, filename: string): RawFieldSet {
  const lines = document_lines(text);
  const pairs = labelled_pairs(lines);
  const terms = read_terms(pairs);
  const line = read_priced_line(lines);
  return {
    supplier_legal_name: read_supplier(lines, filename) ?? null,
    quote_number: read_number(lines, filename) ?? null,
    currency_code: read_currency(text, pairs) ?? null,
    product_description: line?.item ?? null,
    ordered_quantity_not_minimum_order: line?.quantity ?? null,
    price_per_unit: line?.unit_price ?? null,
    quoted_total_or_order_value: read_total(lines) ?? null,
    shipping_cost_or_free_or_not_specified: terms.shipping ?? null,
    other_costs: null,
    minimum_order_quantity: terms.minimum_order_quantity ?? null,
    delivery_lead_time: terms.lead_time ?? null,
    payment_terms: terms.payment_terms ?? null,
    quote_validity: terms.validity ?? null,
  };
}

/**
 * The extracted quote from the document text alone; fails as verification fails.
 * `pages` holds the same text by position, for reading by layout.
 */
export function read_quote_without_model(
  text: string,
  filename: string,
  _pages: readonly PositionedPage[] = [],
): ExtractedQuote {
  return verify_quote(reader_answer(text, filename), text, filename);
}
