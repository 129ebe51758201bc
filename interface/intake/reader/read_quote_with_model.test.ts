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

describe('model answer and document rules: labelled lines', () => {
  it('takes every labelled field from the document, whatever the model answered', () => {
    const text = lines(
      'Product: Steel sheet DC01',
      'Unit price: EUR 2.40 / kg',
      'Freight / delivery: EUR 50.00',
      'MOQ:  100 kg',
      'Delivery   14 days',
      'Payment terms: 30 days net',
      'Valid until: 31.12.2026',
      'Model wrote: Copper 7 days',
    );
    const quote = verify(text, { product_description: 'Copper', delivery_lead_time: '7 days' });
    expect(quote).toMatchObject({
      item: 'Steel sheet DC01',
      unit_price: 2.4,
      currency: 'EUR',
      shipping: 50,
      minimum_order_quantity: 100,
      lead_time: '14 days',
      payment_terms: '30 days net',
      validity: '31.12.2026',
      quantity_unit: 'kg',
    });
    expect(quote.evidence.unit_price).toBe('EUR 2.40 / kg');
  });

  it.each([
    ['a longer label is not the label', lines('Delivery terms: DAP', 'Lead: 7 days'), '7 days'],
    ['lines that disagree give nothing', lines('Delivery: 14 days', 'Delivery: 21 days', 'Lead: 7 days'), '7 days'],
    ['identical lines give their value', lines('Delivery: 14 days', 'Delivery: 14 days', 'Lead: 7 days'), '14 days'],
    ['one space is not a gap', lines('Delivery 14 days', 'Lead: 7 days'), '7 days'],
    ['the label must start the line', lines('Fast Delivery: 14 days', 'Lead: 7 days'), '7 days'],
  ])('%s', (_case, text, lead_time) => {
    expect(verify(text, { delivery_lead_time: '7 days' }).lead_time).toBe(lead_time);
  });
});

describe('model answer and document rules: other costs', () => {
  it.each([
    ['a labelled line gives the amount', lines('Other costs: EUR 35.00', 'Packing EUR 12.00'), 35],
    ['a surcharge line in Czech counts', lines('Příplatky: EUR 12.00'), 12],
    ['without a labelled line the model value is dropped', lines('Packing EUR 12.00', 'Payment: 30 days'), null],
  ])('%s', (_case, text, other_costs) => {
    const quote = verify(text, { other_costs: 'EUR 12.00', payment_terms: '30 days' });
    expect(quote.other_costs).toBe(other_costs);
    expect(quote.warnings.filter((warning) => warning.startsWith('other_costs'))).toEqual([]);
  });
});

describe('model answer and document rules: line-item table with currency columns', () => {
  const header = 'Description  Quantity  Unit price  Total';

  it('reads the row and takes item and technical details from under the header', () => {
    const text = lines(
      'Item list',
      header,
      'Steel sheet DC01',
      '  Thickness 2 mm',
      'Width 1250 mm',
      '500 kg  EUR 2.40 / kg  EUR 1200.00',
    );
    const quote = verify(text, { ordered_quantity_not_minimum_order: '2 mm', currency_code: 'USD' });
    expect(quote).toMatchObject({
      item: 'Steel sheet DC01',
      quantity: 500,
      quantity_unit: 'kg',
      currency: 'EUR',
      unit_price: 2.4,
      technical_details: 'Thickness 2 mm\nWidth 1250 mm',
      calculated_subtotal: 1200,
    });
  });

  it('accepts two spellings of one unit', () => {
    const quote = verify(lines(header, 'Copper wire', '12.5 Kilogram  EUR 9.10 / kg  EUR 113.75'));
    expect(quote).toMatchObject({ quantity: 12.5, quantity_unit: 'kg', unit_price: 9.1, item: 'Copper wire' });
    expect(quote.technical_details).toBeNull();
  });

  it('leaves a row whose units differ', () => {
    const quote = verify(lines(header, 'Copper wire', '12 m  EUR 9.10 / kg  EUR 109.20', 'Payment: 30 days'));
    expect(quote).toMatchObject({ quantity: null, unit_price: null, item: null, currency: null });
  });

  it('flags two rows and takes nothing from them', () => {
    const text = lines(
      header,
      'Bolts',
      '500 pcs  EUR 0.20 / pcs  EUR 100.00',
      'Nuts',
      '400 pcs  EUR 0.10 / pcs  EUR 40.00',
    );
    const quote = verify(text, { product_description: 'Nuts', price_per_unit: 'EUR 0.10' });
    expect(quote.warnings[0]).toBe('review.multipleItems');
    expect(quote).toMatchObject({ item: 'Nuts', unit_price: 0.1, currency: 'EUR', quantity: null });
  });
});

describe('model answer and document rules: line-item table with a line total column', () => {
  const table = (row: string) =>
    lines('Pos  Description  Qty  Unit price  Line total', '1  Aluminium profile 6060', row, 'Payment: 30 days');

  it('reads the row and the numbered item line', () => {
    const quote = verify(table('200 kg  4.10 EUR/kg  820.00 EUR'));
    expect(quote).toMatchObject({
      quantity: 200,
      quantity_unit: 'kg',
      unit_price: 4.1,
      currency: 'EUR',
      item: 'Aluminium profile 6060',
    });
  });

  it.each([
    ['units must be the same text', '200 kg  4.10 EUR/t  820.00 EUR'],
    ['the currency must repeat', '200 kg  4.10 EUR/kg  820.00 USD'],
  ])('%s', (_case, row) => {
    expect(verify(table(row))).toMatchObject({ quantity: null, unit_price: null, item: null });
  });

  it('needs the header line', () => {
    const quote = verify(
      lines('Pos  Description', '1  Aluminium profile 6060', '200 kg  4.10 EUR/kg  820.00 EUR', 'Payment: 30 days'),
    );
    expect(quote).toMatchObject({ quantity: null, item: null });
  });
});

describe('model answer and document rules: single matches', () => {
  it.each<[string, string, Partial<ExtractedQuote>]>([
    ['quote number', 'Quotation no. Q-2026/17 of 3 May', { quote_number: 'Q-2026/17' }],
    ['quote number written mid-line is not taken', 'Our Quote no. Q-7', { quote_number: null }],
    ['quote number twice is not taken', 'Quote no. Q-7\nQuote no. Q-8', { quote_number: null }],
    ['validity date', 'This offer is valid until further notice. Valid until 31.01.2027.', { validity: '31.01.2027' }],
    ['minimum order', 'minimum  ORDER 1,000 pcs per call-off\nQuantity: see above', { minimum_order_quantity: 1000 }],
    ['incoterms total', 'Total DAP Prague, incl. packing   1,250.00 EUR  net', { total_price: 1250 }],
  ])('%s', (_case, text, expected) => {
    expect(
      verify(`${text}\nPayment: 30 days\n`, { quote_number: 'Q-1', quote_validity: 'further notice' }),
    ).toMatchObject(expected);
  });
});

describe('model answer and document rules: currency from the unit price', () => {
  it.each([
    ['Unit price: 2.40 USD/kg', 'USD'],
    ['Unit price: CHF 2.40', 'CHF'],
    ['Unit price: 2.40', 'EUR'],
  ])('%s', (line, currency) => {
    expect(verify(lines(line, 'Currency: EUR'), { currency_code: 'EUR' }).currency).toBe(currency);
  });
});

describe('model answer and document rules: labelled totals', () => {
  it.each<[string, string, number | null, boolean]>([
    ['conflicting totals', lines('Total 1,200.00', 'Total 1,250.00', 'Payment: 30 days'), null, true],
    ['identical totals', lines('Total 1,250.00', 'total   1,250.00'), 1250, false],
    [
      'a grand total is tried first',
      lines('GRAND TOTAL EUR 1,300.00', 'Total 1,200.00', 'Total 1,250.00'),
      1300,
      false,
    ],
    ['an order value at MOQ', lines('Order value at MOQ  EUR 640.00'), 640, false],
  ])('%s', (_case, text, total_price, flagged) => {
    const quote = verify(text, { quoted_total_or_order_value: '1,200.00' });
    expect(quote.total_price).toBe(total_price);
    expect(quote.warnings.includes('review.conflictingTotals')).toBe(flagged);
  });
});

describe('model answer and document rules: quantity column and quantity line', () => {
  it.each<[string, string, number | null]>([
    ['one column value', lines('Item  Qty  Price', 'Bolts M8  1,000  EUR 0.12'), 1000],
    ['column without the word Qty', lines('Item  Amount  Price', 'Bolts M8  1,000  EUR 0.12'), null],
    ['two column values', lines('Item  Qty  Price', 'Bolts  1,000  EUR 0.12', 'Nuts  2,000  EUR 0.05'), null],
    ['quantity line', lines('Requested quantity: 1,500 pieces'), 1500],
    ['quantity line with another word', lines('Requested quantity: 1,500 boxes approx.'), null],
    ['two adjacent quantity lines', lines('Requested quantity: 1,500', 'Ordered quantity: 2,000'), null],
  ])('%s', (_case, text, quantity) => {
    expect(verify(`${text}Payment: 30 days\n`).quantity).toBe(quantity);
  });

  it('reads a labelled quantity with its unit', () => {
    const quote = verify(lines('Ordered quantity: 2.5 t minimum'));
    expect(quote).toMatchObject({ quantity: 2.5, quantity_unit: 't' });
  });
});

describe('model answer and document rules: supplier from the header', () => {
  it.each<[string, string, string | null]>([
    [
      'company form before QUOTATION',
      lines('ACME Trading s.r.o.  QUOTATION', 'Payment: 30 days'),
      'ACME Trading s.r.o.',
    ],
    ['company form alone', lines('  Nordic Steel Ltd', 'Payment: 30 days'), 'Nordic Steel Ltd'],
    ['capital QUOTATION after a gap', lines('Nordic Steel  QUOTATION', 'Payment: 30 days'), 'Nordic Steel'],
    ['an offer title', lines('Nordic Steel GmbH   offer 2026', 'Payment: 30 days'), 'Nordic Steel GmbH'],
    [
      'no marker leaves the model value',
      lines('Nordic Steel  Quotation', 'From Nordic Metals', 'Payment: 30 days'),
      'Nordic Metals',
    ],
    [
      'legal form on its own line',
      lines('', 'Müller Industrie', ' GmbH ', 'QUOTATION', 'Payment: 30 days'),
      'Müller Industrie GmbH',
    ],
  ])('%s', (_case, text, supplier) => {
    expect(verify(text, { supplier_legal_name: 'Nordic Metals' }).supplier).toBe(supplier);
  });
});

describe('model answer and document rules: minimum order only', () => {
  it('does not take the minimum order as the ordered quantity', () => {
    const quote = verify(lines('Minimum order 1,000 pcs', 'Unit price: EUR 0.12'), {
      ordered_quantity_not_minimum_order: '1,000',
    });
    expect(quote).toMatchObject({ quantity: null, minimum_order_quantity: 1000, calculated_subtotal: null });
    expect(quote.warnings).toContain(QUANTITY_FLAG);
  });

  it('keeps the quantity when the document also speaks of a quantity', () => {
    const quote = verify(lines('Minimum order 1,000 pcs', 'Quantity 1,000'), {
      ordered_quantity_not_minimum_order: '1,000',
    });
    expect(quote.quantity).toBe(1000);
  });
});

describe('model answer and document rules: final checks', () => {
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
    const quote = verify(text, { ordered_quantity_not_minimum_order: '1 pcs' });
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

describe('model answer and document rules: the record', () => {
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

describe('model answer and document rules: failures', () => {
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
