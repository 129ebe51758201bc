// Showing a figure in its document: how long finding the place and mapping it back
// takes on a document text of the largest size an import accepts (24,000
// characters), once with plain ASCII text and once with Czech letters and symbols
// that need Unicode normalisation. Every activation of a figure does this once.
//
// Run from the repository root:  node bench/evidence.mjs [runs]
// Figures only: nothing here passes or fails.

import { performance } from 'node:perf_hooks';
import { interfaceModuleLoader } from '../tests/e2e/harness/interface-modules.mjs';

const runs = Number(process.argv[2] ?? 15);

const server = await interfaceModuleLoader();
const { evidence_place, grounding_form } = await server.ssrLoadModule('/interface/intake/index.ts');

function documentOf(line) {
  let text = '';
  while (text.length < 23_950) text += line;
  return `${text}Unit price:  EUR 9.99 / pcs`;
}

const documents = {
  ascii: documentOf('Item  Oak boards 27 mm x 150 mm, planed, kiln dried   Qty 500 pcs   EUR 2.40 / pcs\n'),
  czech: documentOf('Položka  Dubové řezivo 27 mm × 150 mm, hoblované, sušené   500 ks   2,40 € / ks\n'),
};

for (const [name, text] of Object.entries(documents)) {
  const times = [];
  const plain = [];
  for (let run = 0; run < runs; run += 1) {
    const before = performance.now();
    grounding_form(`${text}\n${run}`);
    plain.push(performance.now() - before);
    // Another text each run: a repeated lookup in the same text is answered from memory.
    const copy = `${text}\n${run}`;
    const start = performance.now();
    evidence_place(copy, 'unit_price', 'EUR 9.99 / pcs');
    times.push(performance.now() - start);
  }
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  console.log(
    `${name.padEnd(6)} ${text.length} characters: median ${median(times).toFixed(1)} ms, slowest ${Math.max(...times).toFixed(1)} ms;` +
      ` ${(median(times) / median(plain)).toFixed(0)}× the grounding form alone (${median(plain).toFixed(2)} ms)`,
  );
}
await server.close();
