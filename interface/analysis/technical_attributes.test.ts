import { describe, expect, it } from 'vitest';
import { make_quote } from './quote_fixture';
import { TECHNICAL_ATTRIBUTE_NAMES, technical_attributes } from './technical_attributes';
import { like_for_like_key, product_family, product_key, technical_match } from './technical';
import type { ComparisonQuote } from './types';

const TIMBER_SOURCE = [
  'Sawmill Dubový s.r.o.',
  'Item  Description  Quantity  Unit price',
  'Oak boards, planed, kiln dried',
  'Thickness 27x150 mm, length 2-3 m',
  'MC 8–10 %',
  'Grade: A/B',
  '500  pcs  2.00  1000.00',
  'Certified PEFC, FSCX not',
  'Model:  OB-27 ',
].join('\n');

function wire(item: string, lines: string[], members: Partial<ComparisonQuote> = {}): ComparisonQuote {
  return make_quote({ item, source: [item, ...lines].join('\n'), quantity_unit: 'kg', ...members });
}

describe('technical attributes', () => {
  it('reads timber attributes from the item table and the source', () => {
    const record = technical_attributes(
      make_quote({ item: 'Oak boards, planed, kiln dried', source: TIMBER_SOURCE, quantity_unit: 'pcs' }),
    );
    expect(record).toEqual({
      material: 'oak',
      dimensions: '150 mm × 2000-3000 mm',
      moisture: '8-10 %',
      finish: 'planed',
      drying: 'kiln dried',
      certification: 'PEFC',
      quality: 'A/B',
      model: 'OB-27',
      details: 'Oak boards, planed, kiln dried\nThickness 27x150 mm, length 2-3 m\nMC 8–10 %\nGrade: A/B',
      standard: null,
      grade: null,
      diameter: null,
      tolerance: null,
      coating: null,
      unit: 'pcs',
      product: 'Oak boards, planed, kiln dried',
    });
    expect(Object.keys(record)).toEqual([...TECHNICAL_ATTRIBUTE_NAMES]);
  });

  it('reads spring wire attributes from labelled lines', () => {
    const record = technical_attributes(
      wire('Spring steel wire en 10270 - 1 sh', [
        'Diameter: 2,5 mm',
        '  Diameter tolerance:\t±0.03 mm',
        'Surface   phosphated',
      ]),
    );
    expect(record).toMatchObject({
      standard: 'EN10270-1',
      grade: 'SH',
      diameter: '2,5 mm',
      tolerance: '±0.03 mm',
      coating: 'phosphated',
      unit: 'kg',
    });
  });

  it.each([
    // letters of any script are word characters: "dubový" is not the material "dub"
    ['Dubový hranol', null],
    ['Dubá prkna', null],
    ['Stůl dub', 'oak'],
    ['Dub hoblovaný', 'oak'],
    ['Eiche Brett', 'oak'],
    ['BUCHE', 'beech'],
    ['Aluminum sheet', 'aluminium'],
    ['Pineapple crate', null],
  ])('material of %j is %s', (item, material) => {
    expect(technical_attributes(make_quote({ item })).material).toBe(material);
  });

  it.each([
    ['quality C24 spruce', 'C24'],
    ['A grade oak', 'A'],
    ['AB grade oak', null],
    ['třída: b', 'B'],
    ['Quality: Premium', null],
  ])('quality of %j is %s', (item, quality) => {
    expect(technical_attributes(make_quote({ item })).quality).toBe(quality);
  });

  it.each([
    ['Sizes 27x150 mm, length 2-3 m', '150 mm × 2000-3000 mm'],
    ['0,5 cm and 1.25 m', '5 mm × 1250 mm'],
    ['Pipe 20mm', '20 mm'],
    ['25 mmx', null],
    ['weight 5 kg', null],
  ])('dimensions of details %j are %s', (technical_details, dimensions) => {
    expect(technical_attributes(make_quote({ technical_details })).dimensions).toBe(dimensions);
  });

  it('takes the model only from a line that starts with its label', () => {
    expect(technical_attributes(make_quote({ source: 'Our Model: X-1\nSKU\t\tAB-9\n' })).model).toBe('AB-9');
    expect(technical_attributes(make_quote({ source: 'Model X-200' })).model).toBeNull();
  });
});

describe('technical match', () => {
  const diameter = (value: string, extra: string[] = ['Surface: zinc', 'Tolerance: h9']) =>
    technical_attributes(wire('Spring steel wire EN 10270-1 SH', [`Diameter: ${value}`, ...extra]));
  const timber = (item: string, details: string | null, members: Partial<ComparisonQuote> = {}) =>
    technical_attributes(make_quote({ item, technical_details: details, quantity_unit: 'pcs', ...members }));

  it.each([
    ['2.5 mm against 2,5 mm', diameter('2.5 mm'), diameter('2,5 mm'), 'same'],
    ['2.5 mm against 2.5 MM', diameter('2.5 mm'), diameter('2.5 MM'), 'same'],
    ['2.5 mm against 0.1 in (2.54 mm)', diameter('2.5 mm'), diameter('0.1 in'), 'hard'],
    ['0.1" against 2.54 mm', diameter('0.1"'), diameter('2.54 mm'), 'same'],
    ['a diameter without a readable form', diameter('2.5 mm'), diameter('approx. 2.5'), 'missing'],
    [
      'grade SH against DH, before anything else',
      technical_attributes(wire('Spring steel wire EN 10270-1 SH', ['Diameter: 2.5 mm'])),
      technical_attributes(wire('Copper tube DH', ['Diameter: 9 mm'], { quantity_unit: 'm' })),
      'hard',
    ],
    ['coating on one side only', diameter('2.5 mm'), diameter('2.5 mm', ['Tolerance: h9']), 'missing'],
    ['different coatings', diameter('2.5 mm'), diameter('2.5 mm', ['Surface: bare', 'Tolerance: h9']), 'soft'],
    ['coatings equal loosely', diameter('2.5 mm'), diameter('2.5 mm', ['Coating:  ZINC ', 'Tolerance: H9']), 'same'],
    [
      'wire against tube with the same standard and grade',
      technical_attributes(wire('Spring steel wire EN 10270-1 SH', ['Diameter: 2.5 mm'])),
      technical_attributes(wire('Steel tube EN 10270-1 SH', ['Diameter: 2.5 mm'])),
      'hard',
    ],
    [
      'wire priced per kg against wire priced per metre',
      diameter('2.5 mm'),
      technical_attributes(
        wire('Spring steel wire EN 10270-1 SH', ['Diameter: 2.5 mm', 'Surface: zinc', 'Tolerance: h9'], {
          quantity_unit: 'm',
        }),
      ),
      'hard',
    ],
    [
      'wire without a grade',
      diameter('2.5 mm'),
      technical_attributes(
        wire('Spring steel wire EN 10270-1', ['Diameter: 2.5 mm', 'Surface: zinc', 'Tolerance: h9']),
      ),
      'missing',
    ],
    [
      'wire with different product wording',
      diameter('2.5 mm'),
      technical_attributes(wire('Spring wire EN 10270-1 SH', ['Diameter: 2.5 mm', 'Surface: zinc', 'Tolerance: h9'])),
      'soft',
    ],
    [
      'oak boards against oak planks',
      timber('Oak boards, planed, kiln dried', 'Size 27 mm x 150 mm'),
      timber('Oak planks planed kiln dried', '27 mm / 150 mm'),
      'same',
    ],
    [
      'air dried against kiln dried',
      timber('Oak boards, kiln dried', '27 mm x 150 mm'),
      timber('Oak boards, air dried', '27 mm x 150 mm'),
      'soft',
    ],
    ['dimensions on the reference only', timber('Oak boards', '27 mm x 150 mm'), timber('Oak boards', null), 'missing'],
    ['different dimensions', timber('Oak boards', '27 mm x 150 mm'), timber('Oak boards', '32 mm x 150 mm'), 'hard'],
    ['oak against beech', timber('Oak boards', null), timber('Beech boards', null), 'hard'],
    [
      'pieces against metres',
      timber('Oak boards', '27 mm'),
      timber('Oak boards', '27 mm', { quantity_unit: 'm' }),
      'hard',
    ],
    ['bolts against "Šroub" outside wire context', timber('Hex bolts M8', null), timber('Šroub M8', null), 'missing'],
    [
      'models X-200 and X-300',
      timber('Pump', null, { source: 'Model: X-300' }),
      timber('Pump', null, { source: 'Offer\nModel: X-200' }),
      'hard',
    ],
    [
      'the same model',
      timber('Pump P1', null, { source: 'Model: X-300' }),
      timber('Pump P1', null, { source: 'Model:X-300' }),
      'same',
    ],
    [
      'nothing recognised and different wording',
      timber('Cardboard boxes', null),
      timber('Plastic crates', null),
      'missing',
    ],
  ])('%s', (_case, reference, offer, verdict) => {
    expect(technical_match(reference, offer)).toBe(verdict);
  });

  it.each([
    ['Ocelový drát 2 mm', 'wire'],
    ['Ocelový drátek 2 mm', null],
    ['Federstahldraht', null],
    ['Šrouby a Šroub M8', 'bolt'],
    ['Hex bolts M8', 'bolt'],
    ['Rohrbogen', null],
    ['Kupferrohr / Rohr 15 mm', 'tube'],
    ['Blech 2 mm', 'sheet'],
    ['Wire mesh tube', 'wire'],
  ])('product family of %j is %s, whole words of any script only', (text, family) => {
    expect(product_family(text)).toBe(family);
  });

  it('builds product keys from sorted normal words', () => {
    expect(product_key('Oak boards, planed, kiln dried')).toBe('dried kiln oak planed wood');
    expect(product_key('Oak planks planed kiln dried')).toBe('dried kiln oak planed wood');
    expect(product_key('Sawn timber grade A/B')).toBe('a/b wood');
  });
});

describe('like-for-like key', () => {
  const complete = ['Diameter: 2.5 mm', 'Surface: Zinc'];

  it('exists only with standard, grade, diameter, coating and unit', () => {
    expect(like_for_like_key(wire('Spring steel wire EN 10270-1 SH', complete))).not.toBeNull();
    expect(like_for_like_key(wire('Spring steel wire EN 10270-1 SH', ['Diameter: 2.5 mm']))).toBeNull();
    expect(like_for_like_key(wire('Spring steel wire EN 10270-1', complete))).toBeNull();
    expect(like_for_like_key(wire('Spring steel wire EN 10270-1 SH', complete, { quantity_unit: null }))).toBeNull();
    expect(like_for_like_key(make_quote({ item: 'Oak boards', quantity_unit: 'pcs' }))).toBeNull();
  });

  it('compares the sixteen members in loose form', () => {
    const first = like_for_like_key(wire('Spring steel wire EN 10270-1 SH', complete));
    const spaced = like_for_like_key(wire('Spring  steel wire EN 10270-1 SH', ['Diameter: 2.5 mm', 'Surface: ZINC']));
    const thicker = like_for_like_key(wire('Spring steel wire EN 10270-1 SH', ['Diameter: 3 mm', 'Surface: Zinc']));
    expect(spaced).toBe(first);
    expect(thicker).not.toBe(first);
    expect(JSON.parse(first as string)).toHaveLength(16);
  });
});
