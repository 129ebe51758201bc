// The command channel in the real window: a document crosses from the page to
// the store and back with its members in the order the page wrote them, and
// a failure's cause reaches the diagnostic log, not the page.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix) and sqlite3.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { launchTendrix, programPath } from './harness/index.mjs';

const skip = existsSync(programPath()) ? false : `missing ${programPath()}`;

// Members deliberately out of alphabetical order at every level, so that a
// channel that sorts, hashes or shuffles them is caught.
const documentText = JSON.stringify({
  title: 'Order kept',
  id: '5b0e3c1a-7f41-4c55-9d2e-0a6f2f1b9c33',
  quotes: [
    {
      warnings: [],
      unit_price: 2.4,
      supplier: 'Zeta s.r.o.',
      quantity_unit: 'pcs',
      quantity: 500,
      item: 'Oak boards',
      currency: 'EUR',
      evidence: { unit_price: 'EUR 2.40', supplier: 'Zeta s.r.o.' },
      source: 'Zeta s.r.o.\nUnit price: EUR 2.40',
      filename: 'zeta.pdf',
      technical_details: null,
    },
  ],
  options: {
    unit: 'pcs',
    quantity: 500,
    currency: 'EUR',
    rates: { USD: 1.1, CZK: 25 },
    reference: 0,
    fees: {},
    confirmed: [],
  },
  decisionSummary: 'Zeta first',
  analysis: { status: 'incomplete', offers: [{ landed: null, comparisonCost: null }], eligible: [] },
});

describe('the command channel', { skip, timeout: 120000 }, () => {
  let app;

  before(async () => {
    app = await launchTendrix();
    await app.invoke('create_account', { name: 'Jana Nováková', username: 'jana', password: 'correct horse battery' });
  });

  after(async () => {
    await app?.stop();
  });

  test('a document saved from the page is stored and listed as the identical text', async () => {
    // Both steps run in the page, through the same invoke the screens use.
    const listedText = await app.driver.executeAsyncScript(
      `const [text, done] = arguments;
       window.tendrix
         .invoke('save_comparison', { data: JSON.parse(text) })
         .then(() => window.tendrix.invoke('list_comparisons'))
         .then((list) => {
           const { updatedAt, ...document } = list[0];
           done(typeof updatedAt === 'number' ? JSON.stringify(document) : 'updatedAt is missing');
         }, (error) => done('failed: ' + error));`,
      documentText,
    );
    assert.equal(listedText, documentText);

    const stored = execFileSync('sqlite3', [join(app.dataFolder, 'tendrix.sqlite3'), 'SELECT data FROM comparisons'], {
      encoding: 'utf8',
    });
    assert.equal(stored.trimEnd(), documentText);
  });

  test('a long answer, fetched by the page apart from the reply, comes back whole and in order', async () => {
    // Some 300 KB of document text in several scripts: well past the length from which
    // the shell hands answers over through the interface scheme.
    const longDocument = JSON.parse(documentText);
    longDocument.id = '7d1f9a42-3c55-4e0b-8f6a-1b2c3d4e5f60';
    longDocument.title = 'Long document';
    longDocument.quotes[0].source = 'Dodací lhůta 14 dní · Größe 2 mm · ½ € · 価格 ✓\n'.repeat(6000);
    const longText = JSON.stringify(longDocument);
    const loadedText = await app.driver.executeAsyncScript(
      `const [text, id, done] = arguments;
       window.tendrix
         .invoke('save_comparison', { data: JSON.parse(text) })
         .then(() => window.tendrix.invoke('load_comparison', { id }))
         .then((loaded) => {
           const { updatedAt, ...document } = loaded;
           done(JSON.stringify(document));
         }, (error) => done('failed: ' + error));`,
      longText,
      longDocument.id,
    );
    assert.equal(loadedText.length, longText.length);
    assert.equal(loadedText, longText);
    // Fetched once, the answer is gone from the shell.
    const again = await app.driver.executeAsyncScript(
      `const [id, done] = arguments;
       window.webkit.messageHandlers.tendrix
         .postMessage(JSON.stringify({ command: 'load_comparison', args: { id } }))
         .then(async (reply) => {
           const first = await fetch(reply.answer);
           const second = await fetch(reply.answer);
           done([typeof reply, first.status, second.status]);
         }, (error) => done(['failed: ' + error]));`,
      longDocument.id,
    );
    assert.deepEqual(again, ['object', 200, 404]);
  });

  test('fifty long answers in flight at once all reach their calls, whole', async () => {
    const heavy = JSON.parse(documentText);
    heavy.id = '3c9e1d27-5a4b-4f60-8e21-7b0c9d8e6f51';
    heavy.title = 'Heavy document';
    heavy.quotes[0].source = 'Zeta s.r.o. Unit price EUR 2.40\n'.repeat(3300);
    const heavyText = JSON.stringify(heavy);
    assert.ok(heavyText.length > 100 * 1024);
    const outcomes = await app.driver.executeAsyncScript(
      `const [text, id, done] = arguments;
       window.tendrix
         .invoke('save_comparison', { data: JSON.parse(text) })
         .then(() => Promise.allSettled(
           Array.from({ length: 50 }, () => window.tendrix.invoke('load_comparison', { id }))))
         .then((settled) => done(settled.map((outcome) => outcome.status === 'fulfilled'
           ? outcome.value.quotes[0].source.length : 'failed: ' + outcome.reason)),
           (error) => done(['failed: ' + error]));`,
      heavyText,
      heavy.id,
    );
    assert.deepEqual(outcomes, Array(50).fill(heavy.quotes[0].source.length));
  });

  test('a failed command leaves its cause in tendrix.log, never what was typed', async () => {
    const typed = 'wrong horse battery staple';
    assert.deepEqual(await app.call('login', { username: 'jana', password: typed }), {
      ok: false,
      error: 'error.login',
    });
    const log = join(app.dataFolder, 'tendrix.log');
    const text = readFileSync(log, 'utf8');
    assert.match(text, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ WARNING login: error\.login$/m);
    assert.equal(text.includes(typed), false);
    assert.equal(text.includes(documentText), false);
    assert.equal(statSync(log).mode & 0o777, 0o600);
  });

  test('a call that is not JSON text is refused before any command runs', async () => {
    const refusals = await app.driver.executeAsyncScript(
      `const done = arguments[0];
       const post = (message) => window.webkit.messageHandlers.tendrix.postMessage(message).then(
         (value) => 'answered ' + value, (error) => (error instanceof Error ? error.message : String(error)));
       Promise.all([post({ command: 'desktop_state', args: {} }), post('{"command":'), post('[1]')]).then(done);`,
    );
    for (const refusal of refusals) assert.equal(refusal, 'error.malformedCall');
  });

  test('a call of 200,000 members is refused, and the window answers meanwhile', async (t) => {
    const timings = await app.driver.executeAsyncScript(
      `const done = arguments[0];
       const post = (message) => window.webkit.messageHandlers.tendrix.postMessage(message).then(
         (value) => 'answered', (error) => (error instanceof Error ? error.message : String(error)));
       const members = Array.from({ length: 200000 }, (_, index) => '"' + index + '":' + index).join(',');
       const call = '{"command":"save_comparison","args":{"data":{"corrections":{' + members + '}}}}';
       const timed = async (message) => {
         const start = performance.now();
         const answer = await post(message);
         return [answer, performance.now() - start];
       };
       Promise.all([timed(call), timed(JSON.stringify({ command: 'desktop_state', args: {} }))]).then(done);`,
    );
    const [[refusal, refusedIn], [state, answeredIn]] = timings;
    assert.equal(refusal, 'error.input');
    assert.equal(state, 'answered');
    // Figures only: the speed itself is measured by bench/, not asserted here.
    t.diagnostic(`refused in ${refusedIn.toFixed(1)} ms, the next call answered in ${answeredIn.toFixed(1)} ms`);
  });

  test('a call nested 50,000 levels deep is refused with error.input, and the program answers the next call', async () => {
    const answers = await app.driver.executeAsyncScript(
      `const done = arguments[0];
       const post = (message) => window.webkit.messageHandlers.tendrix.postMessage(message).then(
         (value) => 'answered ' + value, (error) => (error instanceof Error ? error.message : String(error)));
       const levels = (count) => '['.repeat(count) + ']'.repeat(count);
       // Written as text: the page's own JSON.stringify would refuse to nest this deep.
       const call = (count) => '{"command":"desktop_state","args":{"x":' + levels(count) + '}}';
       Promise.all([post(call(50000)), post(call(64)), post(call(63))])
         .then(async (replies) => [...replies, await post(JSON.stringify({ command: 'desktop_state', args: {} }))])
         .then(done);`,
    );
    assert.deepEqual(answers.slice(0, 2), ['error.input', 'error.input']);
    // Within the limit the call is the command's as usual.
    for (const answer of answers.slice(2)) assert.match(answer, /^answered \{"language":"en"/);
  });
});
