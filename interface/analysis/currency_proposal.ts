// The currency a document's amounts name by their sign, offered to the purchaser for an
// offer whose currency was not read. Only a sign that names one currency counts: "$"
// alone names many dollars and "¥" both yen and yuan, so neither is proposed; a document
// whose signs or codes name two currencies gets no proposal. Only a click sets it.

import { CURRENCY_SIGNS, TRADED_CURRENCIES } from '../intake/currency';

const CODE = /(?<!\p{L})[A-Z]{3}(?!\p{L})/gu;

/** The one currency that a document's signs name, or null. */
export function currency_proposal(source: string): string | null {
  if (typeof source !== 'string' || source === '') return null;
  const signed = new Set<string>();
  for (const { code, written } of CURRENCY_SIGNS) if (written.test(source)) signed.add(code);
  if (signed.size !== 1) return null;
  const [code] = signed;
  for (const match of source.matchAll(CODE)) {
    if (TRADED_CURRENCIES.has(match[0]) && match[0] !== code) return null;
  }
  return code;
}
