import { FIELD_NAMES } from './fields';
import { is_json_object, map_fields } from './map_fields';
import { calculated_subtotal } from './numbers';
import type { ExtractedQuote, FieldName } from './types';
import { SPACE } from './text';
import { canonical_unit } from './units';
import { verify_field } from './verify_field';

const PRICE_UNIT = new RegExp(`\\/[ \\t]*([\\p{L}][\\p{L}\\d²³.-]*)${SPACE}*$`, 'u');
const TOTAL_TOLERANCE = 0.02;
const ROUNDING_NOISE = 1e-9;

export const INVALID_RESULT = 'intake.invalidResult';
export const NO_VERIFIABLE_FIELDS = 'intake.noVerifiableFields';

type Values = Pick<ExtractedQuote, FieldName>;

/** What a reading learned beside its values: the unit of its quantity, the lines under its item, its flags. */
export interface ReadingNotes {
  quantity_unit: string | null;
  technical_details: string | null;
  warnings: string[];
}

/**
 * Builds the extracted quote from what a reading proposed (the model's answer or
 * the reader's): every value must occur in the document, numbers are read by one
 * strict rule, and doubtful points become review flags. Nothing is read anew here.
 */
export function verify_quote(
  answer: unknown,
  document_text: string,
  filename: string,
  notes: ReadingNotes = { quantity_unit: null, technical_details: null, warnings: [] },
): ExtractedQuote {
  if (!is_json_object(answer)) throw new Error(INVALID_RESULT);
  const working = { raw: map_fields(answer), ...notes, warnings: [...notes.warnings] };

  const values = {} as Record<FieldName, string | number | null>;
  const evidence: Partial<Record<FieldName, string>> = {};
  for (const field of FIELD_NAMES) {
    const raw = working.raw[field];
    const result = verify_field(field, raw, document_text, working.quantity_unit);
    values[field] = result.value;
    if (result.evidence) evidence[field] = raw as string;
    working.warnings.push(...result.warnings);
    if (result.learned_unit !== undefined && working.quantity_unit === null)
      working.quantity_unit = result.learned_unit;
  }
  if (FIELD_NAMES.every((field) => values[field] === null)) throw new Error(NO_VERIFIABLE_FIELDS);

  if (working.quantity_unit === null && evidence.unit_price !== undefined) {
    working.quantity_unit = PRICE_UNIT.exec(evidence.unit_price)?.[1] ?? null;
  }

  const fields = values as Values;
  const quote: ExtractedQuote = {
    ...fields,
    filename,
    source: document_text,
    evidence,
    warnings: working.warnings,
    calculated_subtotal: null,
    quantity_unit: working.quantity_unit === null ? null : canonical_unit(working.quantity_unit),
    technical_details: working.technical_details,
  };
  quote.calculated_subtotal = calculated_subtotal(quote.quantity, quote.unit_price);

  if (quote.shipping === null) {
    quote.warnings.push('review.shippingUnspecified');
  }
  if (quote.quantity === null) {
    quote.warnings.push('review.quantityUnspecified');
  }
  if (quote.total_price !== null && quote.calculated_subtotal !== null && quote.shipping !== null) {
    const expected = quote.calculated_subtotal + quote.shipping + (quote.other_costs ?? 0);
    // Binary fractions must not turn an exact two-cent difference into more than two cents.
    if (Math.abs(quote.total_price - expected) - TOTAL_TOLERANCE > ROUNDING_NOISE) {
      quote.warnings.push('review.totalDiffers');
    }
  }
  return quote;
}
