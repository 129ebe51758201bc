// A quote as a scanner delivers it: the text-layer PDF drawn to a 300 dpi grey
// page image with pdftoppm, wrapped back into a PDF that holds only that image.
// Shared by the end-to-end files and the recognition benchmark.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PDFDocument } from 'pdf-lib';

/** Whether pdftoppm (poppler-utils) is there to draw pages. */
export function canDrawPages() {
  try {
    execFileSync('pdftoppm', ['-v'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

/** The pages of a PDF drawn at `dpi` as grey PNG images, one buffer per page. */
export function pageImages(pdfBytes, dpi = 300) {
  const folder = mkdtempSync(join(tmpdir(), 'tendrix-scan-'));
  try {
    writeFileSync(join(folder, 'quote.pdf'), pdfBytes);
    execFileSync('pdftoppm', ['-r', String(dpi), '-gray', '-png', join(folder, 'quote.pdf'), join(folder, 'page')]);
    const names = execFileSync('ls', [folder])
      .toString()
      .split('\n')
      .filter((name) => name.startsWith('page'));
    return names.sort().map((name) => readFileSync(join(folder, name)));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

/** A PDF whose every page is only the image of the same page of `pdfBytes`: no text layer at all. */
export async function scannedPdfBytes(pdfBytes, dpi = 300) {
  const source = await PDFDocument.load(pdfBytes);
  const scan = await PDFDocument.create();
  const images = pageImages(pdfBytes, dpi);
  for (const [index, png] of images.entries()) {
    const { width, height } = source.getPage(index).getSize();
    const image = await scan.embedPng(png);
    scan.addPage([width, height]).drawImage(image, { x: 0, y: 0, width, height });
  }
  return scan.save();
}
