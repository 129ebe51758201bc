import worker_url from 'pdfjs-dist/build/pdf.worker.min.mjs?url';
import { install_stream_iteration } from './stream_iteration';

export type PdfLibrary = typeof import('pdfjs-dist');

let library: Promise<PdfLibrary> | undefined;

function running_in_node(): boolean {
  return typeof process === 'object' && typeof process.versions?.node === 'string';
}

/**
 * Loads pdf.js on first use only: it is most of the interface's weight and
 * would otherwise delay the first paint. The web view runs its parser in the
 * bundled worker; Node (tests, benchmark) uses the legacy build.
 */
export function load_pdf_library(): Promise<PdfLibrary> {
  library ??= (async () => {
    install_stream_iteration();
    if (running_in_node()) {
      // Kept out of the web bundle: the specifier is not a literal.
      const legacy = 'pdfjs-dist/legacy/build/pdf.mjs';
      return (await import(/* @vite-ignore */ legacy)) as PdfLibrary;
    }
    const pdfjs = await import('pdfjs-dist');
    pdfjs.GlobalWorkerOptions.workerSrc = worker_url;
    return pdfjs;
  })();
  library.catch(() => {
    library = undefined;
  });
  return library;
}
