import { trim_white_space } from './text';

function global(pattern: RegExp): RegExp {
  return pattern.global ? pattern : new RegExp(pattern.source, `${pattern.flags}g`);
}

/** Every match of a pattern over the whole text. */
function all_matches(text: string, pattern: RegExp): RegExpExecArray[] {
  return [...text.matchAll(global(pattern))];
}

/** The first capture, trimmed, when the pattern matches exactly once. */
export function single_match(text: string, pattern: RegExp): string | undefined {
  const matches = all_matches(text, pattern);
  if (matches.length !== 1) return undefined;
  return trim_white_space(matches[0][1] ?? '');
}

/**
 * The value of a line that starts with the label followed by a colon or a wide
 * gap; nothing when no line has it or lines disagree.
 */
export function labelled_value(text: string, label: string): string | undefined {
  const pattern = new RegExp(`(?:^|\\n)[ \\t]*${label}(?:[ \\t]*:[ \\t]*|[ \\t]{2,})([^\\r\\n]+)`, 'gi');
  const values = new Set(all_matches(text, pattern).map((match) => trim_white_space(match[1])));
  return values.size === 1 ? values.values().next().value : undefined;
}
