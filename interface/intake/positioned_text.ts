// The text of a page with each run's place on it, as the layout reader reads it.
// A PDF's text layer and a recognised page image both come in this form, so the
// reader never needs to know which of the two it reads.

/**
 * One run of text at its place on a page. Lengths are PDF points (1/72 inch);
 * the origin is the page's top-left corner and y grows downwards.
 */
export interface PositionedItem {
  text: string;
  /** Left edge of the run. */
  x: number;
  /** Baseline of the run, from the top of the page. */
  y: number;
  width: number;
  height: number;
  fontSize: number;
  /** The font's name as the document gives it; empty for recognised text. */
  fontName: string;
  /** True when the document ends a line after this run. */
  endsLine: boolean;
}

export interface PositionedPage {
  /** 1 for the first page. */
  number: number;
  width: number;
  height: number;
  items: PositionedItem[];
}

/** What reading a PDF gives: the document text and the same text by position, page by page. */
export interface PdfDocumentText {
  text: string;
  pages: PositionedPage[];
}

/**
 * The document text of one page: each run followed by a line break where the
 * document ends a line and by a space elsewhere, then a line break for the page.
 */
export function page_text(items: readonly PositionedItem[]): string {
  let text = '';
  for (const item of items) text += item.text + (item.endsLine ? '\n' : ' ');
  return `${text}\n`;
}
