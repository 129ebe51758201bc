// Reading scanned quotes: generated quotes drawn to 300 dpi A4 page images are
// recognised as the program does, and compared with the text-layer version of
// the same quote. Prints the seconds per page (wall and processor), the share of
// characters read right, and whether supplier, number, currency and total read
// the same as from the text layer.
//
// Run from the repository root after building:  node bench/ocr.mjs
// Figures only: nothing here passes or fails.

import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { cpus, loadavg, tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { interfaceModuleLoader } from '../tests/e2e/harness/interface-modules.mjs';
import { PDFDocument } from 'pdf-lib';
import { generatedQuote } from '../tests/e2e/harness/quote-generator.mjs';
import { canDrawPages, pageImages, scannedPdfBytes } from '../tests/e2e/harness/scanned-pdf.mjs';

const top = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const tool = join(top, 'build/bench/recognise_image');
if (!existsSync(tool)) {
  console.log(`No ${tool}: build the project with Tesseract first.`);
  process.exit(0);
}
if (!canDrawPages()) {
  console.log('No pdftoppm (poppler-utils): nothing to measure.');
  process.exit(0);
}

// The quotes to read: generated quotes of one page, in as many languages and layouts
// as the first seeds give (a scan is recognised page by page, as the program does).
const QUOTE_COUNT = Number.parseInt(process.argv[2] ?? '8', 10);
async function benchQuotes() {
  const quotes = [];
  for (let seed = 1; quotes.length < QUOTE_COUNT && seed < 200; seed += 1) {
    const quote = await generatedQuote(seed);
    if ((await PDFDocument.load(quote.bytes)).getPageCount() === 1)
      quotes.push({ name: quote.name, bytes: quote.bytes });
  }
  return quotes;
}

// The interface language is English: English first, then every other language.
const LANGUAGES = 'eng,ces,slk,deu,ita,spa,fra,nld,pol';
const FIELDS = [
  ['supplier', 'supplier'],
  ['number', 'quote_number'],
  ['currency', 'currency'],
  ['total', 'total_price'],
];

/** Lines with single spaces and no empty lines: the layout both texts are compared in. */
const comparable = (text) =>
  text
    .split('\n')
    .map((line) => line.replace(/\s+/g, ' ').trim())
    .filter(Boolean)
    .join('\n');

/** The document's words sorted, one space apart: a text to compare whatever the order of its lines. */
const words = (text) => text.split(/\s+/u).filter(Boolean).sort().join(' ');

function editDistance(a, b) {
  let previous = Array.from({ length: b.length + 1 }, (_, index) => index);
  for (let i = 1; i <= a.length; i += 1) {
    const current = [i];
    for (let j = 1; j <= b.length; j += 1) {
      current[j] = Math.min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
    }
    previous = current;
  }
  return previous[b.length];
}

const server = await interfaceModuleLoader();
const intake = await server.ssrLoadModule('/interface/intake/index.ts');
const fileOf = (bytes, name) => ({ name, size: bytes.byteLength, arrayBuffer: async () => bytes.slice().buffer });
const folder = mkdtempSync(join(tmpdir(), 'tendrix-ocr-bench-'));

try {
  const quotes = await benchQuotes();
  const images = quotes.map((quote, index) => {
    const [png] = pageImages(quote.bytes, 300);
    const path = join(folder, `page-${index}.png`);
    writeFileSync(path, png);
    return path;
  });
  // One process for every page, as the program keeps its language data loaded:
  // the first page also pays for loading it.
  const answers = execFileSync(tool, [LANGUAGES, ...images], { maxBuffer: 64 * 1024 * 1024 })
    .toString()
    .trim()
    .split('\n')
    .map((line) => JSON.parse(line));

  console.log(`Recognising generated quotes at 300 dpi (${cpus().length} processors, load ${loadavg()[0].toFixed(1)})`);
  console.log('quote                      seconds  cpu s  characters  supplier number currency total');
  let right = 0;
  let total = 0;
  let wordRight = 0;
  let compared = 0;
  let wordTotal = 0;
  let same = 0;
  const seconds = [];
  for (const [index, quote] of quotes.entries()) {
    const answer = answers[index];
    if (answer.error) {
      console.log(`${quote.name.padEnd(26)} ${answer.error}`);
      continue;
    }
    const textLayer = await intake.read_pdf_document(fileOf(quote.bytes, `${quote.name}.pdf`));
    const scanBytes = await scannedPdfBytes(quote.bytes);
    const scanned = await intake.read_pdf_document(fileOf(scanBytes, `${quote.name}-scan.pdf`), {
      recognise: async () => ({ width: 2480, height: 3508, ...answer }),
    });
    const truth = comparable(textLayer.text);
    const read = comparable(scanned.text);
    const wrong = editDistance(read, truth);
    right += Math.max(0, truth.length - wrong);
    total += truth.length;
    // The same words in reading order: a text layer states a two-column header in its
    // own order, which is no fault of recognition.
    const wordTruth = words(textLayer.text);
    wordRight += Math.max(0, wordTruth.length - editDistance(words(scanned.text), wordTruth));
    wordTotal += wordTruth.length;

    const fromText = intake.read_quote_without_model(textLayer.text, 'text.pdf', textLayer.pages);
    const fromScan = intake.read_quote_without_model(scanned.text, 'scan.pdf', scanned.pages);
    // Judged where the text layer gives a value; "—" where it gives none.
    const verdicts = FIELDS.map(([, field]) => (fromText[field] === null ? null : fromText[field] === fromScan[field]));
    same += verdicts.filter((verdict) => verdict === true).length;
    compared += verdicts.filter((verdict) => verdict !== null).length;
    if (index > 0) seconds.push(answer.seconds);
    console.log(
      `${quote.name.padEnd(26)} ${answer.seconds.toFixed(2).padStart(7)} ${answer.cpuSeconds.toFixed(2).padStart(6)}` +
        `  ${((1 - wrong / truth.length) * 100).toFixed(2).padStart(8)} %  ` +
        verdicts
          .map((verdict, at) => (verdict === null ? '—' : verdict ? 'same' : 'DIFF').padEnd(FIELDS[at][0].length + 1))
          .join(''),
    );
    if (wrong > 0) {
      const truthLines = truth.split('\n');
      read.split('\n').forEach((line, at) => {
        if (line !== truthLines[at]) console.log(`    read "${line}"  text layer "${truthLines[at] ?? ''}"`);
      });
    }
  }
  const mean = seconds.length ? seconds.reduce((sum, value) => sum + value, 0) / seconds.length : NaN;
  console.log('');
  console.log(`seconds per A4 page at 300 dpi, language data loaded: ${mean.toFixed(2)} (goal at most 3 s on 2 cores)`);
  console.log(`first page, with loading the language data: ${answers[0]?.seconds?.toFixed(2)} s`);
  console.log(`characters read right: ${((right / total) * 100).toFixed(2)} % (goal at least 98 %)`);
  console.log(
    `characters read right, the words taken in sorted order: ${((wordRight / wordTotal) * 100).toFixed(2)} % (goal at least 98 %)`,
  );
  console.log(`supplier, number, currency, total as from the text layer: ${same} of the ${compared} it gives`);
} finally {
  rmSync(folder, { recursive: true, force: true });
  await server.close();
}
