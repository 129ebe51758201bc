import { describe, expect, it } from 'vitest';
import type { ExtractedQuote } from '../types';
import { read_quote_with_model } from './read_quote_with_model';

const lines = (...text: string[]) => text.join('\n') + '\n';

const SHIPPING_FLAG = 'review.shippingUnspecified';
const QUANTITY_FLAG = 'review.quantityUnspecified';
const TOTAL_FLAG = 'review.totalDiffers';

function verify(text: string, answer: Record<string, unknown> = {}): ExtractedQuote {
  return read_quote_with_model(answer, text, 'quote.pdf');
}

describe("the model's answer and the reader", () => {
  const document = lines(
    'Nordlicht Werkzeuge GmbH',
    'Quote number: AN-7781',
    'Product: Steel sheet DC01',
    'Unit price: EUR 2.40 / kg',
    'Freight: EUR 50.00',
    'Delivery: 14 days',
    'Payment terms: 30 days net',
    'Alternatively delivery in 21 days, payment 60 days net',
  );

  // What the model answered, and the lead time and payment terms kept.
  it.each<[string, Record<string, unknown>, string, string]>([
    [
      'a value the model read and the document holds stands, though the reader reads another',
      { delivery_lead_time: '21 days', payment_terms: '60 days net' },
      '21 days',
      '60 days net',
    ],
    [
      'a field the model left empty is filled by the reader',
      { delivery_lead_time: '21 days' },
      '21 days',
      '30 days net',
    ],
    [
      'a value the document does not hold is replaced by the reader',
      { delivery_lead_time: '10 days', payment_terms: '90 days' },
      '14 days',
      '30 days net',
    ],
  ])('%s', (_case, answer, lead_time, payment_terms) => {
    const quote = verify(document, answer);
    expect(quote).toMatchObject({ lead_time, payment_terms });
    // The reader fills the rest: what the layout shows plainly.
    expect(quote).toMatchObject({
      supplier: 'Nordlicht Werkzeuge GmbH',
      quote_number: 'AN-7781',
      item: 'Steel sheet DC01',
      unit_price: 2.4,
      currency: 'EUR',
      shipping: 50,
      quantity_unit: 'kg',
    });
  });

  it('keeps the reader out of a field whose model value holds, even where the reader disagrees', () => {
    const quote = verify(lines('ACME Trading s.r.o.', 'Customer: Brno Metal Works s.r.o.', 'Total EUR 1,250.00'), {
      supplier_legal_name: 'Brno Metal Works s.r.o.',
    });
    expect(quote.supplier).toBe('Brno Metal Works s.r.o.');
    expect(quote.total_price).toBe(1250);
  });
});

describe("the model's answer: final checks", () => {
  const document = (total: string) =>
    lines('Quantity 100 pcs', 'Unit price: EUR 2.50', 'Shipping: EUR 20.00', `Total ${total}`);

  it.each<[string, boolean]>([
    ['EUR 300.00', true],
    ['EUR 270.01', false],
    ['EUR 269.98', false],
    ['EUR 269.97', true],
  ])('total %s is flagged: %s', (total, flagged) => {
    const quote = verify(document(total), { ordered_quantity_not_minimum_order: '100 pcs' });
    expect(quote.calculated_subtotal).toBe(250);
    expect(quote.warnings).toEqual(flagged ? [TOTAL_FLAG] : []);
  });

  it.each<[string, string, boolean]>([
    ['10.03', '10.05', false],
    ['10.03', '10.0501', true],
    ['0.10', '0.12', false],
  ])('a unit price of %s against a total of %s is flagged: %s', (unit_price, total, flagged) => {
    const text = lines(
      'Quantity 1 pcs',
      `Unit price: EUR ${unit_price}`,
      'Shipping: Free of charge',
      `Total EUR ${total}`,
    );
    const quote = verify(text, { ordered_quantity_not_minimum_order: '1 pcs', quoted_total_or_order_value: total });
    expect(quote.warnings).toEqual(flagged ? [TOTAL_FLAG] : []);
  });

  it('adds other costs to the expected total', () => {
    const quote = verify(`${document('EUR 305.00')}Other costs: EUR 35.00\n`, {
      ordered_quantity_not_minimum_order: '100 pcs',
    });
    expect(quote.warnings).toEqual([]);
  });

  it('skips the total check without shipping and raises the flags in order', () => {
    const quote = verify(lines('Unit price: EUR 2.50', 'Total EUR 999.00', 'Quantity 100 pcs'), {
      ordered_quantity_not_minimum_order: '100 pcs',
      shipping_cost_or_free_or_not_specified: 'not specified',
      payment_terms: 'on request',
    });
    expect(quote.warnings).toEqual(['review.notGrounded:shipping', 'review.notGrounded:payment_terms', SHIPPING_FLAG]);
  });
});

describe("the model's answer: the record", () => {
  it('keeps key order, evidence and the source', () => {
    const text = lines('Payment: 30 days', 'Quantity 40');
    const quote = verify(text, {
      payment_terms: '30 days',
      ordered_quantity_not_minimum_order: 40,
      currency_code: '€',
    });
    expect(Object.keys(quote)).toEqual([
      'supplier',
      'quote_number',
      'currency',
      'item',
      'quantity',
      'unit_price',
      'total_price',
      'shipping',
      'other_costs',
      'minimum_order_quantity',
      'lead_time',
      'payment_terms',
      'validity',
      'filename',
      'source',
      'evidence',
      'warnings',
      'calculated_subtotal',
      'quantity_unit',
      'technical_details',
    ]);
    expect(quote).toMatchObject({ filename: 'quote.pdf', source: text, evidence: { payment_terms: '30 days' } });
    expect(quote.warnings).toEqual([
      'review.notGrounded:currency',
      'review.invalidValue:quantity',
      SHIPPING_FLAG,
      QUANTITY_FLAG,
    ]);
  });
});

describe("the model's answer: failures", () => {
  it.each([null, [], [{ supplier_legal_name: 'ACME' }], 'ACME', 7, false])('refuses the answer %j', (answer) => {
    expect(() => read_quote_with_model(answer, 'Payment: 30 days net\n', 'quote.pdf')).toThrow('intake.invalidResult');
  });

  it.each<[string, Record<string, unknown>]>([
    ['an empty answer on a document without recognised lines', {}],
    ['an answer that the document does not support', { supplier_legal_name: 'ACME', price_per_unit: 5 }],
  ])('fails for %s', (_case, answer) => {
    expect(() => read_quote_with_model(answer, 'Dear customer, thank you for your enquiry.\n', 'quote.pdf')).toThrow(
      'intake.noVerifiableFields',
    );
  });
});
