import { describe, expect, it } from 'vitest';
import { all_entries } from './all_entries';
import { LANGUAGE_CODES } from './languages';

// A translation ends the way its English text ends: with the same closing mark, or with none.
const closing_marks = ['.', ',', ':', '?', '!', ';', '…'];
// Marks the screens and users read as structure: each translation keeps as many as English has.
const kept_marks = ['…', '·', '–'];

function closing_mark(text: string): string {
  const last = text.at(-1) ?? '';
  return closing_marks.includes(last) ? last : 'none';
}

function count(text: string, mark: string): number {
  return text.split(mark).length - 1;
}

describe('punctuation', () => {
  const entries = all_entries();

  it('keeps the English closing mark, or its absence, in every language', () => {
    const faults: string[] = [];
    for (const entry of entries) {
      const wanted = closing_mark(entry.texts.en);
      for (const code of LANGUAGE_CODES) {
        const found = closing_mark(entry.texts[code]);
        if (found !== wanted) faults.push(`${entry.key} [${code}] ends with ${found}, English with ${wanted}`);
      }
    }
    expect(faults).toEqual([]);
  });

  it('keeps every ellipsis, middle dot and en dash', () => {
    const faults: string[] = [];
    for (const entry of entries) {
      for (const mark of kept_marks) {
        const wanted = count(entry.texts.en, mark);
        for (const code of LANGUAGE_CODES) {
          const found = count(entry.texts[code], mark);
          if (found !== wanted) faults.push(`${entry.key} [${code}] has ${found} × ${mark}, English ${wanted}`);
        }
      }
    }
    expect(faults).toEqual([]);
  });

  it('uses the typographic ellipsis, never three full stops', () => {
    const faults = entries.flatMap((entry) =>
      LANGUAGE_CODES.filter((code) => entry.texts[code].includes('...')).map((code) => `${entry.key} [${code}]`),
    );
    expect(faults).toEqual([]);
  });
});
