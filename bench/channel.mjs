// The command channel under load, in the real window: how long a call of
// 200,000 members takes to be refused while a small call waits beside it, how
// long fifty overlapping answers of more than 100 KB take to arrive, and how long
// a page image whose header says 30,000 × 30,000 takes to be refused.
//
//   node bench/channel.mjs [--runs 5]
//
// Needs build/tendrix (as the end-to-end tests). Figures only: nothing here
// passes or fails; the goal is an answer within 100 ms for the refusals and for
// the small call.

import { parseArgs } from 'node:util';
import { deflateSync } from 'node:zlib';
import { existsSync } from 'node:fs';

import { launchTendrix, programPath } from '../tests/e2e/harness/index.mjs';

const { values } = parseArgs({ options: { runs: { type: 'string', default: '5' } } });
const runs = Number(values.runs);

if (!existsSync(programPath())) {
  console.error(`missing ${programPath()}: build first`);
  process.exit(1);
}

// A grey PNG whose header claims the given size; its one compressed row is all
// the refusal should ever look at.
function claimedPng(width, height) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const check = Buffer.alloc(4);
    check.writeUInt32BE(crc(body));
    return Buffer.concat([length, body, check]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bits per sample
  header[9] = 0; // grey
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.alloc(width + 1))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const median = (numbers) => [...numbers].sort((a, b) => a - b)[Math.floor(numbers.length / 2)];
const slowest = (numbers) => Math.max(...numbers);
const figure = (label, numbers) =>
  console.log(`${label.padEnd(58)} median ${median(numbers).toFixed(1)} ms, slowest ${slowest(numbers).toFixed(1)} ms`);

const app = await launchTendrix();
try {
  await app.invoke('create_account', { name: 'Bench', username: 'bench', password: 'correct horse battery' });

  const wide = { refused: [], answered: [] };
  for (let run = 0; run < runs; run += 1) {
    const [refusedIn, answeredIn] = await app.driver.executeAsyncScript(
      `const done = arguments[0];
       const post = (message) => window.webkit.messageHandlers.tendrix.postMessage(message).catch(() => null);
       const members = Array.from({ length: 200000 }, (_, index) => '"' + index + '":' + index).join(',');
       const call = '{"command":"save_comparison","args":{"data":{"corrections":{' + members + '}}}}';
       const timed = async (message) => {
         const start = performance.now();
         await post(message);
         return performance.now() - start;
       };
       Promise.all([timed(call), timed(JSON.stringify({ command: 'desktop_state', args: {} }))]).then(done);`,
    );
    wide.refused.push(refusedIn);
    wide.answered.push(answeredIn);
  }
  figure('a call of 200,000 members refused', wide.refused);
  figure('desktop_state answered meanwhile', wide.answered);

  const heavy = {
    id: '3c9e1d27-5a4b-4f60-8e21-7b0c9d8e6f51',
    title: 'Heavy document',
    quotes: [
      {
        supplier: 'Zeta s.r.o.',
        filename: 'zeta.pdf',
        warnings: [],
        source: 'Zeta s.r.o. Unit price EUR 2.40\n'.repeat(3300),
      },
    ],
    options: { currency: 'EUR', rates: {} },
  };
  const overlapping = [];
  for (let run = 0; run < runs; run += 1) {
    overlapping.push(
      await app.driver.executeAsyncScript(
        `const [text, id, done] = arguments;
         window.tendrix.invoke('save_comparison', { data: JSON.parse(text) }).then(async () => {
           const start = performance.now();
           await Promise.allSettled(Array.from({ length: 50 }, () => window.tendrix.invoke('load_comparison', { id })));
           done(performance.now() - start);
         });`,
        JSON.stringify(heavy),
        heavy.id,
      ),
    );
  }
  figure('fifty overlapping answers of more than 100 KB, all arrived', overlapping);

  const image = claimedPng(30000, 30000).toString('base64');
  const images = [];
  let refusal;
  for (let run = 0; run < runs; run += 1) {
    const [time, answer] = await app.driver.executeAsyncScript(
      `const [image, done] = arguments;
       const start = performance.now();
       window.tendrix.invoke('recognise_page', { image, languages: ['eng'] })
         .then(() => 'read', (error) => (error instanceof Error ? error.message : String(error)))
         .then((answer) => done([performance.now() - start, answer]));`,
      image,
    );
    images.push(time);
    refusal = answer;
  }
  figure(`a 30,000 × 30,000 page image refused (${refusal})`, images);
} finally {
  await app.stop();
}
