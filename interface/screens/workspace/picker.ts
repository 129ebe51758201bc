// The adding rules of the file picker: PDFs only, one file per name, at most five.

export const MAXIMUM_FILES = 5;

export const NOT_PDF_MESSAGE = 'files.notPdf';
export const TOO_MANY_MESSAGE = 'files.tooMany';

export type PickerMessage = '' | typeof NOT_PDF_MESSAGE | typeof TOO_MANY_MESSAGE;

export interface NamedFile {
  readonly name: string;
}

function is_pdf_name(name: string): boolean {
  return name.toLowerCase().endsWith('.pdf');
}

/** Adds dropped or browsed files to the chosen ones and says what was refused. */
export function add_files<F extends NamedFile>(
  chosen: readonly F[],
  added: Iterable<F>,
): { files: F[]; message: PickerMessage } {
  const incoming = [...added];
  const pdfs = incoming.filter((file) => is_pdf_name(file.name));
  const combined = [...chosen];
  for (const file of pdfs) {
    if (!combined.some((existing) => existing.name === file.name)) combined.push(file);
  }
  let message: PickerMessage = '';
  if (pdfs.length < incoming.length) message = NOT_PDF_MESSAGE;
  else if (combined.length > MAXIMUM_FILES) message = TOO_MANY_MESSAGE;
  return { files: combined.slice(0, MAXIMUM_FILES), message };
}

/** Size as shown in a file row: whole kilobytes, never below 1. */
export function kilobytes(size: number): number {
  return Math.max(1, Math.round(size / 1024));
}
