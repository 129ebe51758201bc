import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { evidence_place, grounding_form, mapped_grounding_form, read_quote_with_model } from './index';
import type { FieldName, GroundingPlace } from './index';

const SOURCE = [
  'Alpha s.r.o.    QUOTATION',
  'Item            Oak boards',
  'Unit price:\u00a0EUR  2.40 /\tPCS',
  'Freight:        EUR 12.40',
  'Shipping:       EUR 2.40 ﬂat',
  'Delivery:       10  Working\nDays',
].join('\n');

const marked = (source: string, field: FieldName, value: string, accepts?: (place: GroundingPlace) => boolean) => {
  const place = evidence_place(source, field, value, accepts);
  return place.found ? source.slice(place.start, place.end) : place.reason;
};

describe('evidence_place', () => {
  // value, field, text marked in the source (or the reason it is not)
  it.each<[string, FieldName, string]>([
    ['EUR 2.40 / pcs', 'unit_price', 'EUR  2.40 /\tPCS'],
    ['eur 2.40 / PCS', 'unit_price', 'EUR  2.40 /\tPCS'],
    ['10 working days', 'lead_time', '10  Working\nDays'],
    ['  Oak   boards ', 'item', 'Oak boards'],
    // A compatibility character stands for several: the ligature is marked whole.
    ['2.40 flat', 'shipping', '2.40 ﬂat'],
    ['2.40 fl', 'shipping', '2.40 ﬂ'],
    ['price: eur', 'unit_price', 'price:\u00a0EUR'],
    ['Net 30', 'payment_terms', 'evidence.notFound'],
    ['   ', 'supplier', 'evidence.blank'],
    ['', 'supplier', 'evidence.blank'],
  ])('marks %j (%s) as %j', (value, field, expected) => {
    expect(marked(SOURCE, field, value)).toBe(expected);
  });

  it('marks the first place of a value that occurs twice', () => {
    const place = evidence_place(SOURCE, 'shipping', 'EUR 2.40');
    expect(place).toEqual({
      found: true,
      start: SOURCE.indexOf('EUR  2.40'),
      end: SOURCE.indexOf('EUR  2.40') + 'EUR  2.40'.length,
    });
  });

  it('marks the first place that the acceptance counts, or says that none counts', () => {
    // As a whole-number rule would: "2.40" inside "12.40" is no place of 2.40.
    const whole_number = ({ form, start }: GroundingPlace) => !/\d/.test(form[start - 1] ?? '');
    const first = evidence_place(SOURCE, 'shipping', '2.40', whole_number);
    expect(first).toEqual({ found: true, start: SOURCE.indexOf('2.40'), end: SOURCE.indexOf('2.40') + 4 });
    expect(marked(SOURCE, 'total_price', '12.40', whole_number)).toBe('12.40');
    expect(evidence_place(SOURCE, 'shipping', '2.40 ', () => false)).toEqual({
      found: false,
      reason: 'evidence.notAccepted',
    });
    // The acceptance sees every place in order, overlapping ones included.
    const seen: number[] = [];
    evidence_place('aaa', 'item', 'aa', (place) => (seen.push(place.start), false));
    expect(seen).toEqual([0, 1]);
  });

  it('by default marks a number only where the document writes that same number, as verification reads it', () => {
    // "2.40" first occurs inside "12.40" on the freight line; the shipping line writes it as it is.
    const source = ['Freight:        EUR 12.40', 'Shipping:       EUR 2.40 flat'].join('\n');
    expect(marked(source, 'shipping', '2.40')).toBe('2.40');
    expect(evidence_place(source, 'shipping', '2.40')).toMatchObject({ start: source.indexOf('EUR 2.40') + 4 });
    expect(marked('Total: EUR 1,250.00', 'total_price', 'EUR 1,2')).toBe('evidence.notAccepted');
    expect(marked('Total: EUR 1,250.00', 'total_price', '1,250')).toBe('1,250');
    // Text fields keep substring places.
    expect(marked('Supplier: Alphabet Ltd', 'supplier', 'Alpha')).toBe('Alpha');
  });

  it('keeps combining marks and composed letters with their base letter', () => {
    const source = 'Dodavatel: Jihoc\u030ceske\u0301 pily\nPlatba: 14 dní';
    expect(marked(source, 'supplier', 'Jihočeské pily')).toBe('Jihoc\u030ceske\u0301 pily');
    expect(marked('Firma 한국 목재', 'supplier', '한국')).toBe('한국');
    expect(marked('ΤΙΜΗ ΜΟΝΑΔΟΣ: 5', 'unit_price', 'μοναδος')).toBe('ΜΟΝΑΔΟΣ');
  });

  it('maps every character of the grounding form back to the text it came from', () => {
    fc.assert(
      fc.property(
        fc.array(
          fc.constantFrom(
            'a',
            'B',
            ' ',
            '\n',
            '\u00a0',
            '\t',
            'é',
            'e\u0301',
            'ﬁ',
            '１',
            'İ',
            'Σ',
            'ς',
            '㎏',
            '2',
            '.',
            'ǅ',
            '\u3000',
          ),
          { maxLength: 40 },
        ),
        (parts) => {
          const text = parts.join('');
          const mapped = mapped_grounding_form(text);
          expect(mapped).not.toBeNull();
          const { form, starts, ends } = mapped!;
          expect(form).toBe(grounding_form(text));
          for (let index = 0; index < form.length; index += 1) {
            // Sigma's lower case depends on its neighbours, so it is compared in one form.
            const sigma = (form: string) => form.replaceAll('ς', 'σ');
            const origin = sigma(grounding_form(text.slice(starts[index], ends[index])));
            // A character either stands in the form of its origin or is the space of a white-space run.
            const standing = origin.includes(sigma(form[index])) || (form[index] === ' ' && origin === '');
            expect(standing, `${JSON.stringify(text)} @${index}`).toBe(true);
          }
        },
      ),
    );
  });

  it('finds the value that a document-text rule took, where verification found it', () => {
    const source = [
      'Alpha s.r.o.  QUOTATION',
      'Unit price:   EUR 2.40 / pcs',
      'Requested quantity: 500 pcs',
      'Note: unit price EUR 2.40 / pcs holds for 30 days',
    ].join('\n');
    const quote = read_quote_with_model({}, source, 'alpha.pdf');
    expect(quote.evidence.unit_price).toBe('EUR 2.40 / pcs');
    const place = evidence_place(source, 'unit_price', quote.evidence.unit_price!);
    expect(place).toEqual({
      found: true,
      start: source.indexOf('EUR 2.40'),
      end: source.indexOf('EUR 2.40') + 'EUR 2.40 / pcs'.length,
    });
  });
});
