import { describe, expect, it } from 'vitest';
import { calculated_subtotal, read_one_number } from './index';

describe('read_one_number', () => {
  // text, whole_required, grouping_allowed, expected
  it.each<[string, boolean, boolean, number | null]>([
    ['1.250,00', false, false, 1250],
    ['1,250.00', false, false, 1250],
    ['1 250,00', false, false, 1250],
    ['1\u00a0250,00', false, false, 1250],
    ['1.234,56', false, false, 1234.56],
    ['1,234.56', false, false, 1234.56],
    ['1.250', false, false, null],
    ['1.500', true, true, null],
    ['1,25', false, false, 1.25],
    ['12,5', false, false, 12.5],
    ['EUR 1,250', false, false, 1250],
    // Swiss grouping: an apostrophe groups thousands only in whole groups of three.
    ["CHF 13'661.81", false, false, 13661.81],
    ['CHF 1’234’567.89', false, false, 1234567.89],
    ["Fr. 2'226", false, false, 2226],
    ["13'66.81", false, false, null],
    ["12'5", false, false, null],
    ['1,250', false, false, null],
    ['1,250', false, true, 1250],
    ['1,250', true, false, 1250],
    ['1,25,0', true, true, null],
    ['eur 1,250', false, false, null],
    ['1,234.00 EUR incl. 21 % VAT', false, false, null],
    ['EUR 2.40', false, false, 2.4],
    ['7', false, false, 7],
    ['0', false, false, 0],
    ['no number here', false, false, null],
    ['999999999999.99', false, false, 999999999999.99],
    ['1000000000000', false, false, null],
    ['1,000,000,000,000', false, true, null],
    ['-5', false, false, null],
    ['EUR -1,250.00', false, false, null],
    ['12.5', true, false, null],
    ['12.5', false, false, 12.5],
    ['500', true, true, 500],
    ['1.2.3', false, false, null],
  ])('%j (whole %s, grouping %s) reads %s', (text, whole, grouping, expected) => {
    expect(read_one_number(text, { whole_only: whole, comma_thousands: grouping })).toBe(expected);
  });
});

describe('calculated_subtotal', () => {
  it.each<[number | null, number | null, number | null]>([
    [3, 0.1, 0.3],
    [100, 2.5, 250],
    [1, 0.005, 0.01],
    [500, 2.4, 1200],
    [null, 2, null],
    [2, null, null],
    [999_999_999_999, 999_999_999_999, null],
  ])('%s × %s = %s', (quantity, unit_price, expected) => {
    expect(calculated_subtotal(quantity, unit_price)).toBe(expected);
  });
});
