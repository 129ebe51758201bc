// Benchmark of the history page in the real window with 1,000 saved comparisons.
//
// Run (after building the program; TENDRIX_PROGRAM may point at another build):
//   node bench/history.mjs            # 1,000 comparisons
//   node bench/history.mjs 2000       # another count
//
// It saves the comparisons through `save_comparison`, restarts the interface so the
// shell loads them, and prints:
//   - the time of `list_comparisons` and from its answer to the rendered, painted list
//     when the history page is opened;
//   - the time per search keystroke (from the input event to the next painted frame)
//     while typing a query and while deleting it back to blank, which shows every
//     comparison and the price history again.

import { loadavg, cpus } from 'node:os';
import { By, until } from 'selenium-webdriver';
import { launchTendrix } from '../tests/e2e/harness/index.mjs';

const count = Number(process.argv[2] ?? 1000);
const SUPPLIERS = ['North Metal s.r.o.', 'Železárny Třinec a.s.', 'Drahtwerk Süd GmbH', 'Acciaierie Rossi S.p.A.', 'Hierros del Norte S.L.', 'Oceľ Košice s.r.o.', 'Beta GmbH', 'Alpha s.r.o.'];
const PRODUCTS = ['Steel brackets, galvanised', 'Spring wire DH 2.0 mm', 'Oak boards 27 x 150 mm', 'Hex bolts M12 x 80', 'Copper busbar 30 x 5'];

function quote(index, position) {
  const supplier = SUPPLIERS[(index + position * 3) % SUPPLIERS.length];
  const unitPrice = 2 + ((index * 7 + position * 13) % 40) / 10;
  return {
    supplier,
    quote_number: `Q-${index}-${position}`,
    currency: 'EUR',
    item: PRODUCTS[index % PRODUCTS.length],
    quantity: 500,
    unit_price: unitPrice,
    total_price: unitPrice * 500,
    shipping: 40,
    other_costs: 0,
    minimum_order_quantity: 100,
    lead_time: '10 working days after order confirmation',
    payment_terms: 'Net 30',
    validity: '2099-12-31',
    filename: `quote-${index}-${position}.pdf`,
    source: `${supplier}\nQuotation ${index}\nUnit price: EUR ${unitPrice}`,
    evidence: {},
    warnings: [],
    calculated_subtotal: unitPrice * 500,
    quantity_unit: 'pcs',
    technical_details: null,
  };
}

function comparison(index) {
  const quotes = [0, 1, 2].map((position) => quote(index, position));
  const costs = quotes.map((entry) => entry.unit_price * 500 + 40);
  const cheapest = costs.indexOf(Math.min(...costs));
  const hex = index.toString(16).padStart(12, '0');
  return {
    id: `00000000-0000-4000-8000-${hex}`,
    title: `${PRODUCTS[index % PRODUCTS.length].split(',')[0]} ${2020 + (index % 6)} lot ${index}`,
    quotes,
    options: { quantity: 500, unit: 'pcs', currency: 'EUR', rates: {}, rateSource: 'manual', reference: 0, fees: {}, confirmed: [], rateTimestamp: '2026-12-01T08:00:00.000Z' },
    decisionSummary: index % 4 === 0 ? 'Chosen for the shorter delivery.' : undefined,
    analysis: {
      offers: costs.map((cost) => ({ comparisonCost: cost, landed: cost })),
      eligible: [cheapest],
      recommended: index % 3 === 0 ? null : cheapest,
      best: [cheapest],
      fastest: [],
      lowestMoq: [],
      status: 'comparable',
    },
  };
}

const saveAll = `
  const [documents, done] = arguments;
  (async () => {
    for (const data of documents) await window.tendrix.invoke('save_comparison', { data });
  })().then(() => done(null), (error) => done(String(error)));`;

// Opens the history page from the dashboard and times list_comparisons, then the render.
const openHistory = `
  const done = arguments[0];
  const paint = () => new Promise((next) => requestAnimationFrame(() => setTimeout(next, 0)));
  (async () => {
    const started = performance.now();
    const list = await window.tendrix.invoke('list_comparisons', {});
    const listed = performance.now();
    const button = [...document.querySelectorAll('.dashboard button')].find((item) => item.textContent.trim() === 'History');
    button.click();
    while (document.querySelectorAll('.history-entry').length < list.length) await new Promise((next) => setTimeout(next, 1));
    const committed = performance.now();
    await paint();
    const rendered = performance.now();
    return { comparisons: list.length, listMs: listed - started, commitMs: committed - listed, renderMs: rendered - listed, entries: document.querySelectorAll('.history-entry').length };
  })().then(done, (error) => done({ error: String(error) }));`;

// Types each query in turn into the header's search field, one character per step.
const typeQueries = `
  const [queries, done] = arguments;
  const field = document.querySelector('.shell-search');
  const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
  const paint = () => new Promise((next) => requestAnimationFrame(() => setTimeout(next, 0)));
  (async () => {
    const steps = [];
    for (const query of queries) {
      const started = performance.now();
      setValue.call(field, query);
      field.dispatchEvent(new Event('input', { bubbles: true }));
      // React renders a typed character at once, inside the event.
      const rendered = performance.now();
      document.body.offsetHeight;
      const laidOut = performance.now();
      await paint();
      steps.push({ query, ms: performance.now() - started, scriptMs: rendered - started, layoutMs: laidOut - rendered, entries: document.querySelectorAll('li.history-entry:not([hidden])').length });
    }
    return steps;
  })().then(done, (error) => done({ error: String(error) }));`;

function summary(steps, member = 'ms') {
  const times = steps.map((step) => step[member]).sort((a, b) => a - b);
  const mean = times.reduce((sum, value) => sum + value, 0) / times.length;
  const p95 = times[Math.min(times.length - 1, Math.floor(times.length * 0.95))];
  const median = times[Math.floor(times.length / 2)];
  return `median ${median.toFixed(1)} ms, mean ${mean.toFixed(1)} ms, p95 ${p95.toFixed(1)} ms, max ${times[times.length - 1].toFixed(1)} ms over ${times.length} keystrokes`;
}

// The figures depend on what else the machine runs: say so with them.
const load = () => `load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`;

const app = await launchTendrix();
try {
  const { driver } = app;
  await driver.manage().setTimeouts({ script: 600_000 });
  await app.invoke('create_account', { name: 'Bench Buyer', username: 'bench', password: 'correct horse battery' });
  await app.invoke('finish_onboarding');

  const savingStarted = performance.now();
  for (let first = 0; first < count; first += 100) {
    const batch = Array.from({ length: Math.min(100, count - first) }, (_, offset) => comparison(first + offset));
    const failure = await driver.executeAsyncScript(saveAll, batch);
    if (failure) throw new Error(`save_comparison: ${failure}`);
  }
  console.log(`saved ${count} comparisons through save_comparison in ${((performance.now() - savingStarted) / 1000).toFixed(1)} s`);

  await driver.navigate().refresh();
  await driver.wait(until.elementLocated(By.css('.dashboard')), 30_000);
  await driver.sleep(1_500);

  const opened = await driver.executeAsyncScript(openHistory);
  if (opened.error) throw new Error(opened.error);
  console.log(`list_comparisons: ${opened.listMs.toFixed(1)} ms for ${opened.comparisons} comparisons`);
  console.log(`answer to rendered list: ${opened.renderMs.toFixed(1)} ms (${opened.entries} entries; in the page after ${opened.commitMs.toFixed(1)} ms, then painted)`);
  console.log(`list_comparisons to rendered list: ${(opened.listMs + opened.renderMs).toFixed(1)} ms (goal under 1000 ms)`);

  await driver.findElement(By.css('.shell-header button[aria-label="Search history"]')).click();
  await driver.wait(until.elementLocated(By.css('.shell-search')), 5_000);
  const query = 'north metal 2024 lot';
  const typing = Array.from({ length: query.length }, (_, index) => query.slice(0, index + 1));
  const deleting = typing.slice(0, -1).reverse().concat(['']);
  const typed = await driver.executeAsyncScript(typeQueries, typing);
  if (typed.error) throw new Error(typed.error);
  const deleted = await driver.executeAsyncScript(typeQueries, deleting);
  if (deleted.error) throw new Error(deleted.error);
  console.log(`search keystroke while typing "${query}": ${summary(typed)} (goal under 50 ms)`);
  console.log(`  of which filtering and rendering: ${summary(typed, 'scriptMs')}; style and layout: ${summary(typed, 'layoutMs')}`);
  console.log(`search keystroke while deleting back to blank: ${summary(deleted)} (goal under 50 ms)`);
  console.log(`  of which filtering and rendering: ${summary(deleted, 'scriptMs')}; style and layout: ${summary(deleted, 'layoutMs')}`);
  const idle = await driver.executeAsyncScript(typeQueries, Array(5).fill(''));
  console.log(`for reference, a frame without any change: ${summary(idle)}`);
  console.log(`machine: ${load()}`);
  console.log(`entries after typing: ${typed[typed.length - 1].entries}; after deleting: ${deleted[deleted.length - 1].entries}`);
} finally {
  await app.stop();
}
