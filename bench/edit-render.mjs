// Edit-to-render time in the real window: three quote PDFs are imported with the
// stand-in model server, then the result page's first number field is changed
// again and again and each change is timed until the detailed table shows the new
// value. bench/import.mjs times the same inside jsdom; this is the figure with
// WebKit's layout and painting.
//
//   node bench/edit-render.mjs [--edits 20]
//
// Needs build/tendrix and the stand-in model server (as the end-to-end tests).
// Figures only: nothing here passes or fails.

import { parseArgs } from 'node:util';

import { IMPORT_QUOTES } from '../tests/e2e/harness/quote-pdf.mjs';
import {
  compare,
  dropFiles,
  fileRows,
  missingForImport,
  newComparison,
  openDisclosures,
  quotePdf,
  signIn,
  startApplication,
  waitForResult,
} from '../tests/e2e/harness/workspace.mjs';

const { values } = parseArgs({ options: { edits: { type: 'string', default: '20' } } });
const edits = Number(values.edits);

if (missingForImport.length) {
  console.error(`missing ${missingForImport.join(', ')}: build first`);
  process.exit(1);
}

// Sets the field as typing would and waits for the table's row of that field to show
// the new value; each edit starts from the rendered page of the one before.
const timeEdits = `
  const [count, done] = arguments;
  const field = document.querySelector('.workspace-controls input[type=number]');
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
  const times = [];
  let run = 0;
  const step = () => {
    if (run === count) return done(times);
    const value = String(400 + run);
    const start = performance.now();
    setter.call(field, value);
    field.dispatchEvent(new Event('input', { bubbles: true }));
    const check = () => {
      if (document.querySelector('.workspace-table tbody tr:nth-child(14) th')?.textContent?.includes(value)) {
        times.push(performance.now() - start);
        run += 1;
        setTimeout(step, 20);
      } else requestAnimationFrame(check);
    };
    check();
  };
  step();`;

const files = await Promise.all(
  IMPORT_QUOTES.slice(0, 3).map(async (quote, index) => ({
    name: `quote-${index + 1}.pdf`,
    data: await quotePdf(quote),
  })),
);
const { driver, stop } = await startApplication({ answer: 'quote' });
try {
  await signIn(driver);
  await newComparison(driver);
  await dropFiles(driver, files);
  await fileRows(driver, files.length);
  await compare(driver);
  await waitForResult(driver);
  await openDisclosures(driver);
  const times = await driver.executeAsyncScript(timeEdits, edits);
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(
    `edit to re-rendered result page: median ${median.toFixed(1)} ms, slowest ${times.at(-1).toFixed(1)} ms (${times.length} edits)`,
  );
} finally {
  await stop();
}
