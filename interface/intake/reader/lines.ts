// The document text as the reader sees it: lines, and on each line the cells
// that a wide gap (two or more spaces or a tab) separates.

export interface Line {
  /** Position among all lines of the text, blank ones included. */
  index: number;
  text: string;
  cells: string[];
}

const GAP = /[ \t]{2,}|\t/;

export function document_lines(text: string): Line[] {
  return text.split('\n').map((raw, index) => {
    // Glyphs without a character come out as control characters: they separate like a space.
    const trimmed = raw.replace(/[\u0000-\u0008\u000b-\u001f]/gu, ' ').trim();
    const cells =
      trimmed === ''
        ? []
        : trimmed
            .split(GAP)
            .map((cell) => cell.trim())
            .filter((cell) => cell !== '');
    return { index, text: trimmed, cells };
  });
}
