// Comparison analysis benchmark: five quotes, each with a 24,000-character source
// text, are evaluated, ranked and summarised, and the decision brief is built,
// as the workspace does on every edit. Prints the time per run (goal: under 5 ms).
//
// Run from the repository root:  node bench/analysis.mjs [runs]
// The TypeScript modules are loaded through Vite's module loader (no build step).
// Figures only: nothing here passes or fails.

import { performance } from 'node:perf_hooks';
import { interfaceModuleLoader } from '../tests/e2e/harness/interface-modules.mjs';

const runs = Number(process.argv[2] ?? 500);
const SOURCE_LENGTH = 24_000;

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

function describe(label, times) {
  const mean = times.reduce((sum, time) => sum + time, 0) / times.length;
  const figures = [
    `median ${percentile(times, 0.5).toFixed(3)} ms`,
    `p95 ${percentile(times, 0.95).toFixed(3)} ms`,
    `mean ${mean.toFixed(3)} ms`,
  ];
  console.log(`${label.padEnd(34)} ${figures.join('  ')}`);
}

/** A realistic quote text: header, item table with description lines, terms, then conditions to the full length. */
function source_text(supplier, index) {
  const head = [
    supplier,
    `Quotation Q-2026-${100 + index}`,
    'Date: 05.01.2026',
    'Incoterm: DAP Brno plant',
    '',
    'Item  Description  Quantity  Unit price  Total',
    'Spring steel wire EN 10270-1 SH',
    'Diameter: 2,5 mm',
    'Diameter tolerance: ±0.03 mm',
    'Surface: phosphated',
    `Coil weight 500 kg, length 2-3 m`,
    `1000  kg  ${(2 + index / 10).toFixed(2)}  ${(2000 + index * 100).toFixed(2)}`,
    '',
    'Shipping: 50.00 EUR',
    'Delivery: 10 working days after order confirmation',
    'Payment terms: Net 30',
    'Valid until: 31.12.2026',
    'Notes: prices exclude VAT',
    'Certification: ISO 9001',
    '',
  ].join('\n');
  const clause = (number) =>
    `${number}. The supplier delivers the goods in accordance with the agreed specification; deviations ` +
    `require written approval. Claims must be made within 14 days of receipt of the goods.\n`;
  let text = head;
  for (let number = 1; text.length < SOURCE_LENGTH; number += 1) text += clause(number);
  return text.slice(0, SOURCE_LENGTH);
}

const server = await interfaceModuleLoader();
try {
  const analysis = await server.ssrLoadModule('/interface/analysis/index.ts');
  const fixture = await server.ssrLoadModule('/interface/analysis/quote_fixture.ts');
  const catalogue = await server.ssrLoadModule('/interface/catalogue/index.ts');

  const suppliers = [
    'Drátovna Alfa a.s.',
    'Beta Wire GmbH',
    'Gamma Steel s.r.o.',
    'Delta Federn AG',
    'Epsilon Metals Ltd',
  ];
  const quotes = suppliers.map((supplier, index) =>
    fixture.complete_quote({
      supplier,
      quote_number: `Q-2026-${100 + index}`,
      currency: index === 4 ? 'USD' : 'EUR',
      item: 'Spring steel wire EN 10270-1 SH',
      quantity: 1000,
      unit_price: 2 + index / 10,
      total_price: 2050 + index * 100,
      shipping: 50,
      other_costs: index === 2 ? null : 0,
      minimum_order_quantity: 500,
      lead_time: '10 working days after order confirmation',
      payment_terms: 'Net 30',
      validity: '31.12.2026',
      quantity_unit: 'kg',
      source: source_text(supplier, index),
      technical_details: null,
    }),
  );
  const document = {
    id: '3f1c7d2e-8a41-4b6f-9c0d-5e2a1b3c4d5e',
    title: 'Quote comparison',
    quotes,
    options: fixture.make_options({ quantity: 1000, unit: 'kg', rates: { USD: 0.92 }, confirmed: [0, 1] }),
  };
  const translate = catalogue.translator('en');
  const counted = catalogue.count_translator('en');
  const { number, amount, date } = catalogue.formatters('en');
  const today = '2026-06-01';

  const once = () => {
    const result = analysis.evaluate(document.quotes, document.options, today);
    if (!result.ok) throw new Error(result.error);
    return analysis.decision_brief(document, result.analysis, translate, number, amount, counted, date);
  };
  for (let run = 0; run < 50; run += 1) once();

  const whole = [];
  const evaluation = [];
  const brief = [];
  const saving = [];
  for (let run = 0; run < runs; run += 1) {
    const start = performance.now();
    const result = analysis.evaluate(document.quotes, document.options, today);
    const evaluated = performance.now();
    analysis.decision_brief(document, result.analysis, translate, number, amount, counted, date);
    const done = performance.now();
    whole.push(done - start);
    evaluation.push(evaluated - start);
    brief.push(done - evaluated);
    const save_start = performance.now();
    analysis.comparison_text(analysis.saved_form(document, today));
    saving.push(performance.now() - save_start);
  }

  const result = analysis.evaluate(document.quotes, document.options, today);
  console.log(
    `Comparison analysis, ${quotes.length} quotes of ${SOURCE_LENGTH.toLocaleString('en')} characters, ${runs} runs`,
  );
  describe('evaluate + rank + brief (per run)', whole);
  describe('  evaluate + rank', evaluation);
  describe('  decision brief', brief);
  describe('saved form + JSON text', saving);
  console.log(
    `eligible ${JSON.stringify(result.analysis.eligible)}, best ${JSON.stringify(result.analysis.best)}, recommended ${result.analysis.recommended}`,
  );
} finally {
  await server.close();
}
