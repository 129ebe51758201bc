// The real llama-server (llama.cpp release b9694) with tiny models of random weights,
// read from ../shared/engine at run time and copied into a temporary program folder,
// never into the repository. The model is chosen through "engine.model".
//
// With the model that has a chat template, the server must start with the exact command
// line, accept the application's request with its schema (HTTP 200), answer with thirteen
// strings or nulls (or run to the token limit, "error.engineIncomplete"), and an import
// must complete through verification and the reader; with the model without a template
// the server refuses every schema and the extraction ends in the engine's own error key.
// No server may be left once the window has closed.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';

import { launchTendrix, programPath } from './harness/index.mjs';
import {
  endsWithin,
  missingSharedEngine,
  openSettings,
  processesOf,
  readerRows,
  readingState,
  realServer,
  sharedEngineFolder,
  showReadingSection,
  tinyChatModel,
  tinyModel,
} from './harness/reading.mjs';
import { By, until } from 'selenium-webdriver';
import {
  command,
  compare,
  dropFiles,
  fileRows,
  newComparison,
  openDisclosures,
  quotePdf,
  screenshot,
  signIn,
} from './harness/workspace.mjs';

const missing = [...[programPath()].filter((path) => !existsSync(path)), ...missingSharedEngine()];
const skip = missing.length
  ? `skipped: the real model server is not there (${missing.join(', ')}; looked in ${sharedEngineFolder})`
  : false;
if (skip) console.log(`# real-engine tests ${skip}`);

const FIELDS = [
  'currency_code',
  'delivery_lead_time',
  'minimum_order_quantity',
  'ordered_quantity_not_minimum_order',
  'other_costs',
  'payment_terms',
  'price_per_unit',
  'product_description',
  'quote_number',
  'quote_validity',
  'quoted_total_or_order_value',
  'shipping_cost_or_free_or_not_specified',
  'supplier_legal_name',
];

const sample = [
  'QUOTATION',
  'Supplier: Alpha s.r.o.',
  'Quote number: A-1',
  'Unit price: EUR 2.00 / pcs',
  'Total / landed offer: EUR 1,050.00',
].join('\n');

/** A resource folder with the real server beside the program and the model under models/. */
function programFolderWith(scratch, modelFile) {
  const runtime = join(scratch, 'resources', 'runtime');
  mkdirSync(runtime, { recursive: true });
  copyFileSync(realServer, join(runtime, 'llama-server'));
  mkdirSync(join(scratch, 'models'));
  const model = join(scratch, 'models', basename(modelFile));
  copyFileSync(modelFile, model);
  return { resources: join(scratch, 'resources'), runtime, model };
}

async function extractInWindow(driver, text) {
  // The random model may write until its token limit under the schema: longer than a script's usual wait.
  await driver.manage().setTimeouts({ script: 300_000 });
  return driver.executeAsyncScript(
    `const [text, done] = arguments;
     window.tendrix.invoke('extract_quote', { text }).then((value) => done({ value }), (error) => done({ error: String(error) }));`,
    text,
  );
}

/** The server's command line: the exact options, a port and a fresh 64-digit key. */
function checkCommandLine(server, executable, model, runtime) {
  const [program, ...args] = server.argv;
  assert.equal(program, executable);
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
  return { ...server, port: Number(args[3]), key: args[5] };
}

describe('the real llama-server with the tiny model that has a chat template', { skip, timeout: 900_000 }, () => {
  let app;
  let driver;
  let scratch;
  let files;
  let server;

  before(async () => {
    scratch = mkdtempSync(join(tmpdir(), 'tendrix-real-engine-'));
    files = programFolderWith(scratch, tinyChatModel);
    app = await launchTendrix({ resourceFolder: files.resources });
    driver = app.driver;
    await signIn(driver);
    await command(driver, 'set_preference', { key: 'engine.model', value: files.model });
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
    assert.equal(shown.model, `tiny-random-llama-chat.gguf · 1.8 MB\n${files.model}\nChosen by you`);
    assert.equal(shown.state, 'Ready: quotes are read by the local model.');
    await showReadingSection(driver);
    await screenshot(app, 'reading-real-server-ready');
  });

  test('the server accepts the request with its schema and answers thirteen strings or nulls', async (t) => {
    const started = Date.now();
    const outcome = await extractInWindow(driver, sample);
    t.diagnostic(`the extraction took ${((Date.now() - started) / 1000).toFixed(1)} s`);
    const running = processesOf(join(files.runtime, 'llama-server'));
    assert.equal(running.length, 1, 'one server');
    server = checkCommandLine(
      running[0],
      join(app.workFolder, 'program', 'resources', 'runtime', 'llama-server'),
      files.model,
      files.runtime,
    );
    t.diagnostic(`command line: ${server.argv.map((part, index) => (index === 6 ? '<key>' : part)).join(' ')}`);

    // A refused schema would answer 400, which the core reports as error.engineResponse.
    if ('value' in outcome) {
      assert.deepEqual(Object.keys(outcome.value), FIELDS, 'the thirteen members in schema order');
      for (const [field, value] of Object.entries(outcome.value)) {
        assert.ok(value === null || (typeof value === 'string' && [...value].length <= 1000), field);
      }
      t.diagnostic('outcome seen: the answer held to the schema, thirteen strings or nulls');
    } else {
      assert.equal(outcome.error, 'error.engineIncomplete', `extraction ended with ${JSON.stringify(outcome)}`);
      t.diagnostic('outcome seen: the random model ran to the token limit, error.engineIncomplete');
    }
  });

  test('the schema the core sends is accepted with HTTP 200, and only with the key', async (t) => {
    // The program's own request could only end in its answer or error.engineIncomplete after
    // an HTTP 200 (a refused schema answers 400, error.engineResponse). Here the same request,
    // as the core's own test holds it byte for byte, with a short token limit to keep it quick.
    const base = `http://127.0.0.1:${server.port}`;
    const health = await fetch(`${base}/health`);
    assert.equal(health.status, 200);
    const schema = {
      type: 'object',
      properties: Object.fromEntries(FIELDS.map((field) => [field, { type: ['string', 'null'], maxLength: 1000 }])),
      required: FIELDS,
      additionalProperties: false,
    };
    const template = `{\n${FIELDS.map((field) => `  "${field}": "verbatim-string"`).join(',\n')}\n}`;
    const body = JSON.stringify({
      max_tokens: 32,
      messages: [{ content: `# Template:\n${template}\n${sample}`, role: 'user' }],
      response_format: { type: 'json_object', schema },
      stream: false,
      temperature: 0,
    });
    const headers = { 'Content-Type': 'application/json', Authorization: `Bearer ${server.key}` };
    const answer = await fetch(`${base}/v1/chat/completions`, { method: 'POST', headers, body });
    assert.equal(answer.status, 200);
    const choice = (await answer.json()).choices[0];
    t.diagnostic(`finish_reason ${choice.finish_reason}`);
    assert.ok(['stop', 'length'].includes(choice.finish_reason), choice.finish_reason);

    const refused = await fetch(`${base}/v1/chat/completions`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body,
    });
    assert.equal(refused.status, 401);
  });

  test('an import completes through verification and the reader', async (t) => {
    // The same quote under two names is read once: one extraction of the random model
    // takes minutes on a small machine.
    const quote = await quotePdf({
      supplier: 'Alpha s.r.o.',
      number: 'A-1',
      unitPrice: '2.00',
      total: '1,050.00',
      lead: '10 working days',
    });
    await newComparison(driver);
    await dropFiles(driver, [
      { name: 'alpha.pdf', data: quote },
      { name: 'alpha again.pdf', data: quote },
    ]);
    await fileRows(driver, 2);
    await compare(driver);
    await driver.wait(until.elementLocated(By.css('[data-testid=readers]')), 420_000);
    await openDisclosures(driver);
    const rows = await readerRows(driver);
    assert.deepEqual(
      rows.map(([name]) => name),
      ['alpha.pdf'],
    );
    const [[name, reader, failure]] = rows;
    if (reader === 'Read by the local model') {
      t.diagnostic(`${name}: read by the model; verification kept only what the document holds`);
    } else {
      assert.equal(reader, 'Read from the document text without a model', name);
      assert.equal(failure, 'Processing was incomplete. Try a shorter quote.', name);
      t.diagnostic(`${name}: the model ran to the token limit; the reader read the document text`);
    }
    // The same server served the import.
    assert.deepEqual(
      processesOf(join(files.runtime, 'llama-server')).map((found) => found.pid),
      [server.pid],
    );
    await screenshot(app, 'reading-real-server-import');
  });

  test('closing the window leaves no server process', async () => {
    await app.close();
    assert.ok(await endsWithin(server.pid, 10_000), `server ${server.pid} still runs`);
    assert.deepEqual(processesOf(join(files.runtime, 'llama-server')), []);
  });
});

describe('the real llama-server with the tiny model without a chat template', { skip, timeout: 300_000 }, () => {
  let app;
  let scratch;
  let files;

  before(async () => {
    scratch = mkdtempSync(join(tmpdir(), 'tendrix-real-engine-'));
    files = programFolderWith(scratch, tinyModel);
    app = await launchTendrix({ resourceFolder: files.resources });
    await signIn(app.driver);
    await command(app.driver, 'set_preference', { key: 'engine.model', value: files.model });
  });

  after(async () => {
    await app?.stop();
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  test('the server refuses the schema and the extraction ends in the engine error key, leaving no server', async () => {
    assert.deepEqual(await extractInWindow(app.driver, sample), { error: 'error.engineResponse' });
    const [server] = processesOf(join(files.runtime, 'llama-server'));
    assert.ok(server, 'the server still runs after a refused request');
    await app.close();
    assert.ok(await endsWithin(server.pid, 10_000), `server ${server.pid} still runs`);
  });
});
