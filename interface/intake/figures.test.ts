// Figures a purchaser must be able to trust: a blank value is no value, a number is found
// only as the same number, a labelled total is a total, every active currency code counts.
import { describe, expect, it } from 'vitest';
import { grounding_form, holds_same_number, is_currency_code, verify_field, read_quote_with_model } from './index';
import type { ExtractedQuote, FieldName } from './index';

const lines = (...text: string[]) => text.join('\n') + '\n';

function verify(text: string, answer: Record<string, unknown> = {}): ExtractedQuote {
  return read_quote_with_model(answer, text, 'quote.pdf');
}

describe('blank values', () => {
  const document = lines('Bolt supply', 'Unit price: EUR 2.40', 'Shipping: EUR 20.00', 'Requested quantity: 500 pcs');

  it.each<[FieldName, string]>([
    ['payment_terms', '  '],
    ['supplier', '\t\n'],
    ['currency', '\u00a0'],
    ['quantity', ' \u3000 '],
    ['validity', '\u2028'],
  ])('%s %j is null, with no evidence and no flag', (field, raw) => {
    expect(verify_field(field, raw, document, null)).toEqual({ value: null, evidence: false, warnings: [] });
  });

  it('leaves the terms missing and the supplier to the file name', () => {
    const quote = verify(document, {
      supplier_legal_name: '   ',
      payment_terms: ' ',
      product_description: 'Bolt supply',
    });
    expect(quote).toMatchObject({ supplier: null, payment_terms: null, unit_price: 2.4, quantity: 500 });
    expect(quote.evidence).not.toHaveProperty('payment_terms');
    expect(quote.evidence).not.toHaveProperty('supplier');
  });

  it('an answer of blank values only on a document without recognised lines verifies nothing', () => {
    const answer = { supplier_legal_name: ' ', currency_code: '  ', price_per_unit: '\t', payment_terms: '\n' };
    expect(() => verify('Some letter without figures, long enough to be read.', answer)).toThrow(
      'intake.noVerifiableFields',
    );
  });
});

describe('numbers are grounded only as the same number', () => {
  const document = lines(
    'Price per unit EUR 1,250.00',
    'Unit weight 12.40 kg',
    'Celkem 1 250,00 CZK',
    'Order quantity 500',
    'Wire EN 10270-1',
    '200 kg of wire',
  );

  // field, raw value, value read (null: discarded as not grounded)
  it.each<[string, FieldName, string, number | null]>([
    ['a cut-off amount', 'unit_price', 'EUR 1,2', null],
    ['the front of an amount', 'total_price', '1,25', null],
    ['a number shifted into a longer one', 'unit_price', '2.4', null],
    ['the back of a space-grouped amount', 'total_price', '250,00', null],
    ['the middle of an amount', 'unit_price', '250.0', null],
    ['the same number without its decimals', 'unit_price', 'EUR 1,250', 1250],
    ['the whole amount', 'unit_price', 'EUR 1,250.00', 1250],
    ['the same number without a trailing zero', 'unit_price', '12.4', 12.4],
    ['a space-grouped amount in full', 'total_price', '1 250,00 CZK', 1250],
    ['a number at a line end is not read on into the next line', 'quantity', '200 kg', 200],
    ['a number at the start of a line', 'quantity', '500', 500],
  ])('%s: %s %j', (_case, field, raw, value) => {
    const result = verify_field(field, raw, document, null);
    expect(result.value).toBe(value);
    if (value === null) expect(result.warnings).toEqual([`review.notGrounded:${field}`]);
  });

  // A space groups thousands only inside one cell: two or more spaces or a tab are a column gap.
  const table = lines(
    'Steel plate 10x10   700',
    'Bracket 25\t450',
    'Total 1 450 EUR',
    'Mounting   2 400   1,5   3 600,00',
    'Grand total   241   390   388,00',
  );
  it.each<[string, FieldName, string, number | null]>([
    ['a number after a column gap is read alone', 'unit_price', '700', 700],
    ['figures across a column gap are not one grouped number', 'total_price', '10 700', null],
    ['a number after a tab is read alone', 'unit_price', '450', 450],
    ['figures across a tab are not one grouped number', 'total_price', '25 450', null],
    ['a number grouped by one space is still read whole', 'total_price', '1 450 EUR', 1450],
    ['the back of a number grouped by one space is not grounded', 'unit_price', '450 EUR', null],
    ['an amount whose thousands stand apart by gaps is read whole', 'total_price', '241 390 388,00', 241390388],
    ['the back of a gap-grouped amount is not grounded', 'total_price', '390 388,00', null],
    ['a gap-grouped amount without its cents is not grounded', 'total_price', '241 390 388', null],
    ['figures of two cells joined into one amount are not grounded', 'total_price', '1,5 3 600,00', null],
  ])('in a table, %s: %s %j', (_case, field, raw, value) => {
    expect(verify_field(field, raw, table, null).value).toBe(value);
  });

  it('text fields keep substring grounding', () => {
    expect(verify_field('item', 'Wire EN 10270', document, null).value).toBe('Wire EN 10270');
  });

  it.each<[string, string, string, boolean]>([
    ['2.4 inside 12.40', 'unit weight 12.40 kg', '2.4', false],
    ['1,2 inside 1,250.00', 'eur 1,250.00', '1,2', false],
    ['1,250 inside 1,250.00', 'eur 1,250.00', '1,250', true],
    ['a value without digits', 'free of charge', 'free', true],
    ['a value ending inside a number', 'eur 2.40 / kg', 'eur 2.4', true],
    ['a value whose last number is cut', 'eur 2.40 / kg 1250', 'kg 12', false],
  ])('holds_same_number: %s', (_case, document_form, value, same) => {
    const form = grounding_form(value);
    expect(holds_same_number(document_form, document_form.indexOf(form), form)).toBe(same);
  });

  it('a truncated price from the model leaves the price unknown, not wrong', () => {
    const quote = verify(lines('Price per unit EUR 1,250.00', 'Payment: 30 days'), {
      price_per_unit: 'EUR 1,2',
      currency_code: 'EUR',
    });
    expect(quote.unit_price).toBeNull();
    expect(quote.warnings).toContain('review.notGrounded:unit_price');
  });
});

describe('labelled totals', () => {
  const answer = { quoted_total_or_order_value: null };
  it.each<[string, string, number | null]>([
    // The amount with VAT beside a VAT line replaces no answer: the net total is preferred.
    ['a VAT line is no total', lines('Total VAT 21 %: EUR 210.00', 'Total EUR 1,210.00 incl. VAT'), null],
    ['a VAT line alone gives no total', lines('Total VAT 21 %: EUR 210.00'), null],
    ['a piece count is no total', lines('Total pcs 500', 'Total 1,000.00'), 1000],
    ['a lower-case word is no code', lines('Total eur 1,000.00'), null],
    ['an amount after a code stays a total', lines('Total EUR 1,210.00 incl. VAT'), 1210],
    ['an amount without a code stays a total', lines('TOTAL 1,210.00 EUR'), 1210],
    ['an unknown code is no total', lines('Total ABC 1,000.00'), null],
  ])('%s', (_case, text, total) => {
    const quote = verify(text + 'Payment: 30 days\n', answer);
    expect(quote.total_price).toBe(total);
    expect(quote.warnings).not.toContain('review.conflictingTotals');
  });
});

describe('currency codes', () => {
  it.each([
    ['US Dollars', 'USD'],
    ['DINARS ALGÉRIENS', 'DZD'],
    ['francs suisses', 'CHF'],
    ['Euro', null],
    ['dollars', null],
    ['francs CFA', null],
    ['US Dollars and more', null],
  ])('a currency written out, %j, is read as %s', (name, code) => {
    const document = lines(`All prices are in ${name}`, 'Total 100.00');
    expect(verify_field('currency', name, document, null).value).toBe(code);
  });

  it.each([
    ['VED', true],
    ['EUR', true],
    ['CZK', true],
    ['XCG', true],
    ['CHE', true],
    ['XAU', true],
    ['ZWG', true],
    ['XXX', false],
    ['XTS', false],
    ['HRK', false],
    ['DEM', false],
    ['eur', false],
    ['EURO', false],
    [42, false],
  ])('%j is a currency: %s', (code, known) => {
    expect(is_currency_code(code)).toBe(known);
  });

  it('a quote in an active code the runtime may not know keeps its currency', () => {
    expect(verify(lines('Currency: VED', 'Unit price: VED 12.00'), { currency_code: 'VED' }).currency).toBe('VED');
  });
});
