import { describe, expect, it } from 'vitest';
import { cent_amount, cent_round } from './rounding';

describe('cent rounding', () => {
  it.each([
    // halves go upward; the 2^-52 nudge lifts 1.005, stored just below the half
    [0.125, 0.13],
    [1.005, 1.01],
    [2.675, 2.68],
    // 10.075 is stored too far below the half for the nudge to matter
    [10.075, 10.07],
    [0.1 + 0.2, 0.3],
    [1000, 1000],
    [0, 0],
    [-0.125, -0.12],
  ])('%s becomes %s', (value, rounded) => {
    expect(cent_round(value)).toBe(rounded);
  });

  it.each([
    // each part rounded on its own, the sum of rounded parts rounded again
    [[0.125, 0.125, 0.125], 0.39],
    [[1.005, 2.675], 3.69],
    [[100.004, 0.004], 100],
  ])('the parts %j sum to %s', (parts, total) => {
    expect(cent_round(parts.map(cent_round).reduce((sum, part) => sum + part, 0))).toBe(total);
  });

  it('gives no amount for a result that is not finite', () => {
    expect(cent_amount(Number.MAX_VALUE * 10)).toBeNull();
    expect(cent_amount(12.345)).toBe(12.35);
  });
});
