// Where in the document text a verified value was read. The value is looked up in
// the grounding form, as verification does, and the match is mapped back to the
// characters of the original text so the screen can mark them where they stand.

import { is_numeric_field } from './fields';
import { grounding_form, holds_same_number, line_grounding_form } from './grounding';
import { SPACE } from './text';
import type { FieldName } from './types';

/** A place where the value's grounding form occurs, in grounding-form offsets. */
export interface GroundingPlace {
  field: FieldName;
  /** The raw value as kept in `evidence`. */
  value: string;
  /** The grounding form of the whole document text. */
  form: string;
  /** The same form with a line feed where a white-space run held a line break. */
  lines: string;
  start: number;
  end: number;
}

/** Whether verification counts a place as where the value was read. */
export type PlaceAcceptance = (place: GroundingPlace) => boolean;

/** Verification accepts the first place a text occurs, and a number only where the document writes that same number. */
export const verification_accepts: PlaceAcceptance = (place) =>
  !is_numeric_field(place.field) || holds_same_number(place.lines, place.start, grounding_form(place.value));

export type UnplacedReason = 'evidence.blank' | 'evidence.notFound' | 'evidence.notAccepted' | 'evidence.unmappable';

/** A [start, end) range of the original text, or why the value could not be placed. */
export type EvidencePlace = { found: true; start: number; end: number } | { found: false; reason: UnplacedReason };

/** The grounding form of a text with, per form character, the original range it came from. */
export interface MappedGroundingForm {
  form: string;
  starts: number[];
  ends: number[];
}

const WHITE = new RegExp(`^${SPACE}$`);
// Marks and characters that compose with a preceding letter all lie above U+02FF.
const FIRST_JOINING = 0x300;
const MARK = /^\p{M}/u;

let white_codes: Set<number> | undefined;
/** The white-space characters, read once from the pattern the intake rules share. */
function is_white(code: number): boolean {
  white_codes ??= new Set(
    Array.from({ length: 0x3001 }, (_, code) => code).filter((code) => WHITE.test(String.fromCharCode(code))),
  );
  return white_codes.has(code);
}

/** Where a piece of the text that normalises on its own ends, from its first character at `start`. */
function piece_end(text: string, start: number): number {
  let end = start + (text.codePointAt(start)! > 0xffff ? 2 : 1);
  while (end < text.length && text.charCodeAt(end) >= FIRST_JOINING) {
    const next = String.fromCodePoint(text.codePointAt(end)!);
    // A mark always belongs to what precedes it; another character only when it composes with it.
    const joins =
      MARK.test(next) ||
      text.slice(start, end + next.length).normalize('NFKC') !==
        text.slice(start, end).normalize('NFKC') + next.normalize('NFKC');
    if (!joins) break;
    end += next.length;
  }
  return end;
}

/**
 * The grounding form of a text, built piece by piece so that every character of
 * it knows the original range it came from; null when the pieces do not add up
 * to the form of the whole text.
 */
export function mapped_grounding_form(text: string): MappedGroundingForm | null {
  const parts: string[] = [];
  const starts: number[] = [];
  const ends: number[] = [];
  let white_run = false;
  // One character of the form before lower case, with its origin.
  const emit = (character: string, start: number, end: number) => {
    if (is_white(character.charCodeAt(0))) {
      if (white_run) {
        ends[ends.length - 1] = end;
        return;
      }
      if (parts.length === 0) return;
      white_run = true;
      character = ' ';
    } else {
      white_run = false;
    }
    parts.push(character);
    // Lower case may lengthen a character (İ): every unit keeps the same origin.
    const units = character.charCodeAt(0) < 0x80 ? 1 : character.toLowerCase().length;
    for (let unit = units; unit > 0; unit -= 1) {
      starts.push(start);
      ends.push(end);
    }
  };
  for (let start = 0; start < text.length;) {
    const code = text.charCodeAt(start);
    const plain = code < 0x80 && !(text.charCodeAt(start + 1) >= FIRST_JOINING);
    const end = plain ? start + 1 : piece_end(text, start);
    if (plain) emit(text[start], start, end);
    else for (const character of text.slice(start, end).normalize('NFKC')) emit(character, start, end);
    start = end;
  }
  if (white_run) {
    parts.pop();
    starts.pop();
    ends.pop();
  }
  // The whole text's own lower case differs from a character's only where the
  // letter depends on its neighbours (final sigma), never in length.
  const form = parts.join('').toLowerCase();
  if (form.length !== starts.length || form !== grounding_form(text)) return null;
  return { form, starts, ends };
}

/** Every place, in text order, where the value's grounding form occurs; overlapping places included. */
export function grounding_places(form: string, field: FieldName, value: string, lines = form): GroundingPlace[] {
  const needle = grounding_form(value);
  const places: GroundingPlace[] = [];
  if (needle === '') return places;
  for (let at = form.indexOf(needle); at !== -1; at = form.indexOf(needle, at + 1)) {
    places.push({ field, value, form, lines, start: at, end: at + needle.length });
  }
  return places;
}

// A figure is usually looked up again in the same document.
let last_source: string | undefined;
let last_mapped: MappedGroundingForm | null = null;
let last_lines = '';

/**
 * The range of the source text where verification found the value: the first
 * place that `accepts` counts, mapped back to the original characters.
 */
export function evidence_place(
  source: string,
  field: FieldName,
  value: string,
  accepts: PlaceAcceptance = verification_accepts,
): EvidencePlace {
  if (grounding_form(value) === '') return { found: false, reason: 'evidence.blank' };
  if (source !== last_source) {
    last_mapped = mapped_grounding_form(source);
    last_lines = line_grounding_form(source);
    last_source = source;
  }
  const mapped = last_mapped;
  const places = grounding_places(mapped?.form ?? grounding_form(source), field, value, last_lines);
  if (places.length === 0) return { found: false, reason: 'evidence.notFound' };
  const place = places.find(accepts);
  if (place === undefined) return { found: false, reason: 'evidence.notAccepted' };
  if (mapped === null) return { found: false, reason: 'evidence.unmappable' };
  return { found: true, start: mapped.starts[place.start], end: mapped.ends[place.end - 1] };
}
