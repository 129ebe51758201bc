// A PDF page drawn as the core reads a scan: at 300 dpi, in PNG.

import type { PDFPageProxy } from 'pdfjs-dist';
import { base64_of } from './base64';

/** Recognition reads pages drawn at this resolution. */
const RECOGNITION_DPI = 300;

/** The page drawn on white at 300 dpi, as base64 PNG. The canvas is let go at once. */
export async function page_image(page: PDFPageProxy): Promise<string> {
  const viewport = page.getViewport({ scale: RECOGNITION_DPI / 72 });
  const canvas = document.createElement('canvas');
  canvas.width = Math.ceil(viewport.width);
  canvas.height = Math.ceil(viewport.height);
  try {
    const context = canvas.getContext('2d', { alpha: false });
    if (!context) throw new Error('no canvas');
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    await page.render({ canvas, canvasContext: context, viewport }).promise;
    const blob = await new Promise<Blob>((resolve, reject) =>
      canvas.toBlob((made) => (made ? resolve(made) : reject(new Error('no image'))), 'image/png'),
    );
    return base64_of(new Uint8Array(await blob.arrayBuffer()));
  } finally {
    // A 300 dpi page holds some 35 MB until the canvas shrinks.
    canvas.width = 0;
    canvas.height = 0;
  }
}
