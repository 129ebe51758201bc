// Values the purchaser entered in place of what was read from a quote. They are kept
// apart from the reading, in the options' `corrections` (quote index as decimal text →
// field → value), so that both can be shown and the reading restored. Every consumer
// of the comparison sees the quotes with the corrections laid over them.
import { is_currency_code } from '../intake/currency';
import { ROW_MEMBERS } from '../intake/fields';
import { calculated_subtotal, read_one_number } from '../intake/numbers';
import { canonical_unit } from '../intake/units';
import type { ComparisonDocument, ComparisonOptions, ComparisonQuote } from './types';
import { parse_lead_time, parse_net_days, parse_payment_shares, parse_validity } from './terms';
import { is_record } from './values';
import { read_date } from './dates';

/** The quote fields a purchaser can enter or correct: the supplier and every row of the detailed table, in its order. */
export const CORRECTABLE_FIELDS = ['supplier', ...ROW_MEMBERS] as const;

export type CorrectableField = (typeof CORRECTABLE_FIELDS)[number];
export type CorrectionValue = string | number;
/** The corrections of one quote. */
export type QuoteCorrections = Partial<Record<CorrectableField, CorrectionValue>>;
/** Quote index as decimal text → the corrections of that quote. */
export type Corrections = Record<string, QuoteCorrections>;

/** Why typed input was refused; each is a catalogue key. */
export type CorrectionRefusal =
  | 'correction.number'
  | 'correction.positive'
  | 'correction.currency'
  | 'correction.unit'
  | 'correction.leadTime'
  | 'correction.paymentTerms'
  | 'correction.validity'
  | 'correction.text';

/**
 * Typed input made a value, was refused, or is a date that reads either way: then both
 * readings (day first, month first) are offered and the purchaser chooses.
 */
export type CorrectionInput =
  | { ok: true; value: CorrectionValue }
  | { ok: false; reason: CorrectionRefusal }
  | { ok: false; reason: 'correction.whichDate'; readings: [string, string] };

/** Units every comparison knows; a unit read on one of its quotes is known too. */
export const KNOWN_UNITS: readonly string[] = ['pcs', 'kg', 't', 'm', 'm2', 'm3', 'h', 'l'];

const AMOUNTS = new Set<CorrectableField>(['unit_price', 'total_price', 'shipping']);
const QUANTITIES = new Set<CorrectableField>(['quantity', 'minimum_order_quantity']);
const LONGEST_TEXT = 500;
const INDEX = /^(?:0|[1-9]\d?)$/;
const UNIT_CODE = /^[\p{L}][\p{L}\d²³.-]{0,15}$/u;
const SPACE_RUNS = /\s+/gu;

export function is_correctable(field: string): field is CorrectableField {
  return (CORRECTABLE_FIELDS as readonly string[]).includes(field);
}

export function is_numeric_correction(field: CorrectableField): boolean {
  return AMOUNTS.has(field) || QUANTITIES.has(field);
}

function payment_terms_parse(text: string): boolean {
  return parse_net_days(text) !== null || parse_payment_shares(text).advancePercent !== null;
}

/**
 * Typed input for a field, normalised as read values are: numbers as documents write
 * them (decimal comma or point, thousands groups), an ISO 4217 code, a known unit, a
 * lead time, payment terms and a validity date that the analysis can read.
 */
export function normalise_correction(
  field: CorrectableField,
  typed: string,
  known_units: readonly string[] = KNOWN_UNITS,
): CorrectionInput {
  const text = typed.trim().replace(SPACE_RUNS, ' ');
  if (AMOUNTS.has(field) || QUANTITIES.has(field)) {
    const value = read_one_number(text, { comma_thousands: true });
    if (value === null) return { ok: false, reason: 'correction.number' };
    if (QUANTITIES.has(field) && value === 0) return { ok: false, reason: 'correction.positive' };
    return { ok: true, value };
  }
  if (text === '' || text.length > LONGEST_TEXT) return { ok: false, reason: 'correction.text' };
  switch (field) {
    case 'currency': {
      const code = text.toUpperCase();
      return is_currency_code(code) ? { ok: true, value: code } : { ok: false, reason: 'correction.currency' };
    }
    case 'quantity_unit': {
      const unit = canonical_unit(text);
      const known = KNOWN_UNITS.includes(unit) || known_units.includes(unit);
      return known && UNIT_CODE.test(unit) ? { ok: true, value: unit } : { ok: false, reason: 'correction.unit' };
    }
    case 'lead_time':
      return parse_lead_time(text) !== null ? { ok: true, value: text } : { ok: false, reason: 'correction.leadTime' };
    case 'payment_terms':
      return payment_terms_parse(text) ? { ok: true, value: text } : { ok: false, reason: 'correction.paymentTerms' };
    case 'validity': {
      const reading = read_date(text);
      if (reading.kind === 'ambiguous')
        return { ok: false, reason: 'correction.whichDate', readings: [reading.dayFirst, reading.monthFirst] };
      return reading.kind === 'date' ? { ok: true, value: reading.date } : { ok: false, reason: 'correction.validity' };
    }
    default:
      return { ok: true, value: text };
  }
}

/** A stored value the analysis may trust: anything else (hand-edited, older or damaged data) is ignored. */
function stored_correction_valid(field: CorrectableField, value: unknown): value is CorrectionValue {
  if (is_numeric_correction(field)) {
    if (typeof value !== 'number' || !Number.isFinite(value) || value < 0 || value >= 1e12) return false;
    return !QUANTITIES.has(field) || value > 0;
  }
  if (typeof value !== 'string' || value.trim() === '' || value.length > LONGEST_TEXT) return false;
  switch (field) {
    case 'currency':
      return is_currency_code(value);
    case 'quantity_unit':
      return UNIT_CODE.test(value);
    case 'lead_time':
      return parse_lead_time(value) !== null;
    case 'payment_terms':
      return payment_terms_parse(value);
    case 'validity':
      return parse_validity(value) !== null;
    default:
      return true;
  }
}

/** The trusted corrections of the options: only decimal indices, known fields and valid values. */
export function corrections_of(options: Partial<ComparisonOptions> | null | undefined): Corrections {
  const stored: unknown = is_record(options) ? options.corrections : undefined;
  const trusted: Corrections = {};
  if (!is_record(stored)) return trusted;
  for (const [index, entries] of Object.entries(stored)) {
    if (!INDEX.test(index) || !is_record(entries)) continue;
    const kept: QuoteCorrections = {};
    for (const [field, value] of Object.entries(entries)) {
      if (is_correctable(field) && stored_correction_valid(field, value)) kept[field] = value;
    }
    if (Object.keys(kept).length > 0) trusted[index] = kept;
  }
  return trusted;
}

/** The trusted corrections of one quote. */
export function quote_corrections(options: Partial<ComparisonOptions> | null | undefined, index: number) {
  return corrections_of(options)[String(index)] ?? {};
}

/** The fields of a quote whose value the purchaser entered, in table order. */
export function entered_fields(options: Partial<ComparisonOptions> | null | undefined, index: number) {
  const entries = quote_corrections(options, index);
  return CORRECTABLE_FIELDS.filter((field) => Object.hasOwn(entries, field));
}

/** The quote with its corrections laid over the values read; the subtotal follows quantity and price. */
export function corrected_quote(quote: ComparisonQuote, entries: QuoteCorrections): ComparisonQuote {
  if (Object.keys(entries).length === 0) return quote;
  const corrected = { ...quote, ...entries } as ComparisonQuote;
  if (Object.hasOwn(entries, 'quantity') || Object.hasOwn(entries, 'unit_price')) {
    corrected.calculated_subtotal = calculated_subtotal(corrected.quantity, corrected.unit_price);
  }
  return corrected;
}

/** Every quote of a comparison as the purchaser corrected it. */
export function corrected_quotes(
  quotes: readonly ComparisonQuote[],
  options: Partial<ComparisonOptions> | null | undefined,
): ComparisonQuote[] {
  const corrections = corrections_of(options);
  return quotes.map((quote, index) => corrected_quote(quote, corrections[String(index)] ?? {}));
}

/**
 * The document as every consumer (evaluation, ranking, brief, clarification, exports)
 * reads it: its quotes corrected, its options, `corrections` included, unchanged.
 */
export function corrected_document<T extends Pick<ComparisonDocument, 'quotes' | 'options'>>(document: T): T {
  if (Object.keys(corrections_of(document.options)).length === 0) return document;
  return { ...document, quotes: corrected_quotes(document.quotes, document.options) };
}

function with_corrections(document: ComparisonDocument, corrections: Corrections): ComparisonDocument {
  const options: ComparisonOptions = { ...document.options, corrections };
  if (Object.keys(corrections).length === 0) delete options.corrections;
  return { ...document, options };
}

/** Stores an entered value; a value equal to the one read removes the correction instead. */
export function with_correction(
  document: ComparisonDocument,
  index: number,
  field: CorrectableField,
  value: CorrectionValue,
): ComparisonDocument {
  const read = document.quotes[index]?.[field];
  if (read === value) return without_correction(document, index, field);
  const corrections = corrections_of(document.options);
  const key = String(index);
  return with_corrections(document, { ...corrections, [key]: { ...corrections[key], [field]: value } });
}

/** Restores the value read from the document. */
export function without_correction(
  document: ComparisonDocument,
  index: number,
  field: CorrectableField,
): ComparisonDocument {
  const corrections = corrections_of(document.options);
  const key = String(index);
  if (!corrections[key] || !Object.hasOwn(corrections[key], field)) return document;
  const rest = { ...corrections[key] };
  delete rest[field];
  const next = { ...corrections };
  if (Object.keys(rest).length === 0) delete next[key];
  else next[key] = rest;
  return with_corrections(document, next);
}

/** Corrections of a replaced quote belong to the old document: they are dropped with it. */
export function without_quote_corrections(document: ComparisonDocument, index: number): ComparisonDocument {
  const corrections = corrections_of(document.options);
  if (!corrections[String(index)]) return document;
  const next = { ...corrections };
  delete next[String(index)];
  return with_corrections(document, next);
}
