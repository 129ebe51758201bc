// Small PDFs built on the fly for the reader's tests and the benchmark.
import { PDFDocument, PDFString, StandardFonts } from 'pdf-lib';
import type { FileLike } from './types';

/** One array of lines per page; each line is drawn as one run of text. */
export async function build_pdf(pages: string[][]): Promise<PDFDocument> {
  const document = await PDFDocument.create();
  const font = await document.embedFont(StandardFonts.Helvetica);
  for (const lines of pages) {
    // Tall enough for every line: text below the page is not read.
    const page_height = Math.max(800, 40 + lines.length * 3.5);
    const page = document.addPage([600, page_height]);
    if (lines.length > 0) {
      page.drawText(lines.join('\n'), { x: 20, y: page_height - 20, size: 3, lineHeight: 3.5, font });
    }
  }
  return document;
}

export function as_file(bytes: Uint8Array, name = 'quote.pdf'): FileLike {
  return {
    name,
    size: bytes.byteLength,
    arrayBuffer: async () => bytes.slice().buffer,
  };
}

export async function pdf_file(pages: string[][]): Promise<FileLike> {
  return as_file(await (await build_pdf(pages)).save());
}

/** Grows a document with an unused stream until its saved form has exactly `size` bytes. */
export async function padded_pdf(document: PDFDocument, size: number): Promise<Uint8Array> {
  let padding = 0;
  for (let attempt = 0; attempt < 5; attempt += 1) {
    const trial = await PDFDocument.load(await document.save({ useObjectStreams: false }));
    trial.context.register(trial.context.stream(new Uint8Array(padding)));
    const bytes = await trial.save({ useObjectStreams: false });
    if (bytes.byteLength === size) return bytes;
    padding += size - bytes.byteLength;
  }
  throw new Error('padding did not converge');
}

/** A document that asks for a password before anything can be read. */
export async function password_protected_pdf(): Promise<Uint8Array> {
  const document = await build_pdf([['Confidential quotation for steel sheets']]);
  const context = document.context;
  const filler = PDFString.of('0'.repeat(32));
  const encrypt = context.obj({ Filter: 'Standard', V: 1, R: 2, O: filler, U: filler, P: -4 });
  context.trailerInfo.Encrypt = context.register(encrypt);
  context.trailerInfo.ID = context.obj([PDFString.of('0123456789abcdef'), PDFString.of('0123456789abcdef')]);
  return document.save({ useObjectStreams: false });
}
