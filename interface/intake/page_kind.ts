// What a PDF page holds: a text layer to read, or a picture of a page (a scan)
// to recognise. A page counts as a picture when it has no text layer, or almost
// none, and one image or more cover most of it.

export type PageKind = 'text' | 'image' | 'mixed' | 'blank';

/** Below this many visible characters a page has almost no text layer. */
const ALMOST_NO_TEXT = 20;
/** From this many visible characters the text layer is the page, whatever image lies behind it. */
export const FULL_TEXT = 200;
/** The share of the page that images must cover for it to be a picture of a page. */
const MOST_OF_PAGE = 0.5;

/**
 * The kind of a page from the visible characters of its text layer and the share
 * of the page its images cover: a few stamped words over a full-page image make
 * it mixed, and such a page is recognised whole, since its image holds the rest.
 */
export function page_kind(visible_characters: number, image_coverage: number): PageKind {
  if (visible_characters >= FULL_TEXT) return 'text';
  const pictured = image_coverage >= MOST_OF_PAGE;
  if (visible_characters < ALMOST_NO_TEXT) return pictured ? 'image' : 'blank';
  return pictured ? 'mixed' : 'text';
}

/** Whether a page of this kind is read by recognising its image. */
export function needs_recognition(kind: PageKind): boolean {
  return kind === 'image' || kind === 'mixed';
}

/** The operator codes of pdf.js that place images and change the drawing transform. */
export interface DrawingOperators {
  save: number;
  restore: number;
  transform: number;
  paintFormXObjectBegin: number;
  paintFormXObjectEnd: number;
  paintImageXObject: number;
  paintInlineImageXObject: number;
  paintImageMaskXObject: number;
  paintImageXObjectRepeat: number;
}

/** A page's drawing operations as pdf.js lists them. */
export interface OperatorList {
  fnArray: readonly number[];
  argsArray: readonly unknown[];
}

type Matrix = readonly [number, number, number, number, number, number];
const IDENTITY: Matrix = [1, 0, 0, 1, 0, 0];

function multiplied(m: Matrix, by: Matrix): Matrix {
  // `by` applies first, then `m`, as a PDF `cm` operator does.
  return [
    by[0] * m[0] + by[1] * m[2],
    by[0] * m[1] + by[1] * m[3],
    by[2] * m[0] + by[3] * m[2],
    by[2] * m[1] + by[3] * m[3],
    by[4] * m[0] + by[5] * m[2] + m[4],
    by[4] * m[1] + by[5] * m[3] + m[5],
  ];
}

function as_matrix(value: unknown): Matrix | null {
  if (!Array.isArray(value) && !ArrayBuffer.isView(value)) return null;
  const numbers = Array.from(value as ArrayLike<unknown>);
  if (numbers.length < 6 || !numbers.slice(0, 6).every((number) => typeof number === 'number')) return null;
  return numbers.slice(0, 6) as unknown as Matrix;
}

/** The area of the unit square drawn through `m`, clipped to the page box. */
function covered_area(m: Matrix, view: readonly [number, number, number, number]): number {
  const corners = [
    [m[4], m[5]],
    [m[0] + m[4], m[1] + m[5]],
    [m[2] + m[4], m[3] + m[5]],
    [m[0] + m[2] + m[4], m[1] + m[3] + m[5]],
  ];
  const xs = corners.map(([x = 0]) => x);
  const ys = corners.map(([, y = 0]) => y);
  const width = Math.min(Math.max(...xs), view[2]) - Math.max(Math.min(...xs), view[0]);
  const height = Math.min(Math.max(...ys), view[3]) - Math.max(Math.min(...ys), view[1]);
  return width > 0 && height > 0 ? width * height : 0;
}

/**
 * The share of the page (0 to 1) that its images cover. Each image fills the unit
 * square of the transform in force where it is drawn; overlapping images count
 * once each, capped at the whole page, which is enough to tell a scan from a logo.
 */
export function image_coverage(
  operators: OperatorList,
  codes: DrawingOperators,
  view: readonly [number, number, number, number],
): number {
  const page_area = (view[2] - view[0]) * (view[3] - view[1]);
  if (!(page_area > 0)) return 0;
  const images = new Set([
    codes.paintImageXObject,
    codes.paintInlineImageXObject,
    codes.paintImageMaskXObject,
    codes.paintImageXObjectRepeat,
  ]);
  const saved: Matrix[] = [];
  let current = IDENTITY;
  let covered = 0;
  operators.fnArray.forEach((code, index) => {
    const args = operators.argsArray[index];
    if (code === codes.save) {
      saved.push(current);
    } else if (code === codes.restore) {
      current = saved.pop() ?? IDENTITY;
    } else if (code === codes.transform) {
      const matrix = as_matrix(args);
      if (matrix) current = multiplied(current, matrix);
    } else if (code === codes.paintFormXObjectBegin) {
      saved.push(current);
      const matrix = as_matrix(Array.isArray(args) ? args[0] : null);
      if (matrix) current = multiplied(current, matrix);
    } else if (code === codes.paintFormXObjectEnd) {
      current = saved.pop() ?? IDENTITY;
    } else if (images.has(code)) {
      covered += covered_area(current, view);
    }
  });
  return Math.min(1, covered / page_area);
}

/** The characters of a page's text other than white space. */
export function visible_characters(text: string): number {
  return text.replace(/\s+/gu, '').length;
}
