// The currency: a labelled one ("Währung: EUR"), else the one currency that the
// document's codes and signs name. Two different currencies give none; "$"
// counts as US dollars only when no other dollar is written.

import { is_currency_code } from '../currency';
import { CURRENCY_LABELS } from './labels';
import { values_of, type Pair } from './layouts';

// The codes that quotes are priced in; a rarer code in capitals is more often a word ("ALL", "TOP").
const TRADED = new Set(
  'EUR USD GBP CHF CZK PLN HUF SEK NOK DKK RON BGN ISK JPY CNY INR CAD AUD NZD TRY UAH ZAR BRL MXN SGD HKD KRW AED SAR ILS THB'.split(
    ' ',
  ),
);
const SIGNS: ReadonlyArray<readonly [RegExp, string]> = [
  [/€/u, 'EUR'],
  [/£/u, 'GBP'],
  [/₹/u, 'INR'],
  [/\d[ \u00a0]?Kč(?![\p{L}])|(?<![\p{L}])Kč[ \u00a0]?\d/u, 'CZK'],
  [/\d[ \u00a0]?zł(?![\p{L}])|(?<![\p{L}])zł[ \u00a0]?\d/u, 'PLN'],
];
const OTHER_DOLLARS = /(?<![\p{L}])(?:C|CA|A|AU|NZ|HK|S|SG|MX|R)\$/u;
const DOLLAR = /\$/u;
const CODE = /(?<![\p{L}])[A-Z]{3}(?![\p{L}])/gu;

export function read_currency(text: string, pairs: readonly Pair[]): string | undefined {
  const labelled = values_of(pairs, CURRENCY_LABELS)
    .map((pair) => pair.value.trim())
    .filter((value) => is_currency_code(value.toUpperCase()));
  if (new Set(labelled.map((value) => value.toUpperCase())).size === 1) return labelled[0];

  // Each currency named, with how the document writes it: its code, else the sign.
  const named = new Map<string, string>();
  for (const match of text.matchAll(CODE)) if (TRADED.has(match[0])) named.set(match[0], match[0]);
  for (const [sign, code] of SIGNS) {
    const found = sign.exec(text);
    if (found !== null && !named.has(code)) named.set(code, /[A-Z]{3}/u.test(found[0]) ? code : sign_of(found[0]));
  }
  if (
    DOLLAR.test(text) &&
    !OTHER_DOLLARS.test(text) &&
    !['CAD', 'AUD', 'NZD', 'HKD', 'SGD', 'MXN'].some((code) => named.has(code))
  ) {
    if (!named.has('USD')) named.set('USD', '$');
  }
  // Verification reads a sign only when it names one currency; "$" stays unread unless "USD" is printed.
  return named.size === 1 ? [...named.values()][0] : undefined;
}

/** The sign alone, without the figure the pattern saw beside it. */
const sign_of = (found: string) => found.replace(/[\d\s\u00a0]/gu, '');
