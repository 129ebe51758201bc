// Reading without the model, over the real documents in ../shared/corpus/: per
// document and in total, how many of supplier, number, currency and total the
// reader got right, got wrong or left empty, after verification. The text is
// read with the application's own PDF reader, as an import sees it.
//
// Run from the repository root:  node bench/reader.mjs
// Figures only: nothing here passes or fails.

import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { performance } from 'node:perf_hooks';
import { interfaceModuleLoader } from '../tests/e2e/harness/interface-modules.mjs';

const top = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const corpus = resolve(top, '../shared/corpus');
if (!existsSync(join(corpus, 'truth.json'))) {
  console.log(`No corpus at ${corpus}: nothing to measure.`);
  process.exit(0);
}
const truth = JSON.parse(readFileSync(join(corpus, 'truth.json'), 'utf8'));

const server = await interfaceModuleLoader();

const FIELDS = ['supplier', 'number', 'currency', 'total'];
const text_key = (value) =>
  String(value)
    .normalize('NFKC')
    .replace(/\s+/g, ' ')
    .trim()
    .toLowerCase()
    .replace(/[.,;:]+$/, '');

function judge(expected, found, field) {
  if (found === null || found === undefined) return 'empty';
  if (expected === null || expected === undefined) return 'wrong';
  if (field === 'total') return Math.abs(found - expected) < 0.005 ? 'right' : 'wrong';
  return text_key(found) === text_key(expected) ? 'right' : 'wrong';
}

try {
  const intake = await server.ssrLoadModule('/interface/intake/index.ts');
  const totals = Object.fromEntries(FIELDS.map((field) => [field, { right: 0, wrong: 0, empty: 0 }]));
  const times = [];
  let right_per_document = 0;
  const names = Object.keys(truth).sort();
  console.log(`${'document'.padEnd(42)} ${FIELDS.map((field) => field.padEnd(9)).join(' ')} right`);
  for (const name of names) {
    const bytes = new Uint8Array(readFileSync(join(corpus, name)));
    const file = { name, size: bytes.byteLength, arrayBuffer: async () => bytes.slice().buffer };
    const { text, pages } = await intake.read_pdf_document(file);
    const start = performance.now();
    let quote;
    try {
      quote = intake.read_quote_without_model(text, name, pages);
    } catch {
      quote = {};
    }
    times.push(performance.now() - start);
    const expected = truth[name];
    const found = {
      supplier: quote.supplier,
      number: quote.quote_number,
      currency: quote.currency,
      total: quote.total_price,
    };
    const wanted = {
      supplier: expected.supplier,
      number: expected.number,
      currency: expected.currency,
      total: expected.net_total ?? expected.gross_total,
    };
    const verdicts = FIELDS.map((field) => {
      // A value the document does not print is right when left empty.
      const verdict =
        wanted[field] === null && (found[field] ?? null) === null ? 'right' : judge(wanted[field], found[field], field);
      totals[field][verdict] += 1;
      return verdict;
    });
    const right = verdicts.filter((verdict) => verdict === 'right').length;
    right_per_document += right;
    const cells = FIELDS.map((field, index) =>
      (verdicts[index] === 'wrong' ? `WRONG(${found[field]})` : verdicts[index]).padEnd(9),
    );
    console.log(`${name.padEnd(42)} ${cells.join(' ')} ${right}/4`);
  }
  console.log('');
  for (const field of FIELDS) {
    const { right, wrong, empty } = totals[field];
    console.log(`${field.padEnd(9)} right ${right}  wrong ${wrong}  empty ${empty}`);
  }
  const wrong = FIELDS.reduce((count, field) => count + totals[field].wrong, 0);
  console.log(
    `\n${names.length} documents: ${(right_per_document / names.length).toFixed(2)} of 4 right per document, ${wrong} wrong values`,
  );
  const sorted = [...times].sort((a, b) => a - b);
  console.log(
    `reading time per document: median ${sorted[Math.floor(sorted.length / 2)].toFixed(2)} ms, longest ${sorted[sorted.length - 1].toFixed(2)} ms`,
  );
} finally {
  await server.close();
}
