import { describe, expect, it } from 'vitest';
import { read_date, writes_month_first } from './dates';

describe('reading a date as documents write it', () => {
  it.each([
    ['2027-04-04', '2027-04-04'],
    ['2027/4/4', '2027-04-04'],
    ['4.4.2027', '2027-04-04'],
    ['04. 04. 2027', '2027-04-04'],
    ['31.12.2026', '2026-12-31'],
    // The day cannot be a month, so the order is plain either way.
    ['31/12/2026', '2026-12-31'],
    ['12/31/2026', '2026-12-31'],
    ['31-12-2026', '2026-12-31'],
    // Day and month alike: one date whichever is first.
    ['04/04/2027', '2027-04-04'],
    ['4 April 2027', '2027-04-04'],
    ['4th April 2027', '2027-04-04'],
    ['April 4, 2027', '2027-04-04'],
    ['4-Apr-2027', '2027-04-04'],
    ['4. dubna 2027', '2027-04-04'],
    ['4. apríla 2027', '2027-04-04'],
    ['4. April 2027', '2027-04-04'],
    ['4. März 2027', '2027-03-04'],
    ['4 aprile 2027', '2027-04-04'],
    ['4 de abril de 2027', '2027-04-04'],
    ['4 avril 2027', '2027-04-04'],
    ['4 août 2027', '2027-08-04'],
    ['4 maart 2027', '2027-03-04'],
    ['1. července 2027', '2027-07-01'],
    ['1. června 2027', '2027-06-01'],
    ['29 February 2028', '2028-02-29'],
  ])('%j is %s', (text, date) => {
    expect(read_date(text)).toEqual({ kind: 'date', date });
  });

  it.each([
    '29 February 2027',
    '31.04.2027',
    '13/13/2027',
    '4 Smarch 2027',
    'April 2027',
    'within 30 days',
    '2027-04',
    '',
  ])('%j is no date', (text) => {
    expect(read_date(text)).toEqual({ kind: 'none' });
  });

  it('gives both readings of a slashed date whose day and month could be swapped', () => {
    expect(read_date('03/04/2027')).toEqual({ kind: 'ambiguous', dayFirst: '2027-04-03', monthFirst: '2027-03-04' });
    expect(read_date('3-4-2027')).toEqual({ kind: 'ambiguous', dayFirst: '2027-04-03', monthFirst: '2027-03-04' });
  });

  it('reads month first in an American document, and dots day first even there', () => {
    expect(read_date('03/04/2027', true)).toEqual({ kind: 'date', date: '2027-03-04' });
    expect(read_date('03.04.2027', true)).toEqual({ kind: 'date', date: '2027-04-03' });
  });
});

describe('whether a document writes dates month first', () => {
  it.each([
    ['Acme Supply Inc.\n1200 Main Street\nAustin, TX 78701\nTotal $1,284.74', true],
    ['Bill to: Springfield, United States', true],
    ['TOTAL ESTIMATE $1,284.74', true],
    ['Total: € 1.284,74\nBrno 602 00', false],
    ['Total EUR 1,284.74 (USD $1,390.00 for reference)', false],
    ['Total £1,284.74', false],
    ['Celkem 12 500 Kč', false],
    // A European postcode after a country's code is no US address.
    ['Musterstraße 1, DE 80331 München, 01/02/2027', false],
  ])('%j: %s', (text, month_first) => {
    expect(writes_month_first(text)).toBe(month_first);
  });
});
