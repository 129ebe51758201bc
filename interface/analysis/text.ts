// Text forms and pattern helpers shared by the analysis rules; white space is handled as
// the intake rules handle it.

import { SPACE, collapse_white_space, trim_white_space } from '../intake/text';

/** A word character in the Unicode sense: a letter of any script, an ASCII digit or "_". */
const WORD = '[\\p{L}0-9_]';
const WORD_START = `(?<!${WORD})`;
const WORD_END = `(?!${WORD})`;
const BOUNDARY = `(?:(?<=${WORD})(?!${WORD})|(?<!${WORD})(?=${WORD}))`;

/**
 * Builds a Unicode-aware pattern in which "\s" is any Unicode white space and "\b"
 * separates letters of any script (JavaScript's own "\b" knows only ASCII letters).
 * A "\b" that opens or closes the pattern stands next to word characters in every
 * pattern here, so it only has to look outward, which is much faster on long texts.
 * "\s" must not be used inside a character class here.
 */
export function word_pattern(source: string, flags = ''): RegExp {
  let body = source.replaceAll('\\s', SPACE);
  const opens = body.startsWith('\\b');
  const closes = body.endsWith('\\b') && !body.endsWith('\\\\b');
  if (opens) body = body.slice(2);
  if (closes) body = body.slice(0, -2);
  body = body.replaceAll('\\b', BOUNDARY);
  return new RegExp(`${opens ? WORD_START : ''}${body}${closes ? WORD_END : ''}`, `${flags}u`);
}

/** A pattern whose "\s" is any Unicode white space and whose "\b" stays ASCII. */
export function ascii_word_pattern(source: string, flags = ''): RegExp {
  return new RegExp(source.replaceAll('\\s', SPACE), `${flags}u`);
}

/** Lower-cased, NFKC, white-space runs as one space, trimmed: for loose equality. */
export function loose_form(text: string): string {
  return collapse_white_space(text.toLowerCase().normalize('NFKC'));
}

/** NFKC, lower-cased, en dash and minus sign as "-", white space collapsed and trimmed. */
export function normal_form(text: string): string {
  return collapse_white_space(
    text
      .normalize('NFKC')
      .toLowerCase()
      .replace(/[\u2013\u2212]/g, '-'),
  );
}

/** A stored member read as text: anything but a string (older or hand-edited data) counts as absent. */
export function text_member(value: unknown): string | null {
  return typeof value === 'string' ? value : null;
}

export function is_blank(text: unknown): boolean {
  return typeof text !== 'string' || trim_white_space(text) === '';
}

/** A number rounded to 6 decimals in its shortest decimal writing (25, 0.5, 2000). */
export function shortest_decimal(value: number): string {
  const rounded = Math.round(value * 1e6) / 1e6;
  const text = String(rounded);
  if (!text.includes('e')) return text;
  return rounded.toLocaleString('en-US', { useGrouping: false, maximumFractionDigits: 6 });
}
