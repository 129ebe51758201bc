// A recognised page image turned into positioned text, so that a scan is read
// like any page: same units, same origin, a line end after each recognised line.

import type { PositionedItem, PositionedPage } from './positioned_text';

/** A word as the core recognised it, in pixels of the page image, top-left origin. */
export interface RecognisedWord {
  text: string;
  left: number;
  top: number;
  width: number;
  height: number;
  /** The baseline of the word's line, from the top of the image. */
  baseline: number;
  /** Tesseract's confidence, 0 to 100. */
  confidence: number;
  lineEnd: boolean;
}

/** What the core answers for one page image. */
export interface RecognisedImage {
  width: number;
  height: number;
  words: RecognisedWord[];
  /** The language data that read most of the page. */
  language?: string;
}

/**
 * A gap between two words of a line wider than this share of their height is a
 * visible gap (a column), not a word space: a word space is about a third of it.
 */
const VISIBLE_GAP = 0.9;

/**
 * The words of a page image of a page `width` × `height` points, placed in points.
 * Where a line has a visible gap between two words, a space run stands in it, as
 * the PDF library puts one in a text layer, so that a column gap reads as two or
 * more spaces in the document text.
 */
export function recognised_page(image: RecognisedImage, number: number, width: number, height: number): PositionedPage {
  const scale = image.width > 0 ? width / image.width : 0;
  const words = image.words.filter((word) => word.text.trim() !== '');
  const items: PositionedItem[] = [];
  words.forEach((word, index) => {
    const previous = index > 0 ? words[index - 1] : undefined;
    if (previous && !previous.lineEnd) {
      const gap = word.left - (previous.left + previous.width);
      if (gap > VISIBLE_GAP * Math.max(previous.height, word.height)) {
        items.push({
          text: ' ',
          x: (previous.left + previous.width) * scale,
          y: previous.baseline * scale,
          width: gap * scale,
          height: previous.height * scale,
          fontSize: previous.height * scale,
          fontName: '',
          endsLine: false,
        });
      }
    }
    items.push({
      text: word.text,
      x: word.left * scale,
      y: word.baseline * scale,
      width: word.width * scale,
      height: word.height * scale,
      // A recognised word has no font: its height stands for the size.
      fontSize: word.height * scale,
      fontName: '',
      endsLine: word.lineEnd,
    });
  });
  const last = items.at(-1);
  if (last) last.endsLine = true;
  return { number, width, height, items };
}

/** Whether an answer of the core has the shape of a recognised page. */
export function is_recognised_image(value: unknown): value is RecognisedImage {
  if (typeof value !== 'object' || value === null) return false;
  const image = value as Partial<RecognisedImage>;
  return (
    typeof image.width === 'number' &&
    typeof image.height === 'number' &&
    Array.isArray(image.words) &&
    image.words.every(
      (word: Partial<RecognisedWord>) =>
        typeof word?.text === 'string' &&
        typeof word.left === 'number' &&
        typeof word.baseline === 'number' &&
        typeof word.width === 'number' &&
        typeof word.height === 'number' &&
        typeof word.lineEnd === 'boolean',
    )
  );
}
