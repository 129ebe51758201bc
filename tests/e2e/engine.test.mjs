// extract_quote in the real window: the program starts the stand-in model
// server from its resource folder on the first extraction, reuses it, serves
// calls one after the other while other commands go on, and leaves no server
// behind when the window closes.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix) and the stand-in
// model server (TENDRIX_MODEL_SERVER, default
// build/tests/doubles/model-server/llama-server).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchTendrix, programPath, repositoryRoot } from './harness/index.mjs';
import { ended, recorded } from './harness/workspace.mjs';
import { endsWithin } from './harness/reading.mjs';

const modelServer =
  process.env.TENDRIX_MODEL_SERVER ?? join(repositoryRoot, 'build/tests/doubles/model-server/llama-server');
const missing = [programPath(), modelServer].filter((path) => !existsSync(path));
const skip = missing.length ? `missing ${missing.join(', ')}` : false;

const quoteText = [
  'Beta GmbH    QUOTATION',
  'Supplier: Beta GmbH',
  'Quote number: B-200',
  'Currency: EUR',
  'Product: Oak boards 27 mm x 150 mm, planed, kiln dried',
  'Requested quantity: 500 pcs',
  'Unit price: EUR 2.40 / pcs',
  'Freight: EUR 50.00',
  'MOQ: 100 pcs',
  'Delivery: 12 working days after order confirmation',
  'Payment terms: Net 60',
  'Valid until: 2099-12-31',
  'Total / landed offer: EUR 1,250.00',
].join('\n');

const expectedFields = {
  supplier_legal_name: 'Beta GmbH',
  quote_number: 'B-200',
  currency_code: 'EUR',
  product_description: 'Oak boards 27 mm x 150 mm, planed, kiln dried',
  ordered_quantity_not_minimum_order: '500 pcs',
  price_per_unit: 'EUR 2.40 / pcs',
  quoted_total_or_order_value: 'EUR 1,250.00',
  shipping_cost_or_free_or_not_specified: 'EUR 50.00',
  other_costs: null,
  minimum_order_quantity: '100 pcs',
  delivery_lead_time: '12 working days after order confirmation',
  payment_terms: 'Net 60',
  quote_validity: '2099-12-31',
};

const lengthRefusal = 'error.textLength';

/** A resource folder with the stand-in as runtime/llama-server and an empty model. */
function resourceFolder({ withModel = true } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'tendrix-engine-resources-'));
  mkdirSync(join(folder, 'runtime'), { recursive: true });
  copyFileSync(modelServer, join(folder, 'runtime', 'llama-server'));
  if (withModel) writeFileSync(join(folder, 'workspace.gguf'), '');
  return folder;
}

async function signIn(app) {
  await app.invoke('create_account', { name: 'Jana Nováková', username: 'jana', password: 'correct horse battery' });
  const state = await app.invoke('desktop_state');
  if (!state.user) await app.invoke('login', { username: 'jana', password: 'correct horse battery' });
}

describe('extract_quote with the stand-in model server', { skip, timeout: 180000 }, () => {
  let app;
  let resources;
  let record;

  before(async () => {
    resources = resourceFolder();
    record = join(resources, 'record.jsonl');
    // The program hands its environment on to the server it starts.
    process.env.TENDRIX_MODEL_SERVER_RECORD = record;
    process.env.TENDRIX_MODEL_SERVER_ANSWER = 'quote';
    process.env.TENDRIX_MODEL_SERVER_ANSWER_DELAY_MS = '800';
    app = await launchTendrix({ resourceFolder: resources });
  });

  after(async () => {
    await app?.stop();
    for (const name of ['RECORD', 'ANSWER', 'ANSWER_DELAY_MS']) delete process.env[`TENDRIX_MODEL_SERVER_${name}`];
    if (resources) rmSync(resources, { recursive: true, force: true });
  });

  test('asks for a signed-in user before anything else, and starts no server', async () => {
    const outcome = await app.call('extract_quote', { text: quoteText });
    assert.deepEqual(outcome, { ok: false, error: 'error.loginRequired' });
    const short = await app.call('extract_quote', { text: 'short' });
    assert.deepEqual(short, { ok: false, error: 'error.loginRequired' });
    assert.equal(recorded(record, 'start').length, 0);
    await signIn(app);
  });

  test('refuses a text that is too short or too long with its message key', async () => {
    for (const text of [' '.repeat(10) + 'x'.repeat(19) + '\n\n', 'x'.repeat(24001)]) {
      assert.deepEqual(await app.call('extract_quote', { text }), { ok: false, error: lengthRefusal });
    }
    assert.equal(recorded(record, 'start').length, 0);
  });

  test("the first extraction starts the server and returns the model's fields", async () => {
    const fields = await app.invoke('extract_quote', { text: quoteText });
    assert.deepEqual(fields, expectedFields);
    const starts = recorded(record, 'start');
    assert.equal(starts.length, 1);
    assert.equal(starts[0].arguments.at(-1), join(app.workFolder, 'program', 'resources', 'workspace.gguf'));
    const posts = recorded(record, 'request').filter((request) => request.path === '/v1/chat/completions');
    assert.equal(posts.length, 1);
    assert.equal(posts[0].authorization, `Bearer ${starts[0].api_key}`);
    assert.equal(JSON.parse(posts[0].body).messages[0].content.endsWith(`\n}\n${quoteText}`), true);
  });

  // The core sends the members in the model's order; the window's reply
  // channel hands the page an object whose members come in another order.
  test("the page receives the members in the model's order", async () => {
    // Read in the page: WebDriver's own transport does not keep the order.
    const keys = await app.driver.executeAsyncScript(
      `
      const [text, done] = arguments;
      window.tendrix.invoke('extract_quote', { text }).then(
        (fields) => done(Object.keys(fields)), (error) => done(String(error)));`,
      quoteText,
    );
    assert.deepEqual(keys, Object.keys(expectedFields));
  });

  test('two calls sent together are both answered, one after the other, by the same server', async () => {
    const completions = () => recorded(record, 'request').filter((request) => request.path === '/v1/chat/completions');
    const before = completions().length;
    const both = await app.driver.executeAsyncScript(
      `
      const [text, done] = arguments;
      const call = () => window.tendrix.invoke('extract_quote', { text }).then(
        (value) => ({ ok: true, value }), (error) => ({ ok: false, error: String(error) }));
      Promise.all([call(), call()]).then(done);`,
      quoteText,
    );
    assert.deepEqual(both, [
      { ok: true, value: expectedFields },
      { ok: true, value: expectedFields },
    ]);
    assert.equal(recorded(record, 'start').length, 1);
    const posts = completions();
    const answers = recorded(record, 'answered');
    assert.equal(posts.length, before + 2);
    const last = posts.length - 1;
    assert.ok(posts[last].received_at >= answers[last - 1].answered_at, 'the second waited for the first');
  });

  test('an immediate command is answered while an extraction runs', async () => {
    const order = await app.driver.executeAsyncScript(
      `
      const [text, done] = arguments;
      const finished = [];
      const extraction = window.tendrix.invoke('extract_quote', { text }).then(() => finished.push('extract_quote'));
      const state = window.tendrix.invoke('desktop_state').then(() => finished.push('desktop_state'));
      Promise.all([extraction, state]).then(() => done(finished), (error) => done(String(error)));`,
      quoteText,
    );
    assert.deepEqual(order, ['desktop_state', 'extract_quote']);
  });

  test('closing the window leaves no server process', async () => {
    const server = recorded(record, 'start')[0].pid;
    assert.equal(ended(server), false);
    await app.screenshot('engine-after-extractions');
    await app.close();
    assert.ok(await endsWithin(server, 5000), `server ${server} still runs`);
  });
});

describe('extract_quote when the files are not all there', { skip, timeout: 120000 }, () => {
  let app;
  let resources;

  before(async () => {
    resources = resourceFolder({ withModel: false });
    app = await launchTendrix({ resourceFolder: resources });
    await signIn(app);
  });

  after(async () => {
    await app?.stop();
    if (resources) rmSync(resources, { recursive: true, force: true });
  });

  // Arranged one after the other on the same resource folder; each names what the purchaser is told.
  const cases = [
    ['no model file was ever set up', async () => {}, 'error.engineNotSetUp'],
    [
      'a chosen model file that disappeared',
      async () => {
        const chosen = join(resources, 'chosen.gguf');
        writeFileSync(chosen, 'GGUF');
        await app.invoke('set_preference', { key: 'engine.model', value: chosen });
        rmSync(chosen);
      },
      'error.engineModelGone',
    ],
    [
      'an installed model that is a folder: a damaged installation',
      async () => {
        await app.invoke('set_preference', { key: 'engine.model', value: null });
        mkdirSync(join(resources, 'workspace.gguf'));
      },
      'error.engineMissing',
    ],
  ];

  for (const [what, arrange, key] of cases) {
    test(`${what} answers ${key} and the program stays usable`, async () => {
      await arrange();
      assert.deepEqual(await app.call('extract_quote', { text: quoteText }), { ok: false, error: key });
      const state = await app.invoke('desktop_state');
      assert.equal(state.user !== null, true);
    });
  }
});
