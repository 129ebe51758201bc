// Where in the document text a verified value was read. The value is looked up in
// the grounding form, as verification does, and the match is mapped back to the
// characters of the original text so the screen can mark them where they stand.

import { grounding_form } from './grounding';
import { SPACE } from './text';
import type { FieldName } from './types';

/** A place where the value's grounding form occurs, in grounding-form offsets. */
export interface GroundingPlace {
  field: FieldName;
  /** The raw value as kept in `evidence`. */
  value: string;
  /** The grounding form of the whole document text. */
  form: string;
  start: number;
  end: number;
}

/** Whether verification counts a place as where the value was read. */
export type PlaceAcceptance = (place: GroundingPlace) => boolean;

/** Verification accepts the first place the value occurs. */
export const verification_accepts: PlaceAcceptance = () => true;

export type UnplacedReason = 'evidence.blank' | 'evidence.notFound' | 'evidence.notAccepted' | 'evidence.unmappable';

/** A [start, end) range of the original text, or why the value could not be placed. */
export type EvidencePlace = { found: true; start: number; end: number } | { found: false; reason: UnplacedReason };

/** The grounding form of a text with, per form character, the original range it came from. */
export interface MappedGroundingForm {
  form: string;
  starts: number[];
  ends: number[];
}

interface Origin {
  unit: string;
  start: number;
  end: number;
  white: boolean;
}

const MARK = /^\p{M}/u;
const WHITE = new RegExp(`^${SPACE}$`);

/**
 * Pieces of the text that normalise independently: a piece starts at a character
 * that is no combining mark and does not compose with what precedes it (Hangul
 * syllables, for one, are composed from several letters).
 */
function normalised_pieces(text: string): Array<{ start: number; end: number; normalised: string }> {
  const pieces: Array<{ start: number; end: number; normalised: string }> = [];
  let start = 0;
  let position = 0;
  const close = (end: number) => pieces.push({ start, end, normalised: text.slice(start, end).normalize('NFKC') });
  for (const character of text) {
    if (position > 0) {
      const plain = character.charCodeAt(0) < 0x80 && text.charCodeAt(position - 1) < 0x80;
      const separate =
        plain ||
        (!MARK.test(character) &&
          text.slice(start, position + character.length).normalize('NFKC') ===
            text.slice(start, position).normalize('NFKC') + character.normalize('NFKC'));
      if (separate) {
        close(position);
        start = position;
      }
    }
    position += character.length;
  }
  if (position > 0) close(position);
  return pieces;
}

/**
 * The grounding form of a text, built piece by piece so that every character of
 * it knows its origin; null when the pieces do not add up to the form of the whole.
 */
export function mapped_grounding_form(text: string): MappedGroundingForm | null {
  // Compatibility normalisation.
  const normal: Origin[] = [];
  for (const piece of normalised_pieces(text)) {
    for (const unit of piece.normalised) normal.push({ unit, start: piece.start, end: piece.end, white: WHITE.test(unit) });
  }
  // White-space runs become one space; the ends are trimmed.
  const collapsed: Origin[] = [];
  for (const entry of normal) {
    const last = collapsed[collapsed.length - 1];
    if (!entry.white) collapsed.push(entry);
    else if (last?.white) last.end = entry.end;
    else collapsed.push({ ...entry, unit: ' ' });
  }
  if (collapsed[0]?.white) collapsed.shift();
  if (collapsed[collapsed.length - 1]?.white) collapsed.pop();

  // Lower case, character by character for the lengths; the whole text's own lower
  // case only differs where a letter's form depends on its neighbours (final sigma).
  const starts: number[] = [];
  const ends: number[] = [];
  let joined = '';
  for (const entry of collapsed) {
    const lower = entry.unit.toLowerCase();
    joined += entry.unit;
    for (let index = 0; index < lower.length; index += 1) {
      starts.push(entry.start);
      ends.push(entry.end);
    }
  }
  const form = joined.toLowerCase();
  if (form.length !== starts.length || form !== grounding_form(text)) return null;
  return { form, starts, ends };
}

/** Every place, in text order, where the value's grounding form occurs; overlapping places included. */
export function grounding_places(form: string, field: FieldName, value: string): GroundingPlace[] {
  const needle = grounding_form(value);
  const places: GroundingPlace[] = [];
  if (needle === '') return places;
  for (let at = form.indexOf(needle); at !== -1; at = form.indexOf(needle, at + 1)) {
    places.push({ field, value, form, start: at, end: at + needle.length });
  }
  return places;
}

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
  const mapped = mapped_grounding_form(source);
  const places = grounding_places(mapped?.form ?? grounding_form(source), field, value);
  if (places.length === 0) return { found: false, reason: 'evidence.notFound' };
  const place = places.find(accepts);
  if (place === undefined) return { found: false, reason: 'evidence.notAccepted' };
  if (mapped === null) return { found: false, reason: 'evidence.unmappable' };
  return { found: true, start: mapped.starts[place.start], end: mapped.ends[place.end - 1] };
}
