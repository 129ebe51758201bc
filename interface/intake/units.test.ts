import { describe, expect, it } from 'vitest';
import { canonical_unit, display_unit, grounding_form } from './index';

describe('canonical_unit', () => {
  it.each([
    ['pcs', 'pcs'],
    ['pcs.', 'pcs'],
    ['Stück.', 'pcs'],
    [' KS ', 'pcs'],
    ['Kilograms', 'kg'],
    ['kg', 'kg'],
    ['Tonnes', 't'],
    ['hrs', 'h'],
    ['Liters', 'l'],
    ['sqm', 'm2'],
    ['CBM', 'm3'],
    ['box', 'box'],
    ['ｋｇ', 'kg'],
    ['pcs..', 'pcs.'],
  ])('%j → %j', (word, code) => {
    expect(canonical_unit(word)).toBe(code);
  });
});

describe('display_unit', () => {
  it.each([
    ['m3', 'm³'],
    ['m2', 'm²'],
    ['kg', 'kg'],
    ['pcs', 'pcs'],
  ])('%j is shown as %j', (code, shown) => {
    expect(display_unit(code)).toBe(shown);
  });
});

describe('grounding_form', () => {
  it.each([
    ['  Net 30\u00a0days\n', 'net 30 days'],
    ['ＥＵＲ １２', 'eur 12'],
    ['A\t\u2003 B\u3000', 'a b'],
    ['x\u0085y', 'x y'],
  ])('%j → %j', (text, form) => {
    expect(grounding_form(text)).toBe(form);
  });
});
