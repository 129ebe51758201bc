import { load_pdf_library } from './pdf_library';
import { page_text, type PdfDocumentText, type PositionedItem, type PositionedPage } from './positioned_text';
import { trim_white_space } from './text';
import type { FileLike } from './types';

export const LARGEST_FILE = 15_728_640;
export const MOST_PAGES = 30;
export const MOST_CHARACTERS = 24_000;
export const FEWEST_CHARACTERS = 20;

export const FILE_TOO_LARGE = 'PDF is larger than 15 MB.';
export const TOO_MANY_PAGES = 'This test supports at most 30 PDF pages.';
export const TOO_MUCH_TEXT = 'PDF contains more than 24,000 characters. Use a shorter quote.';
export const NO_READABLE_TEXT = 'No readable text found. Use a PDF with selectable text.';
export const PASSWORD_PROTECTED = 'Password-protected PDFs are not supported.';

class ReadingError extends Error {}

function reading_error(error: unknown): Error {
  if (error instanceof ReadingError) return new Error(error.message);
  if (error instanceof Error && error.name === 'PasswordException') return new Error(PASSWORD_PROTECTED);
  return new Error(error instanceof Error ? error.message : String(error));
}

/** The parts of a pdf.js text item and page viewport that placing a run needs. */
interface TextItemLike {
  str: string;
  transform: number[];
  width: number;
  height: number;
  fontName: string;
  hasEOL: boolean;
}
interface ViewportLike {
  width: number;
  height: number;
  convertToViewportPoint(x: number, y: number): number[];
}

/** A pdf.js text item placed on its page, top-left origin, in points. */
export function positioned_item(item: TextItemLike, viewport: ViewportLike): PositionedItem {
  const [, , c = 0, d = 0, e = 0, f = 0] = item.transform;
  const [x = e, y = f] = viewport.convertToViewportPoint(e, f);
  return {
    text: item.str,
    x,
    y,
    width: item.width,
    height: item.height,
    fontSize: Math.hypot(c, d),
    fontName: item.fontName,
    endsLine: item.hasEOL,
  };
}

/**
 * The document text of a PDF: each line of the document on its own line and a
 * line break after each page. Rejects with a message fit to show the user.
 */
export async function read_pdf_text(file: FileLike): Promise<string> {
  return (await read_pdf_document(file)).text;
}

/** The document text of a PDF and, page by page, each run of it with its place. */
export async function read_pdf_document(file: FileLike): Promise<PdfDocumentText> {
  // The size is checked before a single byte is read.
  if (file.size > LARGEST_FILE) throw new Error(FILE_TOO_LARGE);
  const bytes = new Uint8Array(await file.arrayBuffer());
  const pdfjs = await load_pdf_library();
  const task = pdfjs.getDocument({
    data: bytes,
    isEvalSupported: false,
    disableFontFace: true,
    verbosity: pdfjs.VerbosityLevel.ERRORS,
  });
  try {
    const document = await task.promise;
    if (document.numPages > MOST_PAGES) throw new ReadingError(TOO_MANY_PAGES);
    let text = '';
    const pages: PositionedPage[] = [];
    for (let number = 1; number <= document.numPages; number += 1) {
      const page = await document.getPage(number);
      const viewport = page.getViewport({ scale: 1 });
      const content = await page.getTextContent();
      const items: PositionedItem[] = [];
      for (const item of content.items) {
        // Marked-content markers carry no text.
        if ('str' in item) items.push(positioned_item(item, viewport));
      }
      page.cleanup();
      pages.push({ number, width: viewport.width, height: viewport.height, items });
      text += page_text(items);
      // Checked per page so that a long document is refused without reading the rest.
      if (text.length > MOST_CHARACTERS) throw new ReadingError(TOO_MUCH_TEXT);
    }
    if (trim_white_space(text).length < FEWEST_CHARACTERS) throw new ReadingError(NO_READABLE_TEXT);
    return { text, pages };
  } catch (error) {
    throw reading_error(error);
  } finally {
    // Releases the document and its worker whether or not it opened.
    await task.destroy().catch(() => undefined);
  }
}
