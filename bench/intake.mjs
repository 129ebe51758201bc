// Quote intake benchmark: reads a five-page quote of about 24,000 characters,
// verifies it, and prints the time of each stage and how text assembly compares
// with poppler's pdftotext on the same file.
//
// Run from the repository root:  node bench/intake.mjs [runs]
// The TypeScript modules are loaded through Vite's module loader (no build step);
// pdftotext comes from poppler-utils. Figures only: nothing here passes or fails.

import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { interfaceModuleLoader } from '../tests/e2e/harness/interface-modules.mjs';

const runs = Number(process.argv[2] ?? 20);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function timed(work) {
  const start = performance.now();
  const result = await work();
  return [performance.now() - start, result];
}

async function repeat(count, work) {
  const times = [];
  let result;
  for (let run = 0; run < count; run += 1) {
    const [time, value] = await timed(work);
    times.push(time);
    result = value;
  }
  return [times, result];
}

const ms = (value) => `${value.toFixed(2)} ms`;

/** About 4,800 characters per page: a header, a line-item table and terms. */
function quote_pages() {
  const terms = [
    'All prices are net, excluding VAT, and apply to the quantity stated above.',
    'Material certificates 3.1 according to EN 10204 are included with every delivery.',
    'Deliveries are made on pallets; pallets are not returnable and are invoiced at cost.',
    'Quality tolerances follow EN 10131; surface finish as agreed in the drawing.',
    'Any change of the ordered quantity after confirmation may change the unit price.',
    'Our general terms of sale apply; other terms are valid only when confirmed in writing.',
  ];
  const first = [
    'ACME Trading s.r.o.  QUOTATION',
    'Quotation no. Q-2026-0417',
    'Date 13.12.2026    Customer reference RFQ-88',
    'Description  Quantity  Unit price  Total',
    'Steel sheet DC01, cold rolled',
    'Thickness 2 mm, width 1250 mm, length 2500 mm',
    '500 kg  EUR 2.40 / kg  EUR 1200.00',
    'Shipping: EUR 80.00',
    'Other costs: EUR 35.00',
    'Total / landed offer: EUR 1315.00',
    'MOQ: 200 kg',
    'Delivery: 14 days after order confirmation',
    'Payment terms: 30 days net',
    'Valid until 31.01.2027',
  ];
  return Array.from({ length: 5 }, (_, page) => {
    const lines = page === 0 ? [...first] : [`Page ${page + 1} of 5  Quotation no. Q-2026-0417`];
    let length = lines.reduce((sum, line) => sum + line.length + 1, 0);
    for (let index = 0; length < 4_700; index += 1) {
      const line = `${page + 1}.${index + 1} ${terms[index % terms.length]}`;
      lines.push(line);
      length += line.length + 1;
    }
    return lines;
  });
}

const server = await interfaceModuleLoader();
try {
  const intake = await server.ssrLoadModule('/interface/intake/index.ts');
  const { PDFDocument, StandardFonts } = await import('pdf-lib');

  const document = await PDFDocument.create();
  const font = await document.embedFont(StandardFonts.Helvetica);
  for (const lines of quote_pages()) {
    const page = document.addPage([595, 842]);
    // A wide gap in a line is a column: its cells are placed apart, as in a real quote.
    lines.forEach((line, row) => {
      line.split(/ {2,}/).forEach((cell, column) => {
        page.drawText(cell, { x: 30 + column * 150, y: 812 - row * 9.5, size: 7, font });
      });
    });
  }
  const bytes = await document.save();
  const folder = mkdtempSync(join(tmpdir(), 'tendrix-bench-'));
  const path = join(folder, 'quote.pdf');
  writeFileSync(path, bytes);
  const file = { name: 'quote.pdf', size: bytes.byteLength, arrayBuffer: async () => bytes.slice().buffer };

  try {
    const [first_read, text] = await timed(() => intake.read_pdf_text(file));
    const [read_times] = await repeat(runs, () => intake.read_pdf_text(file));
    const [pdftotext_times, poppler] = await repeat(runs, () => {
      const result = spawnSync('pdftotext', ['-enc', 'UTF-8', path, '-'], { encoding: 'utf8' });
      if (result.status !== 0) throw new Error(`pdftotext failed: ${result.stderr}`);
      return result.stdout;
    });

    const answer = {
      supplier_legal_name: 'ACME Trading s.r.o.',
      quote_number: 'Q-2026-0417',
      currency_code: 'EUR',
      product_description: 'Steel sheet DC01, cold rolled',
      ordered_quantity_not_minimum_order: '500 kg',
      price_per_unit: 'EUR 2.40 / kg',
      quoted_total_or_order_value: 'EUR 1315.00',
      shipping_cost_or_free_or_not_specified: 'EUR 80.00',
      other_costs: 'EUR 35.00',
      minimum_order_quantity: '200 kg',
      delivery_lead_time: '14 days after order confirmation',
      payment_terms: '30 days net',
      quote_validity: '31.01.2027',
    };
    const verify_runs = runs * 10;
    const [first_verify] = await timed(() => intake.verify_quote(answer, text, 'quote.pdf'));
    const [verify_times, quote] = await repeat(verify_runs, () => intake.verify_quote(answer, text, 'quote.pdf'));

    const assembly = median(read_times);
    const reference = median(pdftotext_times);
    console.log(`Quote intake benchmark (${runs} runs, medians; Node ${process.version})`);
    console.log(`  file                      ${bytes.byteLength} bytes, 5 pages, ${text.length} characters`);
    console.log(`  pdftotext output          ${poppler.length} characters`);
    console.log(`  first read (loads pdf.js) ${ms(first_read)}`);
    console.log(`  text assembly             ${ms(assembly)}  (min ${ms(Math.min(...read_times))})`);
    console.log(`  pdftotext (process)       ${ms(reference)}  (min ${ms(Math.min(...pdftotext_times))})`);
    console.log(`  assembly / pdftotext      ${(assembly / reference).toFixed(2)}×  (goal: within 3×)`);
    console.log(`  first verify_quote        ${ms(first_verify)}`);
    console.log(
      `  verify_quote (${verify_runs} runs)   ${ms(median(verify_times))}  (max ${ms(Math.max(...verify_times))}; goal: under 10 ms)`,
    );
    console.log(`  read + verify             ${ms(assembly + median(verify_times))}`);
    console.log(
      `  quote: ${quote.supplier}, ${quote.quantity} ${quote.quantity_unit} × ${quote.unit_price} ${quote.currency}, total ${quote.total_price}, warnings ${JSON.stringify(quote.warnings)}`,
    );
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
} finally {
  await server.close();
}
