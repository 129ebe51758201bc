import { SPACE, WHITE_SPACE } from './text';

// Apostrophes group thousands in Swiss amounts (1'234.56, 1’234.56).
const NUMBER_RUN = new RegExp(`-?\\d[\\d${WHITE_SPACE}.,'’]*\\d|-?\\d`, 'g');
const APOSTROPHE_GROUPS = /^\d{1,3}(?:['’]\d{3})+(?:\.\d+)?$/;
const ALL_SPACE = new RegExp(`${SPACE}+`, 'g');
const CURRENCY_WORD = /\b[A-Z]{3}\b/;
const UPPER_LIMIT = 1_000_000_000_000;

export interface NumberReading {
  /** Only a whole number counts; a comma between groups of three digits then separates thousands. */
  readonly whole_only?: boolean;
  /** A comma between groups of three digits separates thousands ("1,500" is fifteen hundred). */
  readonly comma_thousands?: boolean;
}

/**
 * Reads the one number in a text by a strict rule, or null when the text holds
 * no number, several, an ambiguous one, a negative one, or one of 10^12 or more.
 * Without a currency code in the text, "1,500" is read only as `reading` allows.
 */
export function read_one_number(text: string, reading: NumberReading = {}): number | null {
  const { whole_only = false, comma_thousands = false } = reading;
  const runs = text.match(NUMBER_RUN);
  if (runs === null || runs.length !== 1) return null;
  let run = runs[0].replace(ALL_SPACE, '');
  if (/['’]/.test(run)) {
    if (!APOSTROPHE_GROUPS.test(run)) return null;
    run = run.replace(/['’]/g, '');
  }
  const has_comma = run.includes(',');
  if (has_comma && run.includes('.')) {
    if (run.lastIndexOf(',') > run.lastIndexOf('.')) {
      run = run.replaceAll('.', '').replace(',', '.');
    } else {
      run = run.replaceAll(',', '');
    }
  } else if (/,\d{1,2}$/.test(run)) {
    run = run.replace(',', '.');
  } else if (/^\d{1,3}\.\d{3}$/.test(run)) {
    // 1.500 may be fifteen hundred or one and a half.
    return null;
  } else if (has_comma) {
    const grouping_expected = whole_only || comma_thousands || CURRENCY_WORD.test(text);
    if (!grouping_expected || !/^\d{1,3}(,\d{3})+$/.test(run)) return null;
    run = run.replaceAll(',', '');
  }
  if (!/^\d+(\.\d+)?$/.test(run)) return null;
  const value = Number(run);
  if (!Number.isFinite(value) || value < 0 || value >= UPPER_LIMIT) return null;
  if (whole_only && !Number.isInteger(value)) return null;
  return value;
}

/** Quantity × unit price in cents, halves upward; null when a factor is unknown or the result is too large. */
export function calculated_subtotal(quantity: number | null, unit_price: number | null): number | null {
  if (quantity === null || unit_price === null) return null;
  const cents = Math.round(quantity * unit_price * 100);
  return Number.isSafeInteger(cents) ? cents / 100 : null;
}
