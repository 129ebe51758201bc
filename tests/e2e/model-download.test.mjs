// A reading model downloaded from Settings → Document reading, from a stand-in source on
// this computer that sends X-Linked-Etag and honours Range: progress shows while it runs;
// a connection cut halfway resumes and ends with the right hash in the data folder's
// models/ (0600), chosen as the model; "Test reading" then answers with the model server
// this build made; a forged hash, a 404 and a refused connection end in their messages
// with no file left. Pictures before, during and after, in English and Czech.
//
// Needs the program and ../shared/engine's tiny-random-llama-chat.gguf (TENDRIX_SHARED_ENGINE).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import {
  copyFileSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { By } from 'selenium-webdriver';

import { dataFolder, launchTendrix, programPath, repositoryRoot, temporaryDataHome } from './harness/index.mjs';
import { interfaceModuleLoader } from './harness/interface-modules.mjs';
import { startModelSource } from './harness/model-source.mjs';
import { openSettings, readingState, sharedEngineFolder, tinyChatModel } from './harness/reading.mjs';
import { command, screenshot, signIn } from './harness/workspace.mjs';

const builtServer = join(repositoryRoot, 'build/resources/runtime/llama-server');
const missing = [programPath(), tinyChatModel].filter((path) => !existsSync(path));
const skip = missing.length
  ? `skipped: ${missing.join(', ')} missing (the tiny model is looked for in ${sharedEngineFolder})`
  : false;
if (skip) console.log(`# model download tests ${skip}`);

const modules = await interfaceModuleLoader({ optimizeDeps: { noDiscovery: true, include: [] } });
const { ERROR_ENTRIES } = await modules.ssrLoadModule('/interface/catalogue/features/errors.ts');
const { DOCUMENT_READING_ENTRIES } = await modules.ssrLoadModule('/interface/catalogue/features/document_reading.ts');
await modules.close();

const offer = (name, url, size) => ({
  name,
  url,
  size_bytes: size,
  memory_gb: 0.5,
  seconds_per_quote: 6,
  licence: 'MIT',
  languages: ['en', 'cs'],
  source: url,
});

/** The offer's list item, by its position in the list of models. */
async function offerItem(driver, index) {
  await driver.executeScript(
    `document.querySelectorAll('[data-testid=document-reading] details').forEach((d) => (d.open = true));`,
  );
  const items = await driver.findElements(By.css('[data-testid=model-offer]'));
  return items[index];
}

async function download(driver, index) {
  const item = await offerItem(driver, index);
  await item.findElement(By.css('button.button-primary')).click();
}

/** Waits until the offer's download reaches `state`; returns its line and its failure text. */
async function downloadReaches(driver, index, state, timeout = 60_000) {
  return driver.wait(
    async () =>
      driver.executeScript(
        `const item = document.querySelectorAll('[data-testid=model-offer]')[arguments[0]];
         const part = item && item.querySelector('[data-testid=model-download]');
         if (!part || part.dataset.state !== arguments[1]) return null;
         const failure = part.querySelector('[data-testid=model-download-failure]');
         return { line: part.querySelector('[data-testid=model-download-line]').textContent, failure: failure ? failure.textContent : '' };`,
        index,
        state,
      ),
    timeout,
    `the download of offer ${index} did not reach "${state}"`,
  );
}

async function showOffer(driver, index) {
  await driver.executeScript(
    `document.querySelectorAll('[data-testid=model-offer]')[arguments[0]].scrollIntoView({ block: 'center' })`,
    index,
  );
}

const sha256Of = (file) => createHash('sha256').update(readFileSync(file)).digest('hex');

describe('downloading a reading model from Settings', { skip, timeout: 600_000 }, () => {
  let app;
  let driver;
  let source;
  let scratch;
  let dataHome;
  let models;

  before(async () => {
    source = await startModelSource(tinyChatModel);
    scratch = mkdtempSync(join(tmpdir(), 'tendrix-model-download-'));
    const resources = join(scratch, 'resources');
    mkdirSync(join(resources, 'runtime'), { recursive: true });
    // The model server this build made; "Test reading" runs it.
    if (existsSync(builtServer)) copyFileSync(builtServer, join(resources, 'runtime', 'llama-server'));
    const name = 'tiny-random-llama-chat.gguf';
    writeFileSync(
      join(resources, 'models.json'),
      JSON.stringify([
        offer('Tiny reading model', source.address('cut', name), source.size),
        offer('Tiny model, forged hash', source.address('forged', 'tiny-forged.gguf'), source.size),
        offer('Tiny model, gone', source.address('missing', 'tiny-gone.gguf'), source.size),
        offer('Tiny model, offline', await source.closedAddress('tiny-offline.gguf'), source.size),
        offer('Tiny model, second copy', source.address('good', 'tiny-copy.gguf'), source.size),
      ]),
    );
    dataHome = temporaryDataHome();
    models = join(dataFolder(dataHome), 'models');
    app = await launchTendrix({ resourceFolder: resources, dataHome });
    driver = app.driver;
    await signIn(driver);
  });

  after(async () => {
    await app?.stop();
    await source?.close();
    for (const folder of [scratch, dataHome]) if (folder) rmSync(folder, { recursive: true, force: true });
  });

  test('a cut connection resumes with Range, the hash is checked, and the model is chosen and reads', async () => {
    await openSettings(driver);
    assert.equal(
      (await readingState(driver)).model.split('\n').at(-1),
      DOCUMENT_READING_ENTRIES['reading.modelMissing'].en,
    );
    await showOffer(driver, 0);
    await screenshot(app, 'download-before', { prefix: 'reading' });

    await download(driver, 0);
    const during = await downloadReaches(driver, 0, 'downloading', 20_000);
    await driver.wait(
      async () => /: [1-9][\d.,]* \S+ \/ /.test((await downloadReaches(driver, 0, 'downloading', 20_000)).line),
      20_000,
      'no bytes shown',
    );
    assert.ok(during.line.startsWith('Downloading'), during.line);
    await screenshot(app, 'download-during', { prefix: 'reading' });

    await downloadReaches(driver, 0, 'done');
    // The first request broke off halfway; the next asked for the rest only.
    const asked = source.requests.filter((request) => request.url.startsWith('/cut/'));
    assert.equal(asked[0].range, null);
    assert.ok(asked.length >= 2, JSON.stringify(asked));
    assert.match(asked.at(-1).range, /^bytes=[1-9]\d*-$/);
    const file = join(models, 'tiny-random-llama-chat.gguf');
    assert.equal(sha256Of(file), source.sha256);
    assert.equal(statSync(file).mode & 0o777, 0o600);
    assert.deepEqual(readdirSync(models), ['tiny-random-llama-chat.gguf']);
    await driver.wait(
      async () => (await readingState(driver)).model.includes(DOCUMENT_READING_ENTRIES['reading.modelChosen'].en),
      10_000,
      'the downloaded model was not chosen',
    );
    assert.equal((await readingState(driver)).model.split('\n')[1], file);
    await showOffer(driver, 0);
    await screenshot(app, 'download-after', { prefix: 'reading' });
  });

  test(
    '"Test reading" after the download answers with the model server this build made',
    { skip: !existsSync(builtServer) && `${builtServer} is missing: build the llama_server target` },
    async () => {
      await driver.findElement(By.css('[data-testid=test-reading]')).click();
      const outcome = await driver.wait(async () => {
        const text = await driver.findElement(By.css('[data-testid=reading-outcome]')).getText();
        return text === '' ? null : text;
      }, 300_000);
      // The random model answers under the schema (HTTP 200): values, or words until its token limit.
      const answered = [
        DOCUMENT_READING_ENTRIES['reading.testDone'].en,
        `${DOCUMENT_READING_ENTRIES['reading.testFailed'].en}`,
      ];
      assert.ok(
        answered.some((start) => outcome.startsWith(start)),
        outcome,
      );
      if (outcome.startsWith(answered[1]))
        assert.ok(outcome.endsWith(ERROR_ENTRIES['error.engineIncomplete'].en), outcome);
      await screenshot(app, 'download-test-reading', { prefix: 'reading' });
    },
  );

  test('a forged hash, a missing file and a source that does not answer end in their messages', async () => {
    for (const [index, key, name] of [
      [1, 'models.hashMismatch', 'tiny-forged.gguf'],
      [2, 'models.refused', 'tiny-gone.gguf'],
      [3, 'models.noConnection', 'tiny-offline.gguf'],
    ]) {
      await download(driver, index);
      const { failure } = await downloadReaches(driver, index, 'failed');
      assert.equal(failure, ERROR_ENTRIES[key].en, key);
      assert.deepEqual(
        readdirSync(models).filter((file) => file.startsWith(name)),
        [],
        `${name} left a file behind`,
      );
    }
    await showOffer(driver, 1);
    await screenshot(app, 'download-forged-hash', { prefix: 'reading' });
  });

  test('in Czech: before, during and after a download', async () => {
    await command(driver, 'set_preference', { key: 'language', value: 'cs' });
    await openSettings(driver);
    await showOffer(driver, 4);
    await screenshot(app, 'download-before-cs', { prefix: 'reading' });
    await download(driver, 4);
    const during = await downloadReaches(driver, 4, 'downloading', 20_000);
    assert.ok(during.line.startsWith(DOCUMENT_READING_ENTRIES['reading.downloading'].cs), during.line);
    await screenshot(app, 'download-during-cs', { prefix: 'reading' });
    const done = await downloadReaches(driver, 4, 'done');
    assert.equal(done.line, DOCUMENT_READING_ENTRIES['reading.downloaded'].cs);
    assert.equal(sha256Of(join(models, 'tiny-copy.gguf')), source.sha256);
    await screenshot(app, 'download-after-cs', { prefix: 'reading' });
  });
});
