// Reading scanned pages in the core: one page image crosses once, as PNG in
// base64; the words come back with their boxes. Nothing is written to disk.

import { invoke } from './index';

/** Whether this build reads scans, and which language data is installed. */
export interface RecognitionSupport {
  available: boolean;
  installed: string[];
}

let support: Promise<RecognitionSupport> | undefined;

/** Asked once per run of the program: the installed data does not change under it. */
export function recognition_support(): Promise<RecognitionSupport> {
  support ??= invoke<RecognitionSupport>('recognition_languages').catch(() => ({ available: false, installed: [] }));
  return support;
}

/** Recognises a page image; resolves with the core's answer as it came. */
export function recognise_page_image(png_base64: string, languages: readonly string[]): Promise<unknown> {
  return invoke<unknown>('recognise_page', { image: png_base64, languages });
}
