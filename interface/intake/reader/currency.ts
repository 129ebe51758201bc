// The currency: a labelled one ("Währung: EUR"), else the one currency that the
// document's codes and signs name. A code counts where it names the currency of
// figures: beside an amount, as or at the end of a column header ("Betrag EUR",
// "Price (EUR)"), or after "in" ("All prices in EUR"). A code only in the bank
// details ("EUR account") counts when nothing else names a currency, and a code
// in running text ("CAD drawings") not at all. Two different currencies give none, and
// so does a sign that names no one currency ("kr", "Fr.", "CFA", "¥") beside a figure;
// "$" counts as US dollars only when no other dollar is written.

import {
  CURRENCY_SIGNS,
  currency_names_in,
  currency_of_sign,
  is_currency_code,
  TRADED_CURRENCIES,
  UNREAD_CURRENCY_BESIDE_FIGURE,
} from '../currency';
import { CURRENCY_LABELS } from './labels';
import { values_of, type Pair } from './layouts';

// The signs a quote's currency is read from: those the verification accepts.
const SIGNS = CURRENCY_SIGNS.filter((sign) => sign.read_as !== undefined);
const OTHER_DOLLARS = /(?<![\p{L}])(?:C|CA|A|AU|NZ|HK|S|SG|MX|R)\$/u;
const DOLLAR = /\$/u;
const CODE = /(?<![\p{L}])[A-Z]{3}(?![\p{L}])/gu;

export function read_currency(text: string, pairs: readonly Pair[]): string | undefined {
  const labelled = values_of(pairs, CURRENCY_LABELS)
    .map((pair) => pair.value.trim())
    .filter((value) => is_currency_code(value.toUpperCase()));
  if (new Set(labelled.map((value) => value.toUpperCase())).size === 1) return labelled[0];
  // Amounts in a currency that no code names ("708 000 CFA") leave any other code unread.
  if (UNREAD_CURRENCY_BESIDE_FIGURE.test(text)) return undefined;

  // Each currency named, with how the document writes it: its code, else the sign.
  const named = new Map<string, string>();
  const banked = new Set<string>();
  for (const match of text.matchAll(CODE)) {
    if (!TRADED_CURRENCIES.has(match[0])) continue;
    const place = code_place(text, match.index, match[0].length);
    if (place === 'figures') named.set(match[0], match[0]);
    else if (place === 'bank') banked.add(match[0]);
  }
  for (const { code, written } of SIGNS) {
    const found = written.exec(text);
    if (found !== null && !named.has(code)) named.set(code, /[A-Z]{3}/u.test(found[0]) ? code : sign_of(found[0]));
  }
  if (
    DOLLAR.test(text) &&
    !OTHER_DOLLARS.test(text) &&
    !['CAD', 'AUD', 'NZD', 'HKD', 'SGD', 'MXN'].some((code) => named.has(code))
  ) {
    if (!named.has('USD')) named.set('USD', '$');
  }
  // Without a code among the figures, the bank details' code is taken when it is the only
  // currency named and no sign disagrees; a bank code that a sign disagrees with leaves none.
  if (![...named.values()].some((written) => /^[A-Z]{3}$/u.test(written)) && banked.size > 0) {
    const [code] = banked;
    if (banked.size === 1 && [...named.keys()].every((other) => other === code)) return code;
    return undefined;
  }
  // Verification reads a sign only when it names one currency; "$" stays unread unless "USD" is printed.
  const read = named.size === 1 ? [...named.values()][0] : undefined;
  if (read !== undefined && (/^[A-Z]{3}$/u.test(read) || currency_of_sign(read) !== undefined)) return read;
  // A currency written out with its country ("All prices are in US Dollars") names the amounts'
  // currency when it is the only one so written and no code or sign names another.
  const written_out = currency_names_in(text);
  const codes = new Set(written_out.map((name) => name.code));
  if (codes.size === 1 && [...named.keys()].every((code) => codes.has(code))) return written_out[0].written;
  return read;
}

const BANK_LINE =
  /(?<![\p{L}])(?:iban|bic|swift|account|bank\p{L}*|konto|compte|cuenta|conto|účet|účtu|rekening|rachunek|rachunku)(?![\p{L}])/iu;
const GAP = /[ \t]{2,}|\t/u;

/** Where a currency code stands: among figures, in the bank details, or elsewhere (a word of the text). */
function code_place(text: string, start: number, length: number): 'figures' | 'bank' | 'text' {
  const line_start = text.lastIndexOf('\n', start) + 1;
  const line_end = text.indexOf('\n', start) < 0 ? text.length : text.indexOf('\n', start);
  const line = text.slice(line_start, line_end);
  if (BANK_LINE.test(line)) return 'bank';
  const before = text.slice(line_start, start);
  const after = text.slice(start + length, line_end);
  // Beside an amount: "EUR 1.250,00", "1 250,00 CZK".
  if (/\d[ \u00a0]?$/u.test(before) || /^[ \u00a0]?[-−]?\d/u.test(after)) return 'figures';
  // In brackets, or after "in": "Betrag (EUR)", "All prices in EUR".
  if (/\(\s*$/u.test(before) && /^\s*\)/u.test(after)) return 'figures';
  if (/(?<![\p{L}])(?:in|im|en|v|ve|w|na|per|all amounts|amounts)[ \u00a0]$/iu.test(before)) return 'figures';
  // A cell of its own, or the end of a header cell without figures: "EUR", "Betrag EUR".
  const cell_before = before.split(GAP).pop() ?? '';
  const cell_after = after.split(GAP)[0] ?? '';
  if (cell_after.trim() === '' && !/\d/u.test(cell_before)) return 'figures';
  return 'text';
}

/** The sign alone, without the figure the pattern saw beside it. */
const sign_of = (found: string) => found.replace(/[\d\s\u00a0]/gu, '');
