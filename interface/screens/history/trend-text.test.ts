import { describe, expect, it } from 'vitest';
import { format_number } from '../../catalogue';
import { change_text } from './trend-text';

const english = (value: number) => format_number('en', value, { maximumFractionDigits: 2 });

describe('change_text', () => {
  it.each([
    [-4.76, '-4.76%'],
    [0, '0%'],
    [-0, '0%'],
    [10, '+10%'],
    [0.01, '+0.01%'],
    [1250.5, '+1,250.5%'],
  ])('%d reads %j', (change, text) => {
    expect(change_text(change, english)).toBe(text);
  });

  it('uses the language’s decimal separator', () => {
    expect(change_text(2.5, (value) => format_number('de', value, { maximumFractionDigits: 2 }))).toBe('+2,5%');
  });
});
