// Text forms and pattern helpers shared by the analysis rules.

/** Every Unicode White_Space character, as the body of a character class. */
const WHITE_SPACE = '\\t-\\r \\x85\\xa0\\u1680\\u2000-\\u200a\\u2028\\u2029\\u202f\\u205f\\u3000';
const SPACE = `[${WHITE_SPACE}]`;
const RUNS = new RegExp(`${SPACE}+`, 'gu');
const EDGES = new RegExp(`^${SPACE}+|${SPACE}+$`, 'gu');

/** A word character in the Unicode sense: a letter of any script, an ASCII digit or "_". */
const WORD = '[\\p{L}0-9_]';
const UNICODE_BOUNDARY = `(?:(?<=${WORD})(?!${WORD})|(?<!${WORD})(?=${WORD}))`;

/**
 * Builds a Unicode-aware pattern in which "\s" is any Unicode white space and "\b"
 * separates letters of any script (JavaScript's own "\b" knows only ASCII letters).
 * "\s" must not be used inside a character class here.
 */
export function word_pattern(source: string, flags = ''): RegExp {
  return new RegExp(source.replaceAll('\\s', SPACE).replaceAll('\\b', UNICODE_BOUNDARY), `${flags}u`);
}

/** A pattern whose "\s" is any Unicode white space and whose "\b" stays ASCII. */
export function ascii_word_pattern(source: string, flags = ''): RegExp {
  return new RegExp(source.replaceAll('\\s', SPACE), `${flags}u`);
}

export function trim_space(text: string): string {
  return text.replace(EDGES, '');
}

export function collapse_space(text: string): string {
  return trim_space(text.replace(RUNS, ' '));
}

/** Lower-cased, NFKC, white-space runs as one space, trimmed: for loose equality. */
export function loose_form(text: string): string {
  return collapse_space(text.toLowerCase().normalize('NFKC'));
}

/** NFKC, lower-cased, en dash and minus sign as "-", white space collapsed and trimmed. */
export function normal_form(text: string): string {
  return collapse_space(text.normalize('NFKC').toLowerCase().replace(/[\u2013\u2212]/g, '-'));
}

export function is_blank(text: string | null | undefined): boolean {
  return text == null || trim_space(text) === '';
}

/** A number rounded to 6 decimals in its shortest decimal writing (25, 0.5, 2000). */
export function shortest_decimal(value: number): string {
  const rounded = Math.round(value * 1e6) / 1e6;
  const text = String(rounded);
  if (!text.includes('e')) return text;
  return rounded.toLocaleString('en-US', { useGrouping: false, maximumFractionDigits: 6 });
}
