// Reading without the model: how many of supplier, number, currency and total
// the reader gets right, wrong or leaves empty, after verification, over the
// real documents in ../shared/corpus/ and over generated quotes of known truth
// (nine languages, varied layouts, number formats and currencies). Each file
// is read as an import reads it, under a neutral file name (the name never
// decides a value): the application's PDF reader, then the reader with the
// document text and the text by position. A document that gave no verifiable
// value counts as empty; a reader that throws anything else counts as failed.
//
// Run from the repository root:  node bench/reader.mjs [generated count, 300] [first seed, 1]
// (TENDRIX_CORPUS=folder reads the real documents from another folder.)
// The generated quotes are written with the development part of their label words;
// TENDRIX_LABEL_WORDS=held-out writes them with the part kept out of development,
// a figure to read and never one to tune the reader on.
// Figures only: nothing here passes or fails.

import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { performance } from 'node:perf_hooks';
import { interfaceModuleLoader } from '../tests/e2e/harness/interface-modules.mjs';
import { generatedQuotes, pdfFile } from '../tests/e2e/harness/quote-generator.mjs';
import { JUDGED_FIELDS, judgeQuote, judgeValue } from '../tests/e2e/harness/reader-judgement.mjs';

const top = resolve(dirname(fileURLToPath(import.meta.url)), '..');
// The real documents lie beside the repository; TENDRIX_CORPUS names another folder.
const corpus = resolve(top, process.env.TENDRIX_CORPUS ?? '../shared/corpus');
const generatedCount = Number.parseInt(process.argv[2] ?? '300', 10);
const firstSeed = Number.parseInt(process.argv[3] ?? '1', 10);
const labelWords = process.env.TENDRIX_LABEL_WORDS ?? 'development';
if (!Number.isInteger(generatedCount) || generatedCount < 0 || !Number.isInteger(firstSeed)) {
  console.error('usage: node bench/reader.mjs [generated count] [first seed]');
  process.exit(2);
}

/** Verdicts counted per field and per document, with the wrong values kept. */
function tally() {
  return {
    // `unprinted`: right because the document does not print the field and none was read.
    fields: Object.fromEntries(JUDGED_FIELDS.map((field) => [field, { right: 0, wrong: 0, empty: 0, unprinted: 0 }])),
    documents: 0,
    // Documents whose reading threw something other than "nothing verifiable".
    failed: [],
    right: 0,
    wrong: [],
    // Currencies left empty that the page offers right, or wrongly, for one click.
    proposed: { right: 0, wrong: 0 },
    readingTimes: [],
  };
}

function count(into, name, judged, milliseconds, proposal, failure) {
  into.documents += 1;
  if (failure !== null) into.failed.push({ name, failure });
  into.right += judged.right;
  if (judged.verdicts.currency === 'empty' && proposal !== null)
    into.proposed[judgeValue('currency', judged.expected.currency, proposal)] += 1;
  into.readingTimes.push(milliseconds);
  for (const field of JUDGED_FIELDS) {
    const verdict = judged.verdicts[field];
    into.fields[field][verdict] += 1;
    if (verdict === 'right' && judged.expected[field] === null) into.fields[field].unprinted += 1;
    if (verdict === 'wrong')
      into.wrong.push({ name, field, expected: judged.expected[field], found: judged.found[field] });
  }
}

const perDocument = (counted) => (counted.documents ? counted.right / counted.documents : 0).toFixed(2);
const perDocumentWithProposals = (counted) =>
  (counted.documents ? (counted.right + counted.proposed.right) / counted.documents : 0).toFixed(2);

function printTotals(title, counted) {
  console.log(`\n${title}`);
  for (const field of JUDGED_FIELDS) {
    const { right, wrong, empty } = counted.fields[field];
    console.log(
      `  ${field.padEnd(9)} right ${String(right).padStart(4)}  wrong ${String(wrong).padStart(4)}  empty ${String(empty).padStart(4)}`,
    );
  }
  console.log(
    `  ${counted.documents} documents: ${perDocument(counted)} of 4 right per document, ${counted.wrong.length} wrong values, ${counted.failed.length} failed`,
  );
  const printed = JUDGED_FIELDS.reduce(
    (sum, field) => sum + counted.fields[field].right + counted.fields[field].wrong + counted.fields[field].empty,
    0,
  );
  const unprinted = JUDGED_FIELDS.reduce((sum, field) => sum + counted.fields[field].unprinted, 0);
  const rightPrinted = JUDGED_FIELDS.reduce((sum, field) => sum + counted.fields[field].right, 0) - unprinted;
  console.log(
    `  printed values read right: ${rightPrinted} of ${printed - unprinted} (${(printed - unprinted ? (100 * rightPrinted) / (printed - unprinted) : 0).toFixed(1)} %)`,
  );
  for (const { name, failure } of counted.failed) console.log(`  failed: ${name}: ${failure}`);
  // A currency shown only by its sign is never read: the page proposes it and the purchaser confirms.
  const { empty } = counted.fields.currency;
  console.log(
    `  currency left empty with a one-click proposal (not counted as read): ${counted.proposed.right} of ${empty} proposed right, ${counted.proposed.wrong} proposed wrong`,
  );
  console.log(
    `  right or proposed right (a proposed currency counted as right): ${perDocumentWithProposals(counted)} of 4 per document`,
  );
  if (counted.readingTimes.length) {
    const sorted = [...counted.readingTimes].sort((a, b) => a - b);
    console.log(
      `  reading time per document (PDF text and reader): median ${sorted[Math.floor(sorted.length / 2)].toFixed(1)} ms, longest ${sorted[sorted.length - 1].toFixed(1)} ms`,
    );
  }
}

const shown = (value) => (typeof value === 'string' ? JSON.stringify(value) : String(value));

const server = await interfaceModuleLoader();
try {
  const intake = await server.ssrLoadModule('/interface/intake/index.ts');
  const { currency_proposal } = await server.ssrLoadModule('/interface/analysis/index.ts');
  /** What the page offers for an unread currency, as it computes it from the document text. */
  const proposalFor = (quote) => (quote && !quote.currency ? currency_proposal(quote.source ?? '') : null);

  /**
   * The quote an import without the model makes of these bytes, read under a neutral name;
   * null with the failure's message when the reading threw (nothing verifiable is no failure).
   */
  async function readQuote(bytes) {
    const start = performance.now();
    const name = 'document.pdf';
    let quote = null;
    let failure = null;
    try {
      const document = await intake.read_pdf_document(pdfFile(bytes, name));
      quote = intake.read_quote_without_model(document.text, name, document.pages);
    } catch (error) {
      const message = error instanceof Error ? error.message : String(error);
      if (message !== 'intake.noVerifiableFields') failure = message;
    }
    return { quote, failure, milliseconds: performance.now() - start };
  }

  // The real documents, one row each.
  if (existsSync(join(corpus, 'truth.json'))) {
    const truth = JSON.parse(readFileSync(join(corpus, 'truth.json'), 'utf8'));
    const real = tally();
    console.log(`Real documents (${corpus})\n`);
    console.log(`${'document'.padEnd(42)} ${JUDGED_FIELDS.map((field) => field.padEnd(9)).join(' ')} right`);
    for (const name of Object.keys(truth).sort()) {
      const { quote, failure, milliseconds } = await readQuote(new Uint8Array(readFileSync(join(corpus, name))));
      const judged = judgeQuote(truth[name], quote);
      count(real, name, judged, milliseconds, proposalFor(quote), failure);
      const proposal = proposalFor(quote);
      const cells = JUDGED_FIELDS.map((field) => {
        const verdict = judged.verdicts[field];
        if (verdict === 'wrong') return 'WRONG'.padEnd(9);
        // An empty currency the page proposes: "proposed" when the proposal is right.
        if (field === 'currency' && verdict === 'empty' && proposal !== null)
          return (judgeValue(field, judged.expected.currency, proposal) === 'right' ? 'proposed' : 'PROP.WRONG').padEnd(
            9,
          );
        return (failure === null ? verdict : 'FAILED').padEnd(9);
      });
      console.log(`${name.padEnd(42)} ${cells.join(' ')} ${judged.right}/4`);
    }
    printTotals('Real documents', real);
    if (real.wrong.length) {
      console.log('  wrong values:');
      for (const { name, field, expected, found } of real.wrong)
        console.log(`    ${name} ${field}: read ${shown(found)}, printed ${shown(expected)}`);
    }
  } else {
    console.log(`No corpus at ${corpus}: the real documents are skipped.`);
  }

  // The generated quotes: totals, then by language and by each layout choice.
  if (generatedCount > 0) {
    const generated = tally();
    const groups = new Map();
    const group = (key) => {
      if (!groups.has(key)) groups.set(key, tally());
      return groups.get(key);
    };
    let generationTime = 0;
    const iterator = generatedQuotes(generatedCount, firstSeed, labelWords);
    for (;;) {
      const start = performance.now();
      const next = await iterator.next();
      generationTime += performance.now() - start;
      if (next.done) break;
      const { name, bytes, truth } = next.value;
      const { quote, failure, milliseconds } = await readQuote(bytes);
      const judged = judgeQuote(truth, quote);
      const proposal = proposalFor(quote);
      count(generated, name, judged, milliseconds, proposal, failure);
      count(group(`language ${truth.language}`), name, judged, milliseconds, proposal, failure);
      for (const [choice, value] of Object.entries(truth.layout))
        count(group(`${choice} ${value}`), name, judged, milliseconds, proposal, failure);
    }
    printTotals(
      `Generated quotes (${generatedCount}, seeds ${firstSeed}–${firstSeed + generatedCount - 1}, ${labelWords} label words)`,
      generated,
    );
    console.log(`  generating time per document: ${(generationTime / generatedCount).toFixed(1)} ms`);
    console.log('\n  right per document and wrong values, by language and by layout choice:');
    for (const [key, counted] of [...groups.entries()].sort(([a], [b]) => a.localeCompare(b)))
      console.log(
        `    ${key.padEnd(42)} ${String(counted.documents).padStart(4)} documents  ${perDocument(counted)}  wrong ${counted.wrong.length}  (right or proposed ${perDocumentWithProposals(counted)})`,
      );
    if (generated.wrong.length) {
      console.log('\n  first wrong values (the file name gives the seed):');
      for (const { name, field, expected, found } of generated.wrong.slice(0, 15))
        console.log(`    ${name} ${field}: read ${shown(found)}, printed ${shown(expected)}`);
    }
  }
} finally {
  await server.close();
}
