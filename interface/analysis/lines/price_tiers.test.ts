import { describe, expect, it } from 'vitest';
import { applicable_tier, cheaper_next_tier, stored_tiers, tiers_in } from './price_tiers';

const BREAKS = [
  { quantity: 100, unit_price: 2.4 },
  { quantity: 500, unit_price: 2.1 },
  { quantity: 1000, unit_price: 1.95 },
];

describe('the tier that applies', () => {
  it.each([
    [400, 100],
    [100, 100],
    [499, 100],
    [500, 500],
    [999, 500],
    [1000, 1000],
    [25000, 1000],
    [99, null],
  ])('%d units are priced by the %s tier', (quantity, tier) => {
    expect(applicable_tier(BREAKS, quantity)?.quantity ?? null).toBe(tier);
  });
});

describe('the next tier up', () => {
  it.each([
    // 400 × 2.40 = 960 against 500 × 2.10 = 1,050: dearer in total, no note
    [400, null],
    // 480 × 2.40 = 1,152 against 1,050: 102 less
    [480, { quantity: 500, saving: 102 }],
    // 900 × 2.10 = 1,890 against 1,000 × 1.95 = 1,950
    [900, null],
    // 950 × 2.10 = 1,995 against 1,950
    [950, { quantity: 1000, saving: 45 }],
    // the last tier has none above it
    [2000, null],
    // below every tier nothing applies
    [50, null],
  ])('for %d units', (quantity, note) => {
    expect(cheaper_next_tier(BREAKS, quantity)).toEqual(note);
  });

  it('says nothing when the larger quantity costs exactly the same', () => {
    expect(
      cheaper_next_tier(
        [
          { quantity: 10, unit_price: 5 },
          { quantity: 20, unit_price: 4 },
        ],
        16,
      ),
    ).toBeNull();
  });
});

describe('tiers written in a line', () => {
  it.each([
    ['100 pcs 2.40 / 500 pcs 2.10 / 1,000 pcs 1.95', BREAKS],
    ['from 100 pcs: 2.40; from 500 pcs: 2.10; from 1,000 pcs: 1.95', BREAKS],
    ['100+ 2,40 | 500+ 2,10', BREAKS.slice(0, 2)],
  ])('%s', (text, tiers) => {
    expect(tiers_in(text)).toEqual(tiers);
  });

  it.each([
    ['a single price', '500 pcs 2.10'],
    ['quantities going down', '500 pcs 2.10 / 100 pcs 2.40'],
    ['a segment without a price', '100 pcs 2.40 / on request'],
    ['a description with a slash', 'Bolt M8/M10 zinc'],
  ])('none from %s', (_case, text) => {
    expect(tiers_in(text)).toEqual([]);
  });

  it('reads stored tiers defensively and in order', () => {
    expect(
      stored_tiers([
        { quantity: 500, unit_price: 2.1 },
        { quantity: 100, unit_price: 2.4 },
        { quantity: -5, unit_price: 1 },
        { quantity: 100, unit_price: 2.3 },
        'text',
        { quantity: 1000, unit_price: Number.NaN },
      ]),
    ).toEqual(BREAKS.slice(0, 2));
    expect(stored_tiers('100 / 500')).toEqual([]);
  });
});
