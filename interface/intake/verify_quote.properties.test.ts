import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { FIELDS, NUMERIC_FIELDS, canonical_unit, grounding_form, verify_quote } from './index';

const FAILURES = ['intake.invalidResult', 'intake.noVerifiableFields'];

const amount = fc.oneof(
  fc.integer({ min: 0, max: 99_999 }).map(String),
  fc.constantFrom(
    '1,250.00',
    '1.250,00',
    '1 250,00',
    '1.250',
    '1,25',
    '12.5',
    '-5',
    '1000000000000',
    '999,999,999,999.99',
  ),
);
const unit = fc.constantFrom('pcs', 'kg', 't', 'm', 'Kilogram', 'Stück.', 'box', 'm²');
const code = fc.constantFrom('EUR', 'USD', 'CZK', 'XYZ', 'eur');
const gap = fc.constantFrom(' ', '  ', '\t', ' \t ', '\u00a0 ');

/** Lines in the forms the document-text rules look for, with noise among them. */
const quote_line = fc.oneof(
  fc
    .tuple(
      fc.constantFrom(
        'Unit price',
        'Shipping',
        'Other costs',
        'MOQ',
        'Delivery',
        'Payment',
        'Total',
        'GRAND TOTAL',
        'Requested quantity',
        'Product',
        'Valid until',
        'Surcharges',
      ),
      fc.constantFrom(':', '  ', ': '),
      code,
      gap,
      amount,
      fc.constantFrom('', ' / kg', ' pcs', '/pcs'),
    )
    .map(([label, colon, currency, space, number, tail]) => `${label}${colon}${currency}${space}${number}${tail}`),
  fc
    .tuple(amount, unit, code, amount, unit, amount)
    .map(
      ([quantity, first, currency, price, second, total]) =>
        `${quantity} ${first}  ${currency} ${price} / ${second}  ${currency} ${total}`,
    ),
  fc
    .tuple(amount, fc.constantFrom('kg', 'pcs', 't', 'm'), amount, code, amount)
    .map(
      ([quantity, first, price, currency, total]) =>
        `${quantity} ${first}  ${price} ${currency}/${first}  ${total} ${currency}`,
    ),
  fc.constantFrom(
    'Description  Quantity  Unit price  Total',
    'Pos  Description  Qty  Unit price  Line total',
    '1  Aluminium profile 6060',
    'ACME Trading s.r.o.  QUOTATION',
    'Müller Industrie',
    'GmbH',
    'QUOTATION',
    'Quotation no. Q-2026-17',
    'Valid until 31.01.2027',
    'Minimum order 1,000 pcs',
    'Total DAP Prague   1,250.00 EUR',
    'Free of charge',
    '',
  ),
  fc.string({ unit: 'grapheme', maxLength: 40 }),
  fc.string({
    unit: fc.constantFrom('1', ',', '.', ' ', '\u00a0', '\u3000', 'E', 'U', 'R', '/', 'k', 'g', ':', '\n', '１'),
    maxLength: 30,
  }),
);
const document_text = fc.array(quote_line, { maxLength: 25 }).map((lines) => `${lines.join('\n')}\n`);

/** Values the model might give: pieces of the document, rewordings and other JSON. */
function answer_for(text: string) {
  const piece = fc
    .tuple(fc.nat({ max: text.length }), fc.nat({ max: 40 }))
    .map(([start, length]) => text.slice(start, start + length));
  const value = fc.oneof(
    piece,
    fc.string(),
    fc.constant(null),
    fc.double(),
    fc.integer(),
    fc.boolean(),
    fc.jsonValue({ maxDepth: 1 }),
  );
  const names = FIELDS.flatMap(([field, wire]) => [field, wire]);
  return fc.dictionary(fc.constantFrom(...names), value);
}

const input = document_text.chain((text) =>
  fc.tuple(
    fc.oneof({ weight: 4, arbitrary: answer_for(text) }, { weight: 1, arbitrary: fc.jsonValue() }),
    fc.constant(text),
  ),
);

function attempt(answer: unknown, text: string) {
  try {
    return verify_quote(answer, text, 'quote.pdf');
  } catch (error) {
    expect(error).toBeInstanceOf(Error);
    expect(FAILURES).toContain((error as Error).message);
    return null;
  }
}

describe('verify_quote properties', () => {
  it('returns a quote or one of its two failures, never anything else', () => {
    fc.assert(
      fc.property(fc.jsonValue(), fc.string(), (answer, text) => {
        attempt(answer, text);
      }),
      { numRuns: 300 },
    );
    fc.assert(
      fc.property(input, ([answer, text]) => void attempt(answer, text)),
      { numRuns: 800 },
    );
  });

  it('grounds the evidence of every value it keeps in the source', () => {
    fc.assert(
      fc.property(input, ([answer, text]) => {
        const quote = attempt(answer, text);
        if (quote === null) return;
        const source = grounding_form(quote.source);
        for (const [field] of FIELDS) {
          if (quote[field] === null) continue;
          const evidence = quote.evidence[field];
          expect(evidence, field).toBeTypeOf('string');
          expect(source.includes(grounding_form(evidence as string)), field).toBe(true);
        }
      }),
      { numRuns: 800 },
    );
  });

  it('keeps every number at zero or more and below 10^12, and whole for pieces', () => {
    fc.assert(
      fc.property(input, ([answer, text]) => {
        const quote = attempt(answer, text);
        if (quote === null) return;
        for (const field of [...NUMERIC_FIELDS, 'calculated_subtotal'] as const) {
          const value = quote[field];
          if (value === null) continue;
          expect(Number.isFinite(value), field).toBe(true);
          expect(value, field).toBeGreaterThanOrEqual(0);
          if (field !== 'calculated_subtotal') expect(value, field).toBeLessThan(1e12);
        }
        if (quote.quantity_unit === null || canonical_unit(quote.quantity_unit) === 'pcs') {
          for (const field of ['quantity', 'minimum_order_quantity'] as const) {
            if (quote[field] !== null) expect(Number.isInteger(quote[field]), field).toBe(true);
          }
        }
      }),
      { numRuns: 800 },
    );
  });
});
