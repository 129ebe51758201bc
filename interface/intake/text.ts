// Unicode-aware white-space handling shared by the intake and analysis rules.
// JavaScript's \s and trim() treat U+FEFF as white space and miss U+0085; the
// Unicode White_Space set is used instead, written out so that patterns without
// the u flag (whose case-insensitive \b stays ASCII-only) can use it too.

/** Body of a character class holding every Unicode white-space character. */
export const WHITE_SPACE = '\\t-\\r \\x85\\xa0\\u1680\\u2000-\\u200a\\u2028\\u2029\\u202f\\u205f\\u3000';

/** A single white-space character, as a pattern fragment. */
export const SPACE = `[${WHITE_SPACE}]`;

/** The same without the plain space. */
const OTHER_WHITE_SPACE = '\\t-\\r\\x85\\xa0\\u1680\\u2000-\\u200a\\u2028\\u2029\\u202f\\u205f\\u3000';

const EDGES = new RegExp(`^${SPACE}+|${SPACE}+$`, 'g');
// Runs that are more than one plain space; single spaces, by far the most common, stay untouched.
const RUNS = new RegExp(`(?: ${SPACE}+|[${OTHER_WHITE_SPACE}]${SPACE}*)`, 'g');

export function trim_white_space(text: string): string {
  return text.replace(EDGES, '');
}

/** Every run of white space becomes one space; the ends are trimmed. */
export function collapse_white_space(text: string): string {
  return trim_white_space(text.replace(RUNS, ' '));
}
