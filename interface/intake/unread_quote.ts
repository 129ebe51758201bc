// A document whose text holds nothing that could be verified still becomes an offer:
// every value is empty, to be entered by the purchaser from the document, and its
// note says so. Nothing is guessed.

import type { ExtractedQuote } from './types';

export const NOTHING_READ = 'review.nothingRead';

export function unread_quote(document_text: string, filename: string): ExtractedQuote {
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
    source: document_text,
    evidence: {},
    warnings: [NOTHING_READ],
    calculated_subtotal: null,
    quantity_unit: null,
    technical_details: null,
  };
}
