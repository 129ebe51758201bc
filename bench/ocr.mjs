// Reading scanned quotes: generated quotes drawn to 300 dpi A4 page images are
// recognised as the program does, and compared with the text-layer version of
// the same quote. Prints the seconds per page (wall and processor), the share of
// characters read right, and whether supplier, number, currency and total read
// the same as from the text layer, for each way of choosing the languages.
//
// Run from the repository root after building:  node bench/ocr.mjs [quotes]
// Figures only: nothing here passes or fails.

import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { cpus, loadavg, tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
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

// The interface language is English, the hardest case: no quote here is in it.
const INTERFACE_LANGUAGE = 'en';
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

/**
 * A page's runs laid out by place: runs whose baselines lie within half a line of
 * each other form one row, read left to right, rows from the top. A text layer and
 * a recognised page of the same quote then agree on the order of a two-column
 * header, so that only what was read wrong counts.
 */
function placed(pages) {
  const rows = [];
  for (const page of pages) {
    const items = page.items.filter((item) => item.text.trim() !== '').sort((a, b) => a.y - b.y);
    let row = null;
    for (const item of items) {
      const size = item.fontSize || item.height || 10;
      if (row && Math.abs(item.y - row.y) <= size / 2) row.items.push(item);
      else rows.push((row = { y: item.y, items: [item] }));
    }
  }
  return rows
    .map((row) =>
      row.items
        .sort((a, b) => a.x - b.x)
        .map((item) => item.text)
        .join(' ')
        .replace(/\s+/g, ' ')
        .trim(),
    )
    .join('\n');
}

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

/** The recognising tool, kept running so that its language data stays loaded; one request at a time. */
function recogniser() {
  const child = spawn(tool, [], { stdio: ['pipe', 'pipe', 'inherit'] });
  const waiting = [];
  createInterface({ input: child.stdout }).on('line', (line) => waiting.shift()?.(JSON.parse(line)));
  return {
    read: (languages, path) =>
      new Promise((resolveAnswer) => {
        waiting.push(resolveAnswer);
        child.stdin.write(`${languages.join(',')} ${path}\n`);
      }),
    close: () => child.stdin.end(),
  };
}

const server = await interfaceModuleLoader();
const intake = await server.ssrLoadModule('/interface/intake/index.ts');
const fileOf = (bytes, name) => ({ name, size: bytes.byteLength, arrayBuffer: async () => bytes.slice().buffer });
const folder = mkdtempSync(join(tmpdir(), 'tendrix-ocr-bench-'));
const tesseract = recogniser();
const installed = intake.RECOGNITION_LANGUAGES;

// The ways of choosing the languages a page is read in.
const STRATEGIES = [
  {
    name: 'interface language and English, the others for doubtful words (before)',
    read: (recogniseWith) => recogniseWith(intake.recognition_languages(INTERFACE_LANGUAGE, installed)),
  },
  {
    name: "interface language and English together, then the document's language with English when the words name it",
    read: (recogniseWith) =>
      intake.recognise_in_document_language(
        (languages) => recogniseWith([languages[0], 'eng']),
        INTERFACE_LANGUAGE,
        installed,
      ),
  },
  {
    name: "interface language alone, then the document's language alone when the words name another (the program)",
    read: (recogniseWith) => intake.recognise_in_document_language(recogniseWith, INTERFACE_LANGUAGE, installed),
  },
];

try {
  const quotes = await benchQuotes();
  const pages = quotes.map((quote, index) => {
    const [png] = pageImages(quote.bytes, 300);
    const path = join(folder, `page-${index}.png`);
    writeFileSync(path, png);
    return path;
  });
  // The program keeps each language's data loaded once it has read with it: load
  // them all first on a small page, so that each page below counts reading only.
  const small = join(folder, 'small.png');
  writeFileSync(small, pageImages(quotes[0].bytes, 40)[0]);
  const loadStart = performance.now();
  for (const language of installed) {
    await tesseract.read([language], small);
    await tesseract.read([language, 'eng'], small);
    await tesseract.read(intake.recognition_languages(INTERFACE_LANGUAGE, installed), small);
  }
  const loading = (performance.now() - loadStart) / 1000;

  console.log(`Recognising generated quotes at 300 dpi (${cpus().length} processors, load ${loadavg()[0].toFixed(1)})`);
  console.log(`loading the language data of ${installed.length} languages: ${loading.toFixed(2)} s, once per run`);
  for (const [at, strategy] of STRATEGIES.entries()) {
    const detailed = at === STRATEGIES.length - 1;
    console.log('');
    console.log(`Languages: ${strategy.name}`);
    if (detailed)
      console.log('quote                      seconds  cpu s  language  characters  supplier number currency total');
    const totals = { placed: [0, 0], order: [0, 0], words: [0, 0], same: 0, compared: 0, seconds: [], cpu: 0 };
    for (const [index, quote] of quotes.entries()) {
      let seconds = 0;
      let cpu = 0;
      let failed = null;
      const recogniseWith = async (languages) => {
        const answer = await tesseract.read(languages, pages[index]);
        seconds += answer.seconds;
        cpu += answer.cpuSeconds;
        if (answer.error) failed = answer.error;
        return answer.error ? { width: 1, height: 1, words: [] } : answer;
      };
      const answer = await strategy.read(recogniseWith);
      if (failed) {
        console.log(`${quote.name.padEnd(26)} ${failed}`);
        continue;
      }
      const textLayer = await intake.read_pdf_document(fileOf(quote.bytes, `${quote.name}.pdf`));
      const scanBytes = await scannedPdfBytes(quote.bytes);
      const scanned = await intake.read_pdf_document(fileOf(scanBytes, `${quote.name}-scan.pdf`), {
        recognise: async () => answer,
      });
      const count = (key, truth, read) => {
        const wrong = editDistance(read, truth);
        totals[key][0] += Math.max(0, truth.length - wrong);
        totals[key][1] += truth.length;
        return 1 - wrong / truth.length;
      };
      const truthPlaced = placed(textLayer.pages);
      const readPlaced = placed(scanned.pages);
      const share = count('placed', truthPlaced, readPlaced);
      count('order', comparable(textLayer.text), comparable(scanned.text));
      count('words', words(textLayer.text), words(scanned.text));

      const fromText = intake.read_quote_without_model(textLayer.text, 'text.pdf', textLayer.pages);
      const fromScan = intake.read_quote_without_model(scanned.text, 'scan.pdf', scanned.pages);
      // Judged where the text layer gives a value; "—" where it gives none.
      const verdicts = FIELDS.map(([, field]) =>
        fromText[field] === null ? null : fromText[field] === fromScan[field],
      );
      totals.same += verdicts.filter((verdict) => verdict === true).length;
      totals.compared += verdicts.filter((verdict) => verdict !== null).length;
      totals.seconds.push(seconds);
      totals.cpu += cpu;
      if (!detailed) continue;
      console.log(
        `${quote.name.padEnd(26)} ${seconds.toFixed(2).padStart(7)} ${cpu.toFixed(2).padStart(6)}  ${String(answer.language ?? '').padEnd(8)}` +
          `  ${(share * 100).toFixed(2).padStart(8)} %  ` +
          verdicts
            .map((verdict, place) =>
              (verdict === null ? '—' : verdict ? 'same' : 'DIFF').padEnd(FIELDS[place][0].length + 1),
            )
            .join(''),
      );
      // The rows that differ, side by side.
      const truthRows = truthPlaced.split('\n');
      const readRows = readPlaced.split('\n');
      for (let row = 0; row < Math.max(truthRows.length, readRows.length); row += 1) {
        if (readRows[row] !== truthRows[row])
          console.log(`    read "${readRows[row] ?? ''}"  text layer "${truthRows[row] ?? ''}"`);
      }
      for (const [name, field] of FIELDS) {
        if (fromText[field] !== null && fromText[field] !== fromScan[field])
          console.log(`    ${name}: read "${fromScan[field]}"  text layer "${fromText[field]}"`);
      }
    }
    const share = ([right, all]) => `${((right / all) * 100).toFixed(2)} %`;
    const mean = totals.seconds.reduce((sum, value) => sum + value, 0) / totals.seconds.length;
    console.log(
      `  seconds per A4 page at 300 dpi: ${mean.toFixed(2)} (slowest ${Math.max(...totals.seconds).toFixed(2)}, processor ${(totals.cpu / totals.seconds.length).toFixed(2)}; goal at most 3 s on 2 cores)`,
    );
    console.log(`  characters read right, rows aligned by place: ${share(totals.placed)} (goal at least 98 %)`);
    console.log(`  characters read right, in the text layer's reading order: ${share(totals.order)}`);
    console.log(`  characters read right, the words taken in sorted order: ${share(totals.words)}`);
    console.log(
      `  supplier, number, currency, total as from the text layer: ${totals.same} of the ${totals.compared} it gives`,
    );
  }
} finally {
  tesseract.close();
  rmSync(folder, { recursive: true, force: true });
  await server.close();
}
