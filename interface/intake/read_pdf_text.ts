import type { PDFPageProxy } from 'pdfjs-dist';
import { image_coverage, needs_recognition, page_kind, visible_characters, FULL_TEXT } from './page_kind';
import { load_pdf_library, type PdfLibrary } from './pdf_library';
import { page_text, type PdfDocumentText, type PositionedItem, type PositionedPage } from './positioned_text';
import { is_recognised_image, recognised_page, type RecognisedImage } from './recognised_page';
import { trim_white_space } from './text';
import type { FileLike } from './types';

/** The largest PDF read, in bytes; a larger file is refused unread. */
export const LARGEST_FILE = 15_728_640;
// A document of up to this many pages is read whole, however long its text: only what the
// model is sent is limited (see model_text).
const MOST_PAGES = 30;
const FEWEST_CHARACTERS = 20;

export const FILE_TOO_LARGE = 'intake.fileTooLarge';
export const TOO_MANY_PAGES = 'intake.tooManyPages';
export const NO_READABLE_TEXT = 'intake.noReadableText';
export const PASSWORD_PROTECTED = 'intake.passwordProtected';
/** pdf.js found no PDF structure in the file. */
export const INVALID_STRUCTURE = 'intake.invalidStructure';
/** pdf.js failed in another way, e.g. on a damaged page; its own words are English. */
const UNREADABLE_PDF = 'intake.unreadablePdf';
/** The purchaser stopped the import while pages were being recognised. */
export const READING_CANCELLED = 'import.cancelled';

/** Where recognition of a document's scanned pages stands, before each page. */
export interface RecognitionProgress {
  /** The page being recognised, 1 for the first. */
  page: number;
  /** The document's page count. */
  pages: number;
  /** When recognition of this document began (milliseconds since 1970). */
  startedAt: number;
}

/**
 * Reading scanned pages, given by the workspace: intake itself draws nothing and
 * calls nothing. Without it a page without text is read as empty, as before.
 */
export interface PageRecognition {
  /**
   * Renders the page and has it recognised; resolves with the words in image
   * pixels. `language` is the document's language as an earlier page settled it.
   */
  recognise(page: PDFPageProxy, number: number, language?: string): Promise<RecognisedImage>;
  onPage?(progress: RecognitionProgress): void;
  /** Asked between pages: true ends the reading with READING_CANCELLED. */
  cancelled?(): boolean;
  /** The clock, for the time so far. */
  now?(): number;
}

/** A read document, with the pages read from their image and those that could not be. */
export interface ReadDocument extends PdfDocumentText {
  recognisedPages: number[];
  unreadPages: number[];
}

class ReadingError extends Error {}

function reading_error(error: unknown): Error {
  if (error instanceof ReadingError) return new Error(error.message);
  if (error instanceof Error && error.name === 'PasswordException') return new Error(PASSWORD_PROTECTED);
  if (error instanceof Error && error.name === 'InvalidPDFException') return new Error(INVALID_STRUCTURE);
  return new Error(UNREADABLE_PDF);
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
function positioned_item(item: TextItemLike, viewport: ViewportLike): PositionedItem {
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
 * line break after each page. Rejects with a message key (see the constants above).
 */
export async function read_pdf_text(file: FileLike): Promise<string> {
  return (await read_pdf_document(file)).text;
}

/** The document text of a PDF and, page by page, each run of it with its place. */
export async function read_pdf_document(file: FileLike, recognition?: PageRecognition): Promise<ReadDocument> {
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
    const recognised_pages: number[] = [];
    const unread_pages: number[] = [];
    let started_at: number | null = null;
    let document_language: string | undefined;
    for (let number = 1; number <= document.numPages; number += 1) {
      const page = await document.getPage(number);
      const viewport = page.getViewport({ scale: 1 });
      const content = await page.getTextContent();
      let items: PositionedItem[] = [];
      for (const item of content.items) {
        // Marked-content markers carry no text.
        if ('str' in item) items.push(positioned_item(item, viewport));
      }
      if (recognition && (await pictured_page(pdfjs, page, items))) {
        if (recognition.cancelled?.()) throw new ReadingError(READING_CANCELLED);
        const now = recognition.now ?? Date.now;
        started_at ??= now();
        recognition.onPage?.({ page: number, pages: document.numPages, startedAt: started_at });
        try {
          const image = await recognition.recognise(page, number, document_language);
          if (!is_recognised_image(image)) throw new Error('not a recognised page');
          document_language ??= image.language;
          items = recognised_page(image, number, viewport.width, viewport.height).items;
          recognised_pages.push(number);
        } catch {
          // The other pages are kept; the quote names this one.
          unread_pages.push(number);
        }
        if (recognition.cancelled?.()) throw new ReadingError(READING_CANCELLED);
      }
      page.cleanup();
      pages.push({ number, width: viewport.width, height: viewport.height, items });
      text += page_text(items);
    }
    if (trim_white_space(text).length < FEWEST_CHARACTERS) throw new ReadingError(NO_READABLE_TEXT);
    return { text, pages, recognisedPages: recognised_pages, unreadPages: unread_pages };
  } catch (error) {
    throw reading_error(error);
  } finally {
    // Releases the document and its worker whether or not it opened.
    await task.destroy().catch(() => undefined);
  }
}

/**
 * Whether a page is a picture of a page: almost no text layer over an image that
 * covers most of it. The drawing operations are fetched only for pages with
 * little text, since a full text layer settles it.
 */
async function pictured_page(
  pdfjs: PdfLibrary,
  page: PDFPageProxy,
  items: readonly PositionedItem[],
): Promise<boolean> {
  const characters = visible_characters(items.map((item) => item.text).join(''));
  if (characters >= FULL_TEXT) return false;
  const operators = await page.getOperatorList();
  const [left = 0, bottom = 0, right = 0, top = 0] = page.view;
  return needs_recognition(page_kind(characters, image_coverage(operators, pdfjs.OPS, [left, bottom, right, top])));
}
