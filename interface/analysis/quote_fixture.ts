// Builds extracted quotes, options and saved comparisons for the tests and benchmarks.
import { empty_quote } from '../intake/unread_quote';
import { saved_form } from './document';
import type { ComparisonDocument, ComparisonOptions, ComparisonQuote, SavedComparison } from './types';

/** A quote with every commercial value unknown, then the given members. */
export function make_quote(members: Partial<ComparisonQuote> = {}): ComparisonQuote {
  return { ...empty_quote('quote.pdf', ''), ...members };
}

/** A quote that states everything: 500 pcs at 2.00 EUR, DAP Brno, 10 working days, Net 30. */
export function complete_quote(members: Partial<ComparisonQuote> = {}): ComparisonQuote {
  const supplier = members.supplier ?? 'Alpha s.r.o.';
  return make_quote({
    supplier,
    quote_number: 'Q-1',
    currency: 'EUR',
    item: 'Oak boards, planed, kiln dried',
    quantity: 500,
    unit_price: 2,
    total_price: 1050,
    shipping: 50,
    other_costs: 0,
    minimum_order_quantity: 100,
    lead_time: '10 working days after order confirmation',
    payment_terms: 'Net 30',
    validity: '2026-12-31',
    filename: `${supplier}.pdf`,
    source: `${supplier}\nQuotation\nIncoterm: DAP Brno plant\nOak boards 27 mm x 150 mm`,
    quantity_unit: 'pcs',
    technical_details: 'Thickness 27 mm\nWidth 150 mm',
    ...members,
  });
}

export function make_options(members: Partial<ComparisonOptions> = {}): ComparisonOptions {
  return {
    quantity: 500,
    unit: 'pcs',
    currency: 'EUR',
    rates: {},
    rateSource: 'manual',
    reference: 0,
    fees: {},
    confirmed: [],
    rateTimestamp: '2026-01-05T08:30:00.000Z',
    ...members,
  };
}

/** The day the fixtures' comparisons are evaluated on: every quote is still valid then. */
export const FIXTURE_DAY = '2026-01-05';

/**
 * A comparison as the workspace saves it: the document with the analysis that
 * `evaluate` gives on `today`, left out where the options fail, as a save leaves it out.
 */
export function saved_comparison(
  members: Partial<Omit<ComparisonDocument, 'options'>> &
    Pick<ComparisonDocument, 'quotes'> & { options?: Partial<ComparisonOptions> },
  today = FIXTURE_DAY,
): SavedComparison {
  const { options, ...rest } = members;
  const document: ComparisonDocument = {
    id: '0f8b1a52-6c1e-4a57-9d0b-5b7c1d2e3f40',
    title: 'Quote comparison',
    options: make_options(options),
    ...rest,
  };
  return saved_form(document, today);
}
