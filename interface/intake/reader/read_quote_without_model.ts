// Reading a quote without the local model: the reader proposes, in the model's
// own wire format, what the document states plainly, and the proposal goes
// through the same verification as a model's answer, so every value is still
// found in the document, normalised and flagged the same way.

import type { PositionedPage } from '../positioned_text';
import type { RawFieldSet } from '../types';
import { map_fields } from '../map_fields';
import { verify_quote } from '../verify_quote';
import { read_line_items } from './line_items';
import { total_includes_tax } from './total';
import type { ExtractedQuote } from '../types';
import { read_currency } from './currency';
import { labelled_pairs } from './layouts';
import { document_lines, type Line } from './lines';
import { block_lines, blocks_of } from './blocks';
import { placed_lines } from './page_lines';
import { marked_number, read_quote_number, title_number } from './number';
import { read_priced_line } from './priced_line';
import { read_supplier } from './supplier';
import { read_terms } from './terms';
import { read_total } from './total';

/** The reader's answer as the model would give it; fields it cannot read stay null. */
export function reader_answer(text: string, filename: string, pages: readonly PositionedPage[] = []): RawFieldSet {
  const placed = placed_lines(pages);
  // Without positions (a caller that has only the text) the text's own lines are read.
  const lines: Line[] = placed.length > 0 ? placed : document_lines(text);
  const columns = placed.length > 0 ? block_lines(blocks_of(placed)) : lines;
  const pairs = labelled_pairs(lines);
  const terms = read_terms(pairs);
  const line = read_priced_line(lines);
  return {
    supplier_legal_name: read_supplier(columns, filename) ?? null,
    quote_number:
      read_quote_number(lines, filename) ??
      read_quote_number(columns, filename) ??
      title_number(placed) ??
      marked_number(lines) ??
      null,
    currency_code: read_currency(text, pairs) ?? null,
    // The priced line of a table first; else a product stated on labelled lines.
    product_description: line?.item ?? terms.item ?? null,
    ordered_quantity_not_minimum_order: line?.quantity ?? terms.quantity ?? null,
    price_per_unit: line?.unit_price ?? terms.unit_price ?? null,
    // The text's own line order keeps a label beside its amount where their places part them.
    quoted_total_or_order_value:
      read_total(lines) ?? (placed.length > 0 ? read_total(document_lines(text)) : undefined) ?? null,
    shipping_cost_or_free_or_not_specified: terms.shipping ?? null,
    other_costs: terms.other_costs ?? null,
    minimum_order_quantity: terms.minimum_order_quantity ?? null,
    delivery_lead_time: terms.lead_time ?? null,
    payment_terms: terms.payment_terms ?? null,
    quote_validity: terms.validity ?? null,
  };
}

/**
 * The extracted quote from the document alone; fails as verification fails.
 * `pages` holds the same text by position, for reading by layout.
 */
export function read_quote_without_model(
  text: string,
  filename: string,
  pages: readonly PositionedPage[] = [],
): ExtractedQuote {
  const quote = verify_quote(map_fields(reader_answer(text, filename, pages)), text, filename);
  return with_layout_findings(quote, text, filename, pages);
}

/** The quote with the priced lines of its table and the tax basis of its total, as the layout shows them. */
export function with_layout_findings(
  quote: ExtractedQuote,
  text: string,
  _filename: string,
  pages: readonly PositionedPage[],
): ExtractedQuote {
  const placed = placed_lines(pages);
  const lines: Line[] = placed.length > 0 ? placed : document_lines(text);
  const table = read_line_items(lines);
  const findings: Partial<ExtractedQuote> = {};
  if (table !== undefined) findings.lines = table;
  const basis = total_includes_tax(lines);
  if (basis !== undefined) findings.total_includes_tax = basis;
  return { ...quote, ...findings };
}
