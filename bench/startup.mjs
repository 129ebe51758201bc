// Start-up benchmark of the real program under Xvfb: the time from launch to
// the window's first frame, which shows the native splash with the product
// mark; from launch to the page's first paint (its own splash, which replaces
// the native one); and the idle memory (PSS) of the program and of WebKit's
// processes.
//
//   node bench/startup.mjs [--runs 5] [--idle-seconds 5]
//
// The launch time is the program's own start time (from /proc); the window's
// first frame is when the splash drew it, as the program records it; the first
// paint is the page's first-contentful-paint entry. All on the wall clock.

import { readFileSync } from 'node:fs';
import { setTimeout as delay } from 'node:timers/promises';
import { parseArgs } from 'node:util';

import { launchTendrix } from '../tests/e2e/harness/index.mjs';
import { descendants, command, median, programPid, pssMegabytes } from './process-memory.mjs';

const { values } = parseArgs({
  options: { runs: { type: 'string', default: '5' }, 'idle-seconds': { type: 'string', default: '5' } },
});
const runs = Number(values.runs);
const idleSeconds = Number(values['idle-seconds']);

const clockTicks = 100; // USER_HZ on Linux
// The boot moment on the wall clock, from the time since boot (10 ms steps):
// /proc/stat's btime is rounded to whole seconds, which would shift every
// figure by up to a second.
function bootEpochMs() {
  const samples = [];
  for (let sample = 0; sample < 25; sample += 1) {
    const sinceBoot = Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]) * 1000;
    samples.push(Date.now() - sinceBoot);
  }
  return median(samples);
}

function processStartEpochMs(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return bootEpochMs() + (Number(fields[19]) / clockTicks) * 1000;
}

const frames = [];
const paints = [];
const memory = { program: [], web: [], network: [] };
for (let run = 1; run <= runs; run += 1) {
  const app = await launchTendrix();
  try {
    const pid = programPid(app);
    const launched = processStartEpochMs(pid);
    const paint = await app.driver.wait(
      () =>
        app.driver.executeScript(`
          const entry = performance.getEntriesByName('first-contentful-paint')[0]
            ?? performance.getEntriesByName('first-paint')[0];
          return entry ? performance.timeOrigin + entry.startTime : null;`),
      10000,
      'no paint entry',
    );
    paints.push(paint - launched);
    const startup = await app.driver.executeAsyncScript(
      'const done = arguments[0]; window.webkit.messageHandlers.tendrixStartup.postMessage({}).then(done, () => done(null));',
    );
    frames.push(startup ? startup.splashFrame - launched : NaN);

    await delay(idleSeconds * 1000);
    const helpers = descendants(pid);
    const sum = (name) =>
      helpers
        .filter((helper) => command(helper).startsWith(name))
        .reduce((total, helper) => total + pssMegabytes(helper), 0);
    memory.program.push(pssMegabytes(pid));
    memory.web.push(sum('WebKitWebProces'));
    memory.network.push(sum('WebKitNetworkPr'));
    console.log(
      `run ${run}: window's first frame ${frames.at(-1).toFixed(0)} ms, page's first paint ${(paint - launched).toFixed(0)} ms after launch; PSS program ${memory.program.at(-1).toFixed(1)} MB, ` +
        `web process ${memory.web.at(-1).toFixed(1)} MB, network process ${memory.network.at(-1).toFixed(1)} MB`,
    );
  } finally {
    await app.stop();
  }
}

console.log('');
console.log(
  `launch to the window's first frame (native splash with the mark), median of ${runs}: ${median(frames).toFixed(0)} ms (goal 600 ms, ratio ${(median(frames) / 600).toFixed(2)})`,
);
console.log(
  `launch to the page's first paint (its splash replaces the native one), median of ${runs}: ${median(paints).toFixed(0)} ms (goal 800 ms, ratio ${(median(paints) / 800).toFixed(2)})`,
);
console.log(
  `idle PSS, program:           ${median(memory.program).toFixed(1)} MB (goal 100 MB, ratio ${(median(memory.program) / 100).toFixed(2)})`,
);
console.log(
  `idle PSS, WebKit web process: ${median(memory.web).toFixed(1)} MB (goal 200 MB, ratio ${(median(memory.web) / 200).toFixed(2)})`,
);
console.log(`idle PSS, WebKit network process: ${median(memory.network).toFixed(1)} MB`);
const totals = memory.program.map((program, index) => program + memory.web[index] + memory.network[index]);
console.log(
  `idle PSS, program and WebKit's processes together: ${median(totals).toFixed(1)} MB (goal 300 MB, ratio ${(median(totals) / 300).toFixed(2)})`,
);
console.log(
  '(launch time from /proc at 10 ms resolution, on the wall clock through the time since boot; the program runs with --automation under Xvfb)',
);
