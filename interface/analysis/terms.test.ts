import { describe, expect, it } from 'vitest';
import {
  destination_of,
  incoterm_of,
  parse_lead_time,
  parse_net_days,
  parse_payment_shares,
  parse_validity,
} from './terms';

describe('lead-time parse', () => {
  it.each([
    ['10-15 working days after order confirmation', { min: 10, max: 15, basis: 'working', trigger: 'confirmation' }],
    ['21 days', { min: 21, max: 21, basis: 'calendar', trigger: 'unspecified' }],
    ['7 Werktage nach Auftragsbestätigung', { min: 7, max: 7, basis: 'working', trigger: 'confirmation' }],
    [
      '  14 – 20 pracovních dní po potvrzení objednávky ',
      { min: 14, max: 20, basis: 'working', trigger: 'confirmation' },
    ],
    ['5 Tage', { min: 5, max: 5, basis: 'calendar', trigger: 'unspecified' }],
    ['30 dní', { min: 30, max: 30, basis: 'calendar', trigger: 'unspecified' }],
    ['3 CALENDAR DAYS AFTER PAYMENT', { min: 3, max: 3, basis: 'calendar', trigger: 'payment' }],
    ['20 days from written order', { min: 20, max: 20, basis: 'calendar', trigger: 'receipt' }],
    ['20 days after receipt of order', { min: 20, max: 20, basis: 'calendar', trigger: 'receipt' }],
    ['3650 days', { min: 3650, max: 3650, basis: 'calendar', trigger: 'unspecified' }],
  ])('%j', (text, parsed) => {
    expect(parse_lead_time(text)).toEqual(parsed);
  });

  it.each(['approx. 3 weeks', '5 - 4 days', '3651 days', '10 days ex works', 'days', ''])('%j gives null', (text) => {
    expect(parse_lead_time(text)).toBeNull();
  });
});

describe('net-days parse', () => {
  it.each([
    ['30 days net', 30],
    ['Net 30', 30],
    ['1 day net', 1],
    ['splatnost 14 dní', 14],
    ['14 dnů netto', 14],
    ['Zahlungsziel 30 Tage', 30],
    [' net  45 ', 45],
    ['30 days net, 2 % discount', null],
    ['30 % advance, 70 % within 30 days after delivery', null],
    [null, null],
  ])('%j gives %s', (text, days) => {
    expect(parse_net_days(text)).toBe(days);
  });
});

describe('payment-share parse', () => {
  it.each([
    ['30 % advance, 70 % within 30 days after delivery', { advancePercent: 30, balancePercent: 70, balanceDays: 30 }],
    ['50% upfront', { advancePercent: 50, balancePercent: null, balanceDays: null }],
    ['záloha: 20 % předem', { advancePercent: 20, balancePercent: null, balanceDays: null }],
    ['150 % advance', { advancePercent: null, balancePercent: null, balanceDays: null }],
    ['Net 30', { advancePercent: null, balancePercent: null, balanceDays: null }],
    [null, { advancePercent: null, balancePercent: null, balanceDays: null }],
  ])('%j', (text, shares) => {
    expect(parse_payment_shares(text)).toEqual(shares);
  });
});

describe('validity date parse', () => {
  it.each([
    ['31.03.2026', '2026-03-31'],
    [' 2026-03-31 ', '2026-03-31'],
    ['29.02.2028', '2028-02-29'],
    ['2026-02-30', null],
    ['29.02.2026', null],
    ['2100-02-29', null],
    ['2026-13-01', null],
    ['31/03/2026', '2026-03-31'],
    ['end of March', null],
    ['1.3.2026', '2026-03-01'],
    // Either reading is possible: not assumed, unless the document writes month first.
    ['04/05/2026', null],
  ])('%j gives %s', (text, date) => {
    expect(parse_validity(text)).toBe(date);
  });

  it('reads month first for a document that writes so', () => {
    expect(parse_validity('04/05/2026', true)).toBe('2026-04-05');
  });
});

describe('delivery terms in the source', () => {
  it.each([
    ['Quote\nIncoterm: DAP Brno plant\nTotal', 'DAP', 'Brno plant'],
    ['Incoterm FCA   Ostrava warehouse  \r\nNext', 'FCA', 'Ostrava warehouse'],
    ['Delivery DDP, see below\nincoterm:ddp Plzeň', 'DDP', 'Plzeň'],
    ['Prices EXW only', 'EXW', null],
    ['The dapper supplier ships fob-style', null, null],
  ])('%j gives %s and %s', (source, code, place) => {
    expect(incoterm_of(source)).toBe(code);
    expect(destination_of(source)).toBe(place);
  });
});
