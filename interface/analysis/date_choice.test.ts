import { describe, expect, it } from 'vitest';
import { validity_choice } from './date_choice';

const EUROPEAN = 'Angebot Nr. 17\nGültig bis: 04/05/2027\nSumme 1.250,00 EUR';
const AMERICAN = 'Quote 17\nAustin, TX 78701\nValid until: 04/05/2027\nTotal $1,250.00';

describe('validity choice', () => {
  it.each([
    ['a slashed date in a European quote', '04/05/2027', EUROPEAN, ['2027-05-04', '2027-04-05']],
    ['a dashed one, with spaces around it', ' 04-05-2027 ', EUROPEAN, ['2027-05-04', '2027-04-05']],
    ['one in a quote without text', '11/12/2027', '', ['2027-12-11', '2027-11-12']],
  ])('offers both readings of %s', (_label, validity, source, readings) => {
    expect(validity_choice({ validity, source })).toEqual({ written: validity.trim(), readings });
  });

  it.each([
    ['an American quote, which writes month first', '04/05/2027', AMERICAN],
    ['a day above 12', '25/05/2027', EUROPEAN],
    ['the same day and month', '05/05/2027', EUROPEAN],
    ['a dotted date, always day first', '04.05.2027', EUROPEAN],
    ['a date written year first', '2027-05-04', EUROPEAN],
    ['a named month', '4 May 2027', EUROPEAN],
    ['words that are no date', '30 days', EUROPEAN],
    ['no validity', null, EUROPEAN],
  ])('asks nothing for %s', (_label, validity, source) => {
    expect(validity_choice({ validity, source })).toBeNull();
  });
});
