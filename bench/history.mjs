// Benchmark of the history page in the real window with many saved comparisons of
// typical size (five quotes with their PDF text, some 50 KB each).
//
// Run (after building the program; TENDRIX_PROGRAM may point at another build):
//   node bench/history.mjs            # 1,000 comparisons
//   node bench/history.mjs 10000      # another count
//   HISTORY_LIST_COMMAND=list_comparisons node bench/history.mjs   # a build whose shell lists whole documents
//   HISTORY_STYLE='.shell-content{backdrop-filter:none}' node bench/history.mjs
//                                     # the same with a style sheet added, to find where time goes
//   HISTORY_DATA=/tmp/history-1000 node bench/history.mjs
//                                     # keeps the saved comparisons in that folder; a later run with
//                                     # the same folder measures them without saving them again
//
// It saves the comparisons through `save_comparison`, restarts the program so the
// shell loads them, and prints, each with its goal:
//   - the time of the list command the shell sends, and from a click on History to the
//     painted list;
//   - the time per search keystroke (from its key event to the next painted frame)
//     while typing a query and while deleting it back to blank, which shows every
//     comparison and the price history again. The keys are pressed through WebDriver,
//     as a user's keys arrive: setting the field's value from a script instead replaces
//     its text, which WebKit answers by repainting the whole window, a cost no typing
//     user meets.

import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { loadavg, cpus } from 'node:os';
import { join } from 'node:path';
import { By, Key, until } from 'selenium-webdriver';
import { launchTendrix } from '../tests/e2e/harness/index.mjs';
import { saved_comparison, storedQuote } from '../tests/e2e/harness/interface-fixtures.mjs';
import { animationsFinished } from '../tests/e2e/harness/waits.mjs';
import { programCpu, programMemory, programPid } from './process-memory.mjs';

const count = Number(process.argv[2] ?? 1000);
const listCommand = process.env.HISTORY_LIST_COMMAND ?? 'comparison_summaries';
const addedStyle = process.env.HISTORY_STYLE ?? '';
const openGoalMs = count > 1000 ? 1000 : 400;
// Some 9,000 characters of PDF text per quote: a typical saved comparison of five quotes.
const SOURCE_BYTES = 9000;
const WORDS = [
  'Quotation',
  'Item',
  'Hex',
  'bolt',
  'M8x40',
  'A2',
  'stainless',
  'EUR',
  'pcs',
  'Delivery',
  '14',
  'days',
  'Payment',
  '30',
  'net',
  'Incoterms',
  'DAP',
  'valid',
];

function sourceText(index, position) {
  let text = '';
  let state = index * 31 + position * 7 + 1;
  while (text.length < SOURCE_BYTES) {
    state = (state * 1103515245 + 12345) % 2147483648;
    text += WORDS[state % WORDS.length] + ((state & 0x700) === 0 ? '\n' : ' ');
  }
  return text.slice(0, SOURCE_BYTES);
}
const SUPPLIERS = [
  'North Metal s.r.o.',
  'Železárny Třinec a.s.',
  'Drahtwerk Süd GmbH',
  'Acciaierie Rossi S.p.A.',
  'Hierros del Norte S.L.',
  'Oceľ Košice s.r.o.',
  'Beta GmbH',
  'Alpha s.r.o.',
];
const PRODUCTS = [
  'Steel brackets, galvanised',
  'Spring wire DH 2.0 mm',
  'Oak boards 27 x 150 mm',
  'Hex bolts M12 x 80',
  'Copper busbar 30 x 5',
];

function quote(index, position) {
  const supplier = SUPPLIERS[(index + position * 3) % SUPPLIERS.length];
  const unitPrice = 2 + ((index * 7 + position * 13) % 40) / 10;
  return storedQuote(supplier, unitPrice, {
    quote_number: `Q-${index}-${position}`,
    item: PRODUCTS[index % PRODUCTS.length],
    // Every third comparison leaves a payment term open, as real quotes sometimes do.
    payment_terms: index % 3 === 0 && position === 0 ? null : 'Net 30',
    filename: `quote-${index}-${position}.pdf`,
    source: `${supplier}\nQuotation ${index}\nIncoterm: DAP Brno plant\nUnit price: EUR ${unitPrice}\n${sourceText(index, position)}`,
  });
}

// Saved as the workspace saves them: with the analysis the interface's evaluation gives.
function comparison(index) {
  const hex = index.toString(16).padStart(12, '0');
  return saved_comparison({
    id: `00000000-0000-4000-8000-${hex}`,
    title: `${PRODUCTS[index % PRODUCTS.length].split(',')[0]} ${2020 + (index % 6)} lot ${index}`,
    quotes: [0, 1, 2, 3, 4].map((position) => quote(index, position)),
    decisionSummary: index % 4 === 0 ? 'Chosen for the shorter delivery.' : undefined,
  });
}

const saveAll = `
  const [documents, done] = arguments;
  (async () => {
    for (const data of documents) await window.tendrix.invoke('save_comparison', { data });
  })().then(() => done(null), (error) => done(String(error)));`;

// Times the list command the shell sends, then opens the history page from the
// dashboard and times the click to the painted list.
const openHistory = `
  const [listCommand, done] = arguments;
  const paint = () => new Promise((next) => requestAnimationFrame(() => setTimeout(next, 0)));
  (async () => {
    const started = performance.now();
    const list = await window.tendrix.invoke(listCommand, {});
    const listed = performance.now();
    // The same command again, its answer's text taken apart from its parsing.
    // A long answer is fetched from where the reply names.
    const handler = window.webkit.messageHandlers.tendrix;
    const crossingStarted = performance.now();
    const reply = await handler.postMessage(JSON.stringify({ command: listCommand, args: {} }));
    const text =
      typeof reply === 'string'
        ? reply
        : await new Response((await fetch(reply.answer)).body.pipeThrough(new DecompressionStream('deflate'))).text();
    const crossed = performance.now();
    JSON.parse(text);
    const parsed = performance.now();
    const button = [...document.querySelectorAll('.dashboard button')].find((item) => item.textContent.trim() === 'History');
    const clicked = performance.now();
    button.click();
    while (!document.querySelector('.history-entry .history-title')) await new Promise((next) => setTimeout(next, 1));
    const committed = performance.now();
    // Frames from the click on: the longest gap is how long the page stood still.
    let longestFrame = 0;
    let lastFrame = clicked;
    let watching = true;
    const watch = (now) => { longestFrame = Math.max(longestFrame, now - lastFrame); lastFrame = now; if (watching) requestAnimationFrame(watch); };
    requestAnimationFrame(watch);
    await paint();
    const rendered = performance.now();
    const entries = document.querySelectorAll('.history-entry').length;
    while (!document.querySelector('.history-trend')) await new Promise((next) => setTimeout(next, 5));
    const trendsCommitted = performance.now();
    await paint();
    const trendsShown = performance.now();
    watching = false;
    return { comparisons: list.length, bytes: text.length, listMs: listed - started, crossingMs: crossed - crossingStarted, parseMs: parsed - crossed, commitMs: committed - clicked, renderMs: rendered - clicked, entries, trendsMs: trendsShown - clicked, trendsCommitMs: trendsCommitted - clicked, trendCards: document.querySelectorAll('.history-trend').length, longestFrameMs: longestFrame };
  })().then(done, (error) => done({ error: String(error) }));`;

// Times each keystroke the search field receives, from its key event to the next painted
// frame; React renders a typed character at once, inside the input event.
const watchKeystrokes = `
  const field = document.querySelector('.shell-search');
  const paint = () => new Promise((next) => requestAnimationFrame(() => setTimeout(next, 0)));
  window.keystrokeTimes = [];
  let started = 0;
  field.addEventListener('keydown', () => { started = performance.now(); }, true);
  window.addEventListener('input', () => {
    const rendered = performance.now();
    document.body.offsetHeight;
    const laidOut = performance.now();
    const query = field.value;
    paint().then(() => window.keystrokeTimes.push({ query, ms: performance.now() - started, scriptMs: rendered - started, layoutMs: laidOut - rendered, entries: document.querySelectorAll('li.history-entry:not([hidden])').length, first: document.querySelector('li.history-entry:not([hidden]) .history-title')?.textContent ?? null }));
  });`;

// Waits until the keystroke numbered `count` has been timed, and answers its time.
const keystrokeTime = `
  const [count, done] = arguments;
  const look = () => (window.keystrokeTimes.length >= count ? done(window.keystrokeTimes[count - 1]) : requestAnimationFrame(look));
  look();`;

/** Presses each key in turn, after `already` keystrokes timed before, and returns their times. */
async function pressKeys(driver, field, keys, already) {
  const steps = [];
  for (const key of keys) {
    await field.sendKeys(key);
    steps.push(await driver.executeAsyncScript(keystrokeTime, already + steps.length + 1));
  }
  return steps;
}

// Frames with nothing changed, for reference.
const idleFrames = `
  const [count, done] = arguments;
  const paint = () => new Promise((next) => requestAnimationFrame(() => setTimeout(next, 0)));
  (async () => {
    const steps = [];
    for (let frame = 0; frame < count; frame += 1) {
      const started = performance.now();
      await paint();
      steps.push({ ms: performance.now() - started });
    }
    return steps;
  })().then(done, (error) => done({ error: String(error) }));`;

function percentiles(steps, member = 'ms') {
  const times = steps.map((step) => step[member]).sort((a, b) => a - b);
  return {
    median: times[Math.floor(times.length / 2)],
    p95: times[Math.min(times.length - 1, Math.floor(times.length * 0.95))],
    max: times[times.length - 1],
    count: times.length,
  };
}

function summary(steps, member = 'ms') {
  const { median, p95, max, count } = percentiles(steps, member);
  return `median ${median.toFixed(1)} ms, p95 ${p95.toFixed(1)} ms, max ${max.toFixed(1)} ms over ${count} keystrokes`;
}

// Saving ten thousand documents through the window takes an hour on a busy machine:
// beyond the first thousand, the saved rows are copied in the file under new ids and
// older times, with their list summaries, as a year of saves would have left them.
function copySavedComparisons(folder, copies) {
  const database = join(folder, 'tendrix.sqlite3');
  const hasSummaries =
    execFileSync(
      'sqlite3',
      [database, "SELECT COUNT(*) FROM sqlite_master WHERE name='corrected_comparison_summaries'"],
      {
        encoding: 'utf8',
      },
    ).trim() === '1';
  const numbers = `WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM k WHERE n<${copies}) SELECT n FROM k`;
  const statements = [
    'PRAGMA busy_timeout=60000',
    'BEGIN',
    `INSERT INTO comparisons SELECT id||'-'||n,user_id,title||' copy '||n,created_at-n*86400,updated_at-n*86400,base_currency,requested_quantity,selected_offer_id,decision_summary,warnings,data FROM comparisons,(${numbers})`,
    ...(hasSummaries
      ? [
          `INSERT INTO corrected_comparison_summaries SELECT comparison_id||'-'||n,updated_at-n*86400,summary FROM corrected_comparison_summaries,(${numbers})`,
        ]
      : []),
    'COMMIT',
  ];
  execFileSync('sqlite3', [database, statements.join(';')], { stdio: 'inherit' });
  const total = execFileSync('sqlite3', [database, 'SELECT COUNT(*) FROM comparisons'], { encoding: 'utf8' }).trim();
  console.log(`copied the saved comparisons ${copies} times in the file: ${total} comparisons`);
}

// The figures depend on what else the machine runs: say so with them.
const load = () => `load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores`;

async function saveComparisons(app) {
  const { driver } = app;
  await app.invoke('create_account', { name: 'Bench Buyer', username: 'bench', password: 'correct horse battery' });
  await app.invoke('finish_onboarding');
  const savingStarted = performance.now();
  const saved = Math.min(count, 1000);
  for (let first = 0; first < saved; first += 100) {
    const batch = Array.from({ length: Math.min(100, saved - first) }, (_, offset) => comparison(first + offset));
    const failure = await driver.executeAsyncScript(saveAll, batch);
    if (failure) throw new Error(`save_comparison: ${failure}`);
  }
  console.log(
    `saved ${saved} comparisons through save_comparison in ${((performance.now() - savingStarted) / 1000).toFixed(1)} s`,
  );
  if (count > saved) copySavedComparisons(app.dataFolder, Math.ceil(count / saved) - 1);
}

function savedCount(folder) {
  const database = join(folder, 'tendrix.sqlite3');
  if (!existsSync(database)) return 0;
  return Number(execFileSync('sqlite3', [database, 'SELECT COUNT(*) FROM comparisons'], { encoding: 'utf8' }));
}

const keptData = process.env.HISTORY_DATA;
if (keptData) mkdirSync(keptData, { recursive: true });
const app = await launchTendrix({ dataHome: keptData });
try {
  await app.driver.manage().setTimeouts({ script: 600_000 });
  if (savedCount(app.dataFolder) > 0)
    console.log(`measuring the ${savedCount(app.dataFolder)} comparisons kept in ${keptData}`);
  else await saveComparisons(app);

  // A purchaser opens the history of a program started on a year of saved comparisons,
  // not in the process that has just saved a thousand documents.
  await app.restart();
  const { driver: restarted } = app;
  await restarted.manage().setTimeouts({ script: 600_000 });
  await restarted.wait(until.elementLocated(By.css('.dashboard')), 30_000);
  await animationsFinished(restarted);
  if (addedStyle !== '') {
    await restarted.executeScript(
      "const style = document.createElement('style'); style.textContent = arguments[0]; document.head.append(style);",
      addedStyle,
    );
    console.log(`added style: ${addedStyle}`);
  }

  const started = programMemory(programPid(app));
  console.log(
    `memory after start: program ${started.program.toFixed(1)} MB, web process ${started.web.toFixed(1)} MB, network process ${started.network.toFixed(1)} MB`,
  );
  const opened = await restarted.executeAsyncScript(openHistory, listCommand);
  if (opened.error) throw new Error(opened.error);
  console.log(
    `${listCommand}: ${opened.listMs.toFixed(1)} ms for ${opened.comparisons} comparisons (${(opened.bytes / 1e6).toFixed(1)} MB of JSON)`,
  );
  console.log(
    `  again: command and answer's crossing ${opened.crossingMs.toFixed(1)} ms, parsing its JSON ${opened.parseMs.toFixed(1)} ms`,
  );
  console.log(
    `click on History to painted list: ${opened.renderMs.toFixed(1)} ms (${opened.entries} entries in the page; committed after ${opened.commitMs.toFixed(1)} ms)`,
  );
  console.log(
    `click on History to painted price history: ${opened.trendsMs.toFixed(1)} ms (${opened.trendCards} cards; committed after ${opened.trendsCommitMs.toFixed(1)} ms); longest frame meanwhile ${opened.longestFrameMs.toFixed(1)} ms`,
  );
  const openMs = opened.listMs + opened.renderMs;
  console.log(
    `history open, list command + painted list: ${openMs.toFixed(1)} ms (goal ${openGoalMs} ms, ratio ${(openMs / openGoalMs).toFixed(2)})`,
  );

  await restarted.findElement(By.css('.shell-header button[aria-label="Search history"]')).click();
  const field = await restarted.wait(until.elementLocated(By.css('.shell-search')), 5_000);
  const query = 'north metal 2024 lot';
  await restarted.executeScript(watchKeystrokes);
  // Processor time is what a keystroke costs whatever else the machine runs.
  const cpuBefore = programCpu(programPid(app), app.screen.xvfb.pid);
  const typed = await pressKeys(restarted, field, [...query], 0);
  const deleted = await pressKeys(restarted, field, Array(query.length).fill(Key.BACK_SPACE), typed.length);
  const cpuAfter = programCpu(programPid(app), app.screen.xvfb.pid);
  const all = percentiles([...typed, ...deleted]);
  console.log(`search keystroke while typing "${query}": ${summary(typed)}`);
  console.log(
    `  of which filtering and rendering: ${summary(typed, 'scriptMs')}; style and layout: ${summary(typed, 'layoutMs')}`,
  );
  const slowest = [...typed, ...deleted].sort((a, b) => b.ms - a.ms).slice(0, 3);
  console.log(
    `  slowest: ${slowest.map((step) => `"${step.query}" ${step.ms.toFixed(0)} ms (script ${step.scriptMs.toFixed(0)} ms)`).join(', ')}`,
  );
  console.log(`search keystroke while deleting back to blank: ${summary(deleted)}`);
  console.log(
    `  of which filtering and rendering: ${summary(deleted, 'scriptMs')}; style and layout: ${summary(deleted, 'layoutMs')}`,
  );
  console.log(
    `search keystroke, all ${all.count}: median ${all.median.toFixed(1)} ms (goal 50 ms, ratio ${(all.median / 50).toFixed(2)}), p95 ${all.p95.toFixed(1)} ms (goal 100 ms, ratio ${(all.p95 / 100).toFixed(2)})`,
  );
  const keystrokes = typed.length + deleted.length;
  const perKeystroke = (member) => (cpuAfter[member] - cpuBefore[member]) / keystrokes;
  console.log(
    `  processor time per keystroke (with WebDriver's own work): web process ${perKeystroke('web').toFixed(1)} ms, program ${perKeystroke('program').toFixed(1)} ms, X server ${perKeystroke('xServer').toFixed(1)} ms`,
  );
  const idle = await restarted.executeAsyncScript(idleFrames, 5);
  console.log(`for reference, a frame without any change: ${summary(idle)}`);
  console.log(`machine: ${load()}`);
  const memory = programMemory(programPid(app));
  console.log(
    `memory after typing: program ${memory.program.toFixed(1)} MB, web process ${memory.web.toFixed(1)} MB, network process ${memory.network.toFixed(1)} MB`,
  );
  console.log(
    `after typing: ${typed[typed.length - 1].entries} entries in the page, first "${typed[typed.length - 1].first}"; after deleting: ${deleted[deleted.length - 1].entries}`,
  );
} finally {
  await app.stop();
}
