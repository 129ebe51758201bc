// Small helpers shared by the workspace tests.
import type { ExtractedQuote, FileLike } from '../../intake';

export function quoteOf(fields: Partial<ExtractedQuote> & { filename: string }): ExtractedQuote {
  return {
    supplier: null,
    quote_number: null,
    currency: null,
    item: null,
    quantity: null,
    unit_price: null,
    total_price: null,
    shipping: null,
    other_costs: null,
    minimum_order_quantity: null,
    lead_time: null,
    payment_terms: null,
    validity: null,
    source: '',
    evidence: {},
    warnings: [],
    calculated_subtotal: null,
    quantity_unit: null,
    technical_details: null,
    ...fields,
  };
}

export function fileOf(name: string, text: string): FileLike {
  const bytes = new TextEncoder().encode(text);
  return { name, size: bytes.byteLength, arrayBuffer: async () => bytes.buffer.slice(0) as ArrayBuffer };
}
