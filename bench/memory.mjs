// Idle memory of the real program under Xvfb: the program and WebKit's processes
// together (PSS), once after start with a signed-in user, and once after an import of
// three quote PDFs (with the stand-in model server) and a visit to every page.
//
//   node bench/memory.mjs [--runs 3] [--idle-seconds 20]
//
// The idle time lets WebKit's memory-pressure handling and the garbage collector act,
// as they would while the purchaser reads.

import { loadavg, cpus } from 'node:os';
import { setTimeout as pause } from 'node:timers/promises';
import { parseArgs } from 'node:util';
import { By, Key, until } from 'selenium-webdriver';
import {
  compare,
  dropFiles,
  newComparison,
  quotePdf,
  signIn,
  startApplication,
  waitForResult,
} from '../tests/e2e/harness/workspace.mjs';
import { median, programMemory, programPid } from './process-memory.mjs';

const { values } = parseArgs({
  options: { runs: { type: 'string', default: '3' }, 'idle-seconds': { type: 'string', default: '20' } },
});
const runs = Number(values.runs);
const idleMs = Number(values['idle-seconds']) * 1000;
const GOAL_MB = 300;

const QUOTES = [
  { supplier: 'North Metal s.r.o.', number: 'NM-1', unitPrice: '12.40', lead: '10 days', total: '6250.00' },
  { supplier: 'Sud Kov a.s.', number: 'SK-7', unitPrice: '13.10', lead: '14 days', total: '6600.00' },
  { supplier: 'Beta GmbH', number: 'B-22', unitPrice: '12.90', lead: '7 days', total: '6500.00' },
];

async function visit(driver, name) {
  await driver.findElement(By.css('button[aria-label="Navigation"]')).click();
  const item = await driver.wait(until.elementLocated(By.css(`.rail-item[aria-label="${name}"]`)), 60_000);
  await driver.wait(until.elementIsEnabled(item), 60_000);
  await pause(400);
  // Pressed from the page: on a busy machine the rail may still be moving in.
  await driver.executeScript('arguments[0].click()', item);
  await driver.actions().sendKeys(Key.ESCAPE).perform();
  await pause(800);
}

const line = (label, memory) =>
  `${label}: program ${memory.program.toFixed(1)} MB + web process ${memory.web.toFixed(1)} MB + network process ${memory.network.toFixed(1)} MB = ${memory.total.toFixed(1)} MB`;

const files = await Promise.all(
  QUOTES.map(async (quote, index) => ({ name: `quote-${index + 1}.pdf`, data: await quotePdf(quote) })),
);
const started = [];
const afterWork = [];
for (let run = 1; run <= runs; run += 1) {
  const { app, driver, stop } = await startApplication();
  try {
    const pid = programPid(app);
    await signIn(driver);
    await pause(idleMs);
    const first = programMemory(pid);
    started.push(first.total);
    console.log(line(`run ${run}, idle after start`, first));

    await newComparison(driver);
    await dropFiles(driver, files);
    await compare(driver);
    await waitForResult(driver);
    for (const page of ['Dashboard', 'History', 'Settings', 'Comparisons', 'Dashboard']) await visit(driver, page);
    await pause(idleMs);
    const second = programMemory(pid);
    afterWork.push(second.total);
    console.log(line(`run ${run}, idle after an import and every page`, second));
  } finally {
    await stop();
  }
}

console.log('');
console.log(
  `idle PSS after start, median of ${runs}: ${median(started).toFixed(1)} MB (goal ${GOAL_MB} MB, ratio ${(median(started) / GOAL_MB).toFixed(2)})`,
);
console.log(
  `idle PSS after an import and every page, median of ${runs}: ${median(afterWork).toFixed(1)} MB (goal ${GOAL_MB} MB, ratio ${(median(afterWork) / GOAL_MB).toFixed(2)})`,
);
console.log(`machine: load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`);
