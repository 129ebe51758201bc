// Decides whether an offer is for the same goods as the reference offer.
import type { ComparisonQuote, TechnicalAttributes, TechnicalMatch } from './types';
import { TECHNICAL_ATTRIBUTE_NAMES, technical_attributes } from './technical_attributes';
import { loose_form, normal_form, shortest_decimal, word_pattern } from './text';

type AttributeName = (typeof TECHNICAL_ATTRIBUTE_NAMES)[number];

const WIRE_WORD = word_pattern('\\b(?:wire|draht|drát)\\b', 'i');
const FAMILIES: readonly (readonly [string, RegExp])[] = [
  ['wire', word_pattern('\\b(?:wire|drát|draht)\\b', 'i')],
  ['bolt', word_pattern('\\b(?:bolts?|screws?|šroub|schrauben)\\b', 'i')],
  ['tube', word_pattern('\\b(?:tubes?|pipes?|trubka|rohr)\\b', 'i')],
  ['sheet', word_pattern('\\b(?:sheet|plech|blech)\\b', 'i')],
];
const WOOD_WORDS = word_pattern('\\b(?:sawn timber|timber|boards|board|planks|plank)\\b', 'g');
const GRADE_WORDS = word_pattern('\\b(?:grade|quality|class)\\b', 'g');
const NOT_KEY_CHARACTERS = /[^\p{L}0-9/]+/gu;
const TOKEN_SEPARATORS = /[^A-Za-z0-9_]+/;
const IGNORED_TOKENS = new Set([
  'high',
  'carbon',
  'spring',
  'steel',
  'wire',
  'bright',
  'drawn',
  'phosphated',
  'coated',
  'coating',
  'surface',
  'treatment',
]);
const DIAMETER_TEXT = /^(\d+(?:\.\d+)?)\s*(mm|cm|inches|inch|in|")\s*$/i;
const ALL_SPACE = word_pattern('\\s+', 'g');

function present(value: string | null): value is string {
  return value !== null && value !== '';
}

function comparable_standard(standard: string | null): string | null {
  return present(standard) ? standard.replace(ALL_SPACE, '').toUpperCase() : null;
}

function comparable_grade(grade: string | null): string | null {
  return present(grade) ? grade.toUpperCase() : null;
}

/** The diameter in millimetres ("2,5 mm", "0.1 in", '0.1"'), or null for any other shape. */
function diameter_millimetres(diameter: string | null): string | null {
  if (diameter === null) return null;
  const match = DIAMETER_TEXT.exec(diameter.replace(',', '.'));
  if (match === null) return null;
  const unit = match[2].toLowerCase();
  const factor = unit === 'mm' ? 1 : unit === 'cm' ? 10 : 25.4;
  return shortest_decimal(Number(match[1]) * factor);
}

/** Sorted words of a description with wood synonyms merged and grade words dropped. */
export function product_key(text: string): string {
  const merged = normal_form(text).replace(WOOD_WORDS, 'wood').replace(GRADE_WORDS, '');
  const words = merged
    .replace(NOT_KEY_CHARACTERS, ' ')
    .split(' ')
    .filter((word) => word !== '');
  return words.sort().join(' ');
}

export function product_family(text: string): string | null {
  for (const [family, pattern] of FAMILIES) if (pattern.test(text)) return family;
  return null;
}

function token_set(text: string): Set<string> {
  const pieces = text.toLowerCase().normalize('NFKC').replace(/[-/]/g, ' ').split(TOKEN_SEPARATORS);
  return new Set(pieces.filter((piece) => piece.length > 2 && !IGNORED_TOKENS.has(piece)));
}

function same_product(first: string, second: string): boolean {
  const first_family = product_family(first);
  const second_family = product_family(second);
  if (first_family !== null && second_family !== null) return first_family === second_family;
  const first_tokens = token_set(first);
  const second_tokens = token_set(second);
  if (first_tokens.size === 0 || second_tokens.size === 0) return true;
  for (const token of first_tokens) if (second_tokens.has(token)) return true;
  return false;
}

/** True when both have the member and the two values differ. */
function both_differ(first: string | null, second: string | null): boolean {
  return present(first) && present(second) && first !== second;
}

function both_differ_loosely(first: string | null, second: string | null): boolean {
  return present(first) && present(second) && loose_form(first) !== loose_form(second);
}

function exactly_one(first: string | null, second: string | null): boolean {
  return present(first) !== present(second);
}

/** True for wire goods: an EN 10270 standard or a wire word in the product text. */
export function is_wire_product(standard: string | null, product: string | null): boolean {
  return (comparable_standard(standard)?.startsWith('EN10270') ?? false) || WIRE_WORD.test(product ?? '');
}

/** The verdict for an offer's technical attributes against the reference offer's. */
export function technical_match(reference: TechnicalAttributes, offer: TechnicalAttributes): TechnicalMatch {
  const reference_diameter = diameter_millimetres(reference.diameter);
  const offer_diameter = diameter_millimetres(offer.diameter);
  if (
    both_differ(comparable_standard(reference.standard), comparable_standard(offer.standard)) ||
    both_differ(comparable_grade(reference.grade), comparable_grade(offer.grade)) ||
    both_differ(reference_diameter, offer_diameter)
  ) {
    return 'hard';
  }

  const reference_product = reference.product ?? '';
  const offer_product = offer.product ?? '';
  const wire =
    (comparable_standard(reference.standard)?.startsWith('EN10270') ?? false) ||
    (comparable_standard(offer.standard)?.startsWith('EN10270') ?? false) ||
    WIRE_WORD.test(`${reference_product} ${offer_product}`);

  for (const member of ['material', 'model', 'quality', 'dimensions'] as const) {
    if (both_differ(reference[member], offer[member])) return 'hard';
  }

  if (wire) {
    if (!same_product(reference_product, offer_product)) return 'hard';
    if (both_differ(reference.unit, offer.unit)) return 'hard';
    if (
      !present(reference.standard) ||
      !present(offer.standard) ||
      !present(reference.grade) ||
      !present(offer.grade) ||
      ((present(reference.diameter) || present(offer.diameter)) &&
        (reference_diameter === null || offer_diameter === null))
    ) {
      return 'missing';
    }
    if (
      both_differ_loosely(reference.coating, offer.coating) ||
      both_differ_loosely(reference.tolerance, offer.tolerance) ||
      reference.product !== offer.product
    ) {
      return 'soft';
    }
    if (exactly_one(reference.coating, offer.coating) || exactly_one(reference.tolerance, offer.tolerance)) {
      return 'missing';
    }
    return 'same';
  }

  if (both_differ(reference.unit, offer.unit)) return 'hard';
  for (const member of ['finish', 'drying', 'moisture', 'certification'] as const) {
    if (both_differ(reference[member], offer[member])) return 'soft';
  }
  for (const member of ['dimensions', 'quality', 'model', 'material'] as const) {
    if (exactly_one(reference[member], offer[member])) return 'missing';
  }
  if (
    product_key(reference_product) === product_key(offer_product) &&
    (present(reference.dimensions) || present(reference.model) || present(reference.standard))
  ) {
    return 'same';
  }
  return 'missing';
}

/**
 * The key under which like offers are grouped for price trends: the sixteen technical
 * attributes in loose form, or null when standard, grade, diameter, coating or unit is missing.
 */
export function like_for_like_key(quote: ComparisonQuote): string | null {
  return attributes_key(technical_attributes(quote));
}

/** The like-for-like key of attributes read earlier (kept with a saved price); members that are no text count as missing. */
export function attributes_key(attributes: Readonly<Partial<Record<AttributeName, unknown>>>): string | null {
  const text = (member: AttributeName): string | null => {
    const value = attributes[member];
    return typeof value === 'string' && value !== '' ? value : null;
  };
  if (![text('standard'), text('grade'), text('diameter'), text('coating'), text('unit')].every(present)) return null;
  return JSON.stringify(
    TECHNICAL_ATTRIBUTE_NAMES.map((member) => {
      const value = text(member);
      return value === null ? null : loose_form(value);
    }),
  );
}
