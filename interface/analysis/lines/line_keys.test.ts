import { describe, expect, it } from 'vitest';
import { article_in, article_key, description_key } from './line_keys';

describe('article numbers', () => {
  it.each([
    ['AB-100 Hex bolt', 'AB-100'],
    ['4711-02: Washer M8', '4711-02'],
    ['X200/5 bracket, zinc', 'X200/5'],
    ['M8x40 hex bolt', null],
    ['20x40 profile', null],
    ['2.5mm sheet', null],
    ['Hex bolt AB-100', null],
    ['AB-100', null],
    ['A1 bracket', null],
    ['AB 100 Hex bolt', 'AB 100'],
    ['DN 50 ball valve', null],
    ['Box 100 pcs', null],
  ])('%s opens with %s', (description, article) => {
    expect(article_in(description)).toBe(article);
  });

  it.each([
    ['AB-100', 'AB100'],
    ['ab 100', 'AB100'],
    ['X200/5', 'X2005'],
    ['4711.02', '471102'],
  ])('%s compares as %s', (article, key) => {
    expect(article_key(article)).toBe(key);
  });
});

describe('descriptions', () => {
  it.each([
    ['M8 x 40', 'M8x40'],
    ['Hex bolt, 40 mm', 'hex bolt 40mm'],
    ['Sheet 2,50 mm', 'SHEET 2.5 MM'],
    ['Cable 1,000 m', 'cable 1000 m'],
    ['Spacer – 10 pieces', 'spacer 10 pcs'],
  ])('%s is %s', (one, other) => {
    expect(description_key(one)).toBe(description_key(other));
  });

  it.each([
    ['M8 x 40', 'M8 x 50'],
    ['Hex bolt', 'Hex nut'],
    ['Sheet 2,5 mm', 'Sheet 25 mm'],
  ])('%s is not %s', (one, other) => {
    expect(description_key(one)).not.toBe(description_key(other));
  });
});
