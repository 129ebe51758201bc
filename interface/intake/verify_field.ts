import { currency_of_name, currency_of_signed_amounts, is_currency_code } from './currency';
import { is_numeric_field, is_quantity_field } from './fields';
import { is_grounded } from './grounding';
import { read_one_number } from './numbers';
import { field_warning } from './warnings';
import { SPACE, collapse_white_space, trim_white_space } from './text';
import type { FieldName, FieldVerification } from './types';
import { canonical_unit } from './units';

// The model is asked for values of at most this many characters (code points, as its
// schema counts them), so every value it may give is looked at.
const LONGEST_VALUE = 1000;
const PER_UNIT_SUFFIX = /[ \t]*\/[ \t]*[\p{L}][\p{L}\d²³.-]*[ \t]*$/u;
const NUMBER_AND_UNIT = new RegExp(`^(\\d[\\d,.]*)${SPACE}+([\\p{L}][\\p{L}\\d²³.-]{0,15})$`, 'u');
/** A shipping value that says the shipping costs nothing ("Free", "included", "zdarma (DAP)"). */
export const FREE_SHIPPING = new RegExp(`^(?:free|included|kostenlos|zdarma)(?:$|${SPACE}|\\()`, 'i');

/**
 * Checks one raw value against the document text and normalises it. The
 * quantity unit known so far decides whether a quantity must be whole.
 */
export function verify_field(
  field: FieldName,
  raw: unknown,
  document_text: string,
  quantity_unit: string | null,
): FieldVerification {
  // A blank value says nothing, and its empty form would be found in any document.
  if (raw === null || raw === undefined || (typeof raw === 'string' && trim_white_space(raw) === '')) {
    return { value: null, evidence: false, warnings: [] };
  }
  if (typeof raw !== 'string' || [...raw].length > LONGEST_VALUE) {
    return { value: null, evidence: false, warnings: [field_warning('review.invalidValue', field)] };
  }
  if (!is_grounded(raw, document_text, is_numeric_field(field))) {
    return { value: null, evidence: false, warnings: [field_warning('review.notGrounded', field)] };
  }
  if (is_numeric_field(field)) return verify_number(field, raw, quantity_unit);
  if (field === 'currency') {
    const code = trim_white_space(raw).toUpperCase();
    if (is_currency_code(code)) return { value: code, evidence: true, warnings: [] };
    // A currency written out with its country names one currency.
    const named = currency_of_name(raw);
    if (named !== undefined) return { value: named, evidence: true, warnings: [] };
    // A sign is read as its currency only where it can name no other; the evidence keeps the sign.
    const signed = currency_of_signed_amounts(raw, document_text);
    if (signed !== undefined) return { value: signed, evidence: true, warnings: [] };
    return { value: null, evidence: true, warnings: ['review.currencyAmbiguous'] };
  }
  return { value: collapse_white_space(raw), evidence: true, warnings: [] };
}

function verify_number(field: FieldName, raw: string, quantity_unit: string | null): FieldVerification {
  let text = raw;
  let learned_unit: string | undefined;
  let unit = quantity_unit;
  if (field === 'unit_price') text = text.replace(PER_UNIT_SUFFIX, '');
  const quantity = is_quantity_field(field);
  if (quantity) {
    const parts = NUMBER_AND_UNIT.exec(trim_white_space(raw));
    if (parts !== null) {
      text = parts[1];
      if (field === 'quantity' && unit === null) {
        learned_unit = parts[2];
        unit = learned_unit;
      }
    }
  }
  let value: number | null;
  if (field === 'shipping' && FREE_SHIPPING.test(trim_white_space(raw))) {
    value = 0;
  } else {
    const whole_only = quantity && canonical_unit(unit ?? 'pcs') === 'pcs';
    value = read_one_number(text, { whole_only, comma_thousands: quantity });
  }
  const result: FieldVerification = {
    value,
    evidence: true,
    warnings: value === null ? [field_warning('review.notNumeric', field)] : [],
  };
  if (learned_unit !== undefined) result.learned_unit = learned_unit;
  return result;
}
