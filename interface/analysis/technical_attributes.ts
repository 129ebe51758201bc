// Reads the technical attributes of a quote out of its description and source text.
import type { ComparisonQuote, TechnicalAttributes } from './types';
import { trim_white_space } from '../intake/text';
import { normal_form, shortest_decimal, text_member, word_pattern } from './text';

/** The names of the technical attributes in display order. */
export const TECHNICAL_ATTRIBUTE_NAMES = [
  'material',
  'dimensions',
  'moisture',
  'finish',
  'drying',
  'certification',
  'quality',
  'model',
  'details',
  'standard',
  'grade',
  'diameter',
  'tolerance',
  'coating',
  'unit',
  'product',
] as const satisfies readonly (keyof TechnicalAttributes)[];

// The lines between an item table's header and its first priced line.
const ITEM_TABLE = word_pattern(
  '(?:Description|Item)[^\\r\\n]*(?:Quantity|Qty)[^\\r\\n]*Unit price[^\\r\\n]*\\r?\\n([^]+?)\\n\\s*\\d[\\d,.]*\\s+[\\p{L}][\\p{L}\\d²³]*\\s{2,}',
);
const QUALITY_AFTER_LABEL = word_pattern(
  '\\b(?:grade|class|quality|jakost|třída)\\s*[: ]\\s*([A-Z](?:\\/[A-Z])?|[A-Z]\\d+)\\b',
  'i',
);
const QUALITY_BEFORE_LABEL = word_pattern('\\b([A-Z](?:\\/[A-Z])?|[A-Z]\\d+)\\s+(?:grade|quality|class)\\b', 'i');
const LENGTH = word_pattern('(\\d+(?:[.,]\\d+)?)(?:\\s*[-–]\\s*(\\d+(?:[.,]\\d+)?))?\\s*(mm|cm|m)\\b', 'g');
const MOISTURE_AFTER_LABEL = word_pattern('(?:MC|moisture|vlhkost)\\s*[: ]?\\s*(\\d+(?:\\s*[-–]\\s*\\d+)?\\s*%)', 'i');
const MOISTURE_BEFORE_LABEL = word_pattern('(\\d+(?:\\s*[-–]\\s*\\d+)?\\s*%)\\s*(?:moisture|vlhkost)', 'i');
const MATERIAL = word_pattern(
  '\\b(oak|beech|spruce|pine|walnut|dub|buk|eiche|buche|aluminium|aluminum|copper|stainless steel)\\b',
  'i',
);
const MATERIAL_NAMES: Readonly<Record<string, string>> = {
  dub: 'oak',
  eiche: 'oak',
  buk: 'beech',
  buche: 'beech',
  aluminum: 'aluminium',
};
const FINISH = word_pattern('\\b(rough sawn|planed|hoblované|nehoblované|polished|brushed|galvanized)\\b', 'i');
const DRYING = word_pattern('\\b(kiln dried|air dried|green timber)\\b', 'i');
const CERTIFICATION = word_pattern('\\b(?:PEFC|FSC|CE|ISO\\s*9001)\\b');
const MODEL = word_pattern('(?:^|\\n)(?:Model|Part number|SKU)(?:[ \\t]*:[ \\t]*|[ \\t]{2,})([^\\r\\n]*)', 'i');
const STANDARD = word_pattern('\\bEN\\s*\\d{4,6}(?:\\s*-\\s*\\d+)?\\b', 'i');
const GRADE = word_pattern('\\b(?:DH|SH|SL|SM|DM)\\b', 'i');
const WIRE_STANDARD = word_pattern('\\bEN\\s*10270\\b', 'i');
const ALL_SPACE = word_pattern('\\s+', 'g');

const DIAMETER = labelled_pattern('Diameter');
const TOLERANCE = labelled_pattern('Diameter tolerance|Tolerance');
const COATING = labelled_pattern('Surface|Coating');

/** The first line that starts (after white space) with one of the labels, then a colon or a wide gap. */
function labelled_pattern(labels: string): RegExp {
  return word_pattern(`(?:^|\\n)[^\\S\\r\\n]*(?:${labels})(?:[ \\t]*:[ \\t]*|[ \\t]{2,})([^\\r\\n]*)`, 'i');
}

function first_capture(pattern: RegExp, text: string): string | null {
  return pattern.exec(text)?.[1] ?? null;
}

/** The rest of the matched line, trimmed; an empty rest counts as no value. */
function line_value(pattern: RegExp, text: string): string | null {
  const rest = first_capture(pattern, text);
  if (rest === null) return null;
  const value = trim_white_space(rest);
  return value === '' ? null : value;
}

function millimetres(number: string, unit: string): string {
  const factor = unit === 'm' ? 1000 : unit === 'cm' ? 10 : 1;
  return shortest_decimal(Number(number.replace(',', '.')) * factor);
}

function dimensions_of(details: string): string | null {
  const found: string[] = [];
  for (const match of details.matchAll(LENGTH)) {
    const [, from, to, unit] = match;
    const size = to === undefined ? millimetres(from, unit) : `${millimetres(from, unit)}-${millimetres(to, unit)}`;
    found.push(`${size} mm`);
  }
  return found.length > 0 ? found.join(' × ') : null;
}

function quality_of(combined: string): string | null {
  const code = first_capture(QUALITY_AFTER_LABEL, combined) ?? first_capture(QUALITY_BEFORE_LABEL, combined);
  return code === null ? null : code.toUpperCase();
}

function moisture_of(details: string): string | null {
  const share = first_capture(MOISTURE_AFTER_LABEL, details) ?? first_capture(MOISTURE_BEFORE_LABEL, details);
  return share === null ? null : normal_form(share);
}

function material_of(combined: string): string | null {
  const word = first_capture(MATERIAL, combined);
  if (word === null) return null;
  const lower = word.toLowerCase();
  return MATERIAL_NAMES[lower] ?? lower;
}

function lower_capture(pattern: RegExp, text: string): string | null {
  return first_capture(pattern, text)?.toLowerCase() ?? null;
}

/** The description lines under the item table's header, else the intake's technical details. */
function details_of(quote: ComparisonQuote): string {
  const source = text_member(quote.source) ?? '';
  // The header must name "Unit price"; checking that first spares long texts the full pattern.
  const table = source.includes('Unit price') ? first_capture(ITEM_TABLE, source) : null;
  return table ?? text_member(quote.technical_details) ?? '';
}

/** The sixteen technical attributes of a quote; a stored member of the wrong type counts as absent. */
export function technical_attributes(quote: ComparisonQuote): TechnicalAttributes {
  const source = text_member(quote.source) ?? '';
  const product = text_member(quote.item);
  const item = product ?? '';
  const details = details_of(quote);
  const combined = `${item}\n${details}`;
  const labelled = `${item}\n${source}`;
  const standard = STANDARD.exec(labelled)?.[0] ?? null;
  // Two letters such as "dm" or "SM" name a spring-wire grade only in a text that names the wire standard.
  const grade = WIRE_STANDARD.test(labelled) ? (GRADE.exec(labelled)?.[0] ?? null) : null;
  const trimmed_details = trim_white_space(details);
  return {
    material: material_of(combined),
    dimensions: dimensions_of(details),
    moisture: moisture_of(details),
    finish: lower_capture(FINISH, combined),
    drying: lower_capture(DRYING, combined),
    certification: CERTIFICATION.exec(source)?.[0] ?? null,
    quality: quality_of(combined),
    model: line_value(MODEL, source),
    details: trimmed_details === '' ? null : trimmed_details,
    standard: standard === null ? null : standard.replace(ALL_SPACE, '').toUpperCase(),
    grade: grade === null ? null : grade.toUpperCase(),
    diameter: line_value(DIAMETER, labelled),
    tolerance: line_value(TOLERANCE, labelled),
    coating: line_value(COATING, labelled),
    unit: text_member(quote.quantity_unit),
    product,
  };
}
