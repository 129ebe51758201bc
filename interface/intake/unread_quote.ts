// A document whose text holds nothing that could be verified still becomes an offer:
// every value is empty, to be entered by the purchaser from the document, and its
// note says so. Nothing is guessed.

import type { ExtractedQuote } from './types';

export const NOTHING_READ = 'review.nothingRead';

/** A quote with every value unknown, nothing read from `source`. */
export function empty_quote(filename: string, source: string): ExtractedQuote {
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
    filename,
    source,
    evidence: {},
    warnings: [],
    calculated_subtotal: null,
    quantity_unit: null,
    technical_details: null,
  };
}

export function unread_quote(document_text: string, filename: string): ExtractedQuote {
  return { ...empty_quote(filename, document_text), warnings: [NOTHING_READ] };
}
