// Amounts of money as printed on a line: a number with cents, or a whole number
// beside a currency code or sign. Rates ("19 %") and negative amounts are not amounts.

import { is_currency_code } from '../currency';
import { read_one_number } from '../numbers';

export interface Amount {
  start: number;
  end: number;
  /** The amount as printed, with a currency code or sign written beside it. */
  text: string;
  value: number;
}

// Local signs mark an amount too, though they may name more than one currency: Rs, CFA, DA, DH, kr.
const CURRENCY = '(?:[A-Z]{3}|€|\\$|£|₹|Kč|zł|Fr\\.|Rs\\.?|F?CFA|DA|DH|kr)';
const WITH_CENTS = "\\d{1,3}(?:[ \\u00a0\\u202f.,'’]\\d{3})*[.,]\\d{2}|\\d+[.,]\\d{2}";
const WHOLE = "\\d{1,3}(?:[ \\u00a0\\u202f.,'’]\\d{3})+|\\d+";
const AMOUNT = new RegExp(
  `(?<![\\d.,'’\\-−])(?:(?<![\\p{L}])(${CURRENCY})[ \\u00a0]?)?(${WITH_CENTS}|${WHOLE})(?![\\d]|[.,'’]\\d|[ \\u00a0]?%)(?:[ \\u00a0]?(${CURRENCY})(?![\\p{L}]))?`,
  'gu',
);

export function amounts_in(text: string): Amount[] {
  const found: Amount[] = [];
  for (const match of text.matchAll(AMOUNT)) {
    const [whole, before, number, after] = match;
    // Three capitals beside a figure are a currency only when they are a currency's code.
    if (
      [before, after].some(
        (code) => code !== undefined && /^[A-Z]{3}$/u.test(code) && !is_currency_code(code) && code !== 'CFA',
      )
    )
      continue;
    const has_cents = /[.,]\d{2}$/.test(number);
    if (!has_cents && before === undefined && after === undefined) continue;
    const value = amount_value(number, before ?? after);
    if (value === null) continue;
    const start = match.index;
    found.push({ start, end: start + whole.length, text: whole.trim(), value });
  }
  return found;
}

function amount_value(number: string, currency: string | undefined): number | null {
  // A code beside the number lets a comma stand for thousands ("EUR 1,250").
  const context = currency !== undefined && /^[A-Z]{3}$/.test(currency) ? `${currency} ${number}` : number;
  return read_one_number(context);
}

/** True when the line holds one amount and nothing else. */
export function only_amount(text: string): Amount | undefined {
  const found = amounts_in(text);
  if (found.length !== 1) return undefined;
  const rest = (text.slice(0, found[0].start) + text.slice(found[0].end)).trim();
  return rest === '' ? found[0] : undefined;
}

export const same_amount = (left: number, right: number) => Math.abs(left - right) < 0.005;
