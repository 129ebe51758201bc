// The real llama-server (llama.cpp release b9694) with a tiny model of random weights,
// both read from ../shared/engine at run time and copied into a temporary program
// folder, never into the repository. The model is chosen through "engine.model". The
// server must start with the exact command line, become ready, refuse a request
// without its key, end an extraction in one of the engine's own errors (the tiny model
// cannot answer sensibly), leave the import to the reader without a model, and be gone
// once the window has closed.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchTendrix, programPath } from './harness/index.mjs';
import {
  endsWithin,
  importTwoQuotes,
  missingSharedEngine,
  openSettings,
  processesOf,
  readerRows,
  readingState,
  realServer,
  sharedEngineFolder,
  showReadingSection,
  tinyModel,
} from './harness/reading.mjs';
import { command, compare, screenshot, signIn, waitForResult } from './harness/workspace.mjs';

const missing = [...[programPath()].filter((path) => !existsSync(path)), ...missingSharedEngine()];
const skip = missing.length
  ? `skipped: the real model server is not there (${missing.join(', ')}; looked in ${sharedEngineFolder})`
  : false;
if (skip) console.log(`# real-engine tests ${skip}`);

// What the engine answers when the model's answer cannot be used.
const ENGINE_ERRORS = ['error.engineResponse', 'error.engineIncomplete'];

const sample = [
  'QUOTATION',
  'Supplier: Alpha s.r.o.',
  'Quote number: A-1',
  'Unit price: EUR 2.00 / pcs',
  'Total / landed offer: EUR 1,050.00',
].join('\n');

describe('the real llama-server with a tiny model', { skip, timeout: 600_000 }, () => {
  let app;
  let driver;
  let scratch;
  let runtime;
  let model;
  let server;

  before(async () => {
    scratch = mkdtempSync(join(tmpdir(), 'tendrix-real-engine-'));
    runtime = join(scratch, 'resources', 'runtime');
    mkdirSync(runtime, { recursive: true });
    copyFileSync(realServer, join(runtime, 'llama-server'));
    mkdirSync(join(scratch, 'models'));
    model = join(scratch, 'models', 'tiny-random-llama.gguf');
    copyFileSync(tinyModel, model);
    app = await launchTendrix({ resourceFolder: join(scratch, 'resources') });
    driver = app.driver;
    await signIn(driver);
    await command(driver, 'set_preference', { key: 'engine.model', value: model });
  });

  after(async () => {
    await app?.stop();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  test('the settings section shows the installed server and the chosen model as ready', async () => {
    await openSettings(driver);
    const shown = await readingState(driver);
    assert.equal(
      shown.server,
      `${join(app.workFolder, 'program', 'resources', 'runtime', 'llama-server')}\nInstalled with Tendrix`,
    );
    assert.equal(shown.model, `tiny-random-llama.gguf · 1.8 MB\n${model}\nChosen by you`);
    assert.equal(shown.state, 'Ready: quotes are read by the local model.');
    await showReadingSection(driver);
    await screenshot(app, 'reading-real-server-ready');
  });

  test('an extraction starts the server with the exact command line and ends in an engine error', async () => {
    const outcome = await driver.executeAsyncScript(
      `const [text, done] = arguments;
       window.tendrix.invoke('extract_quote', { text }).then((value) => done({ value }), (error) => done({ error: String(error) }));`,
      sample,
    );
    assert.ok(ENGINE_ERRORS.includes(outcome.error), `extraction ended with ${JSON.stringify(outcome)}`);

    const running = processesOf(join(runtime, 'llama-server'));
    assert.equal(running.length, 1, 'one server');
    server = running[0];
    const [program, ...args] = server.argv;
    assert.equal(program, join(app.workFolder, 'program', 'resources', 'runtime', 'llama-server'));
    assert.equal(args.length, 15);
    assert.deepEqual(
      [args[0], args[1], args[2], args[4], ...args.slice(6)],
      [
        '--host',
        '127.0.0.1',
        '--port',
        '--api-key',
        '--no-webui',
        '--ctx-size',
        '8192',
        '--parallel',
        '1',
        '--gpu-layers',
        '0',
        '--model',
        model,
      ],
    );
    assert.match(args[3], /^[1-9]\d{0,4}$/);
    assert.match(args[5], /^[0-9a-f]{64}$/);
    assert.equal(server.cwd, runtime);
    server.port = Number(args[3]);
    server.key = args[5];
  });

  test('the server is ready and refuses a request without its key', async () => {
    const base = `http://127.0.0.1:${server.port}`;
    const health = await fetch(`${base}/health`);
    assert.equal(health.status, 200);
    assert.deepEqual(await health.json(), { status: 'ok' });

    const body = JSON.stringify({ max_tokens: 8, messages: [{ content: 'hello', role: 'user' }] });
    for (const authorization of [undefined, 'Bearer wrong-key', `Bearer ${server.key.toUpperCase()}`]) {
      const headers = {
        'Content-Type': 'application/json',
        ...(authorization ? { Authorization: authorization } : {}),
      };
      const refused = await fetch(`${base}/v1/chat/completions`, { method: 'POST', headers, body });
      assert.equal(refused.status, 401, String(authorization));
      assert.equal((await refused.json()).error.type, 'authentication_error');
    }
  });

  test('an import falls back to the reader without a model for every file', async () => {
    await importTwoQuotes(driver, ['alpha', 'beta']);
    await compare(driver);
    await waitForResult(driver);
    const rows = await readerRows(driver);
    assert.deepEqual(
      rows.map(([name, reader]) => [name, reader]),
      [
        ['alpha.pdf', 'Read from the document text without a model'],
        ['beta.pdf', 'Read from the document text without a model'],
      ],
    );
    for (const [, , failure] of rows) {
      assert.ok(
        [
          'The processing result could not be read. Please retry.',
          'Processing was incomplete. Try a shorter quote.',
        ].includes(failure),
        failure,
      );
    }
    // The same server served both files.
    assert.deepEqual(
      processesOf(join(runtime, 'llama-server')).map((found) => found.pid),
      [server.pid],
    );
    await screenshot(app, 'reading-real-server-fallback');
  });

  test('closing the window leaves no server process', async () => {
    await app.close();
    assert.ok(await endsWithin(server.pid, 10_000), `server ${server.pid} still runs`);
    assert.deepEqual(processesOf(join(runtime, 'llama-server')), []);
  });
});
