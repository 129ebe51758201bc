// Document reading with the stand-in model server: the settings section when no server
// is found, when one is found on PATH, and when it is ready with a chosen model; the
// "engine.model" preference and its refusals; a test reading; and which reader read
// each file of an import.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix) and the stand-in model
// server (TENDRIX_MODEL_SERVER, default build/tests/doubles/model-server/llama-server).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { By, until } from 'selenium-webdriver';

import { launchTendrix, repositoryRoot } from './harness/index.mjs';
import { interfaceModuleLoader } from './harness/interface-modules.mjs';
import { importTwoQuotes, openSettings, readerRows, readingState, showReadingSection } from './harness/reading.mjs';
import { recorded } from './harness/workspace.mjs';
import {
  command,
  compare,
  dropFiles,
  fileRows,
  missingForImport,
  modelServer,
  openDisclosures,
  quotePdf,
  screenshot,
  signIn,
  waitForResult,
} from './harness/workspace.mjs';

const skip = missingForImport.length ? `missing ${missingForImport.join(', ')}` : false;
const systemServer = (process.env.PATH ?? '')
  .split(delimiter)
  .some((folder) => folder && existsSync(join(folder, 'llama-server')));

const READY = 'Ready: quotes are read by the local model.';
const NOT_SET_UP = 'Not set up: quotes are read from the document text alone, which finds less.';

// The catalogue's own texts, so the test reads what the purchaser reads in each language.
const modules = await interfaceModuleLoader({ optimizeDeps: { noDiscovery: true, include: [] } });
const { ERROR_ENTRIES } = await modules.ssrLoadModule('/interface/catalogue/features/errors.ts');
await modules.close();

/** Presses "Test reading" (the section's third button, in any language) and waits for its outcome. */
async function testReading(driver) {
  const button = await driver.findElement(By.css('[data-testid=test-reading]'));
  await button.click();
  return driver.wait(async () => {
    const text = await driver.findElement(By.css('[data-testid=reading-outcome]')).getText();
    return text === '' ? null : text;
  }, 60_000);
}

/** Notes every reader line and note the progress view shows while it passes. */
async function noteProgress(driver) {
  await driver.executeScript(`
    window.progressShown = new Set();
    new MutationObserver(() => {
      document.querySelectorAll('.workspace-progress-done').forEach((row) => {
        const reader = row.querySelector('.workspace-progress-reader');
        if (reader) window.progressShown.add(row.querySelector('.workspace-file-name').textContent + reader.textContent);
      });
      document.querySelectorAll('[data-testid=progress-note]').forEach((note) => window.progressShown.add('note:' + note.textContent));
    }).observe(document.body, { subtree: true, childList: true, characterData: true });`);
}

/** The notes under the result page's list of how the files were read. */
async function readersNotes(driver) {
  return driver.executeScript(
    `return [...document.querySelectorAll('[data-testid=readers-note]')].map((note) => note.textContent)`,
  );
}

describe('document reading with the stand-in model server', { skip, timeout: 300_000 }, () => {
  let app;
  let driver;
  let scratch;
  let searchFolder;
  let chosenModel;
  let record;
  const savedPath = process.env.PATH;

  before(async () => {
    scratch = mkdtempSync(join(tmpdir(), 'tendrix-reading-'));
    // Nothing beside the program: no runtime/llama-server, no workspace.gguf.
    const resources = join(scratch, 'resources');
    mkdirSync(resources);
    searchFolder = join(scratch, 'bin');
    mkdirSync(searchFolder);
    mkdirSync(join(scratch, 'models', 'a folder.gguf'), { recursive: true });
    chosenModel = join(scratch, 'models', 'Quote reader Q4.gguf');
    writeFileSync(chosenModel, Buffer.concat([Buffer.from('GGUF'), Buffer.alloc(2_499_996, 7)]));
    record = join(scratch, 'record.jsonl');
    // The program and the server it starts inherit this environment.
    process.env.PATH = `${searchFolder}${delimiter}${savedPath}`;
    process.env.TENDRIX_MODEL_SERVER_RECORD = record;
    process.env.TENDRIX_MODEL_SERVER_ANSWER = 'quote';
    process.env.TENDRIX_MODEL_SERVER_ANSWER_DELAY_MS = '0';
    app = await launchTendrix({ resourceFolder: resources });
    driver = app.driver;
    await signIn(driver);
  });

  after(async () => {
    await app?.stop();
    process.env.PATH = savedPath;
    for (const name of ['RECORD', 'ANSWER', 'ANSWER_DELAY_MS']) delete process.env[`TENDRIX_MODEL_SERVER_${name}`];
    if (scratch) rmSync(scratch, { recursive: true, force: true });
  });

  test(
    'without a server or a model, settings, Test reading, the progress view and the result say so plainly, in English and German',
    { skip: systemServer && 'a llama-server is installed on this machine' },
    async () => {
      const noModel = ERROR_ENTRIES['error.engineNotSetUp'];
      await openSettings(driver);
      const shown = await readingState(driver);
      assert.equal(shown.server, 'Not found: the model server that comes with Tendrix is missing. Reinstall Tendrix.');
      assert.equal(shown.model.split('\n').at(-1), 'No model yet: download one above, or choose a model file.');
      assert.equal(shown.state, NOT_SET_UP);
      // The places looked at are this running program's, not the build folder's.
      const programFolder = join(app.workFolder, 'program');
      await driver.findElement(By.css('[data-testid=reading-details] summary')).click();
      const looked = await driver.findElement(By.css('[data-testid=reading-looked]')).getText();
      assert.ok(looked.includes(join(programFolder, 'resources', 'runtime', 'llama-server')), looked);
      assert.ok(looked.includes(join(programFolder, 'resources', 'workspace.gguf')), looked);
      assert.ok(looked.includes(searchFolder), looked);
      assert.equal(looked.includes(join(repositoryRoot, 'build')), false, looked);

      assert.equal(await testReading(driver), noModel.en);
      await showReadingSection(driver);
      await screenshot(app, 'reading-not-set-up');
      await driver.executeScript(
        `document.querySelector('[data-testid=reading-details]').scrollIntoView({ block: 'start' })`,
      );
      await screenshot(app, 'reading-setting-up');

      await importTwoQuotes(driver, ['alpha', 'beta']);
      await noteProgress(driver);
      await compare(driver);
      await waitForResult(driver);
      assert.deepEqual(await driver.executeScript('return [...window.progressShown].sort()'), [
        'alpha.pdfRead from the document text alone: no model is set up',
        'beta.pdfRead from the document text alone: no model is set up',
        `note:${noModel.en}`,
      ]);
      await openDisclosures(driver);
      assert.deepEqual(await readerRows(driver), [
        ['alpha.pdf', 'Read from the document text alone: no model is set up'],
        ['beta.pdf', 'Read from the document text alone: no model is set up'],
      ]);
      assert.deepEqual(await readersNotes(driver), [noModel.en]);
      // The side column sticks to the top while the page scrolls: its end shows at the page's end.
      await driver.executeScript(
        `const area = document.querySelector('.shell-page-area'); area.scrollTo(0, area.scrollHeight);`,
      );
      await screenshot(app, 'reading-result-without-model');

      // The same in German, through the screens as a German purchaser sees them.
      await command(driver, 'set_preference', { key: 'language', value: 'de' });
      await openSettings(driver);
      assert.equal(await testReading(driver), noModel.de);
      await showReadingSection(driver);
      await screenshot(app, 'reading-not-set-up-de');

      const lines = { unitPrice: '2.00', total: '1,050.00', lead: '10 working days' };
      await driver.findElement(By.css('button.shell-new-comparison')).click();
      await driver.wait(until.elementLocated(By.css('[data-testid=drop-area]')), 10_000);
      await dropFiles(driver, [
        { name: 'gamma.pdf', data: await quotePdf({ ...lines, supplier: 'Gamma s.r.o.', number: 'G-1' }) },
        { name: 'delta.pdf', data: await quotePdf({ ...lines, supplier: 'Delta GmbH', number: 'D-1' }) },
        { name: 'terms.docx', data: Buffer.from('not a quote').toString('base64') },
      ]);
      await fileRows(driver, 2);
      // The picker's refusal is a message key, shown in the purchaser's language.
      assert.equal(
        await driver.findElement(By.css('.workspace-picker-message')).getAttribute('textContent'),
        'Es können nur PDF-Dateien ausgewählt werden.',
      );
      await screenshot(app, 'reading-refused-file-de');
      await noteProgress(driver);
      await compare(driver);
      await driver.wait(until.elementLocated(By.css('[data-testid=readers]')), 60_000);
      assert.ok(
        (await driver.executeScript('return [...window.progressShown]')).includes(`note:${noModel.de}`),
        'the German note in the progress view',
      );
      await openDisclosures(driver);
      assert.deepEqual(
        (await readerRows(driver)).map(([, reader]) => reader),
        Array(2).fill('Nur aus dem Dokumenttext gelesen: kein Modell eingerichtet'),
      );
      assert.deepEqual(await readersNotes(driver), [noModel.de]);
      // The side column sticks to the top while the page scrolls: its end shows at the page's end.
      await driver.executeScript(
        `const area = document.querySelector('.shell-page-area'); area.scrollTo(0, area.scrollHeight);`,
      );
      await screenshot(app, 'reading-result-without-model-de');
      await command(driver, 'set_preference', { key: 'language', value: 'en' });
      await driver.navigate().refresh();
      await driver.wait(until.elementLocated(By.css('.shell')), 20_000);
    },
  );

  test('a server on PATH is found, the model preference is checked, and reading becomes ready', async () => {
    copyFileSync(modelServer, join(searchFolder, 'llama-server'));
    await openSettings(driver);
    let shown = await readingState(driver);
    assert.equal(
      shown.server,
      `${join(searchFolder, 'llama-server')}\nYour own installation, found on the system path (PATH)`,
    );
    assert.equal(shown.state, NOT_SET_UP);
    await showReadingSection(driver);
    await screenshot(app, 'reading-server-found');

    for (const value of [
      'models/Quote reader Q4.gguf',
      join(scratch, 'models', 'a folder.gguf'),
      join(scratch, 'models', 'missing.gguf'),
    ]) {
      await assert.rejects(command(driver, 'set_preference', { key: 'engine.model', value }), /error\.input/, value);
    }
    const refusedLeftNoChoice = (await command(driver, 'engine_status')).model;
    assert.equal(refusedLeftNoChoice.chosen, false);
    assert.equal(refusedLeftNoChoice.bytes, null);

    // The desktop's chooser cannot be driven here: the choice is stored as the button stores it.
    await command(driver, 'set_preference', { key: 'engine.model', value: chosenModel });
    await openSettings(driver);
    shown = await readingState(driver);
    assert.equal(shown.model, `Quote reader Q4.gguf · 2.5 MB\n${chosenModel}\nChosen by you`);
    assert.equal(shown.state, READY);

    const testButton = await driver.findElement(By.xpath(`//button[normalize-space()='Test reading']`));
    await testButton.click();
    const outcome = await driver.wait(async () => {
      const text = await driver.findElement(By.css('[data-testid=reading-outcome]')).getText();
      return text === '' ? null : text;
    }, 60_000);
    assert.match(
      outcome,
      /^Sample quote read in [\d.]+ s · Supplier: Brno Steel Parts s\.r\.o\. · Unit price: EUR 1\.25 \/ pcs$/,
    );
    await showReadingSection(driver);
    await screenshot(app, 'reading-ready');

    const starts = recorded(record, 'start');
    assert.equal(starts.length, 1);
    assert.equal(starts[0].arguments.at(-1), chosenModel);
    assert.equal(starts[0].working_directory, searchFolder);
  });

  test('an import with the model ready says the model read every file', async () => {
    await importTwoQuotes(driver, ['gamma', 'delta']);
    // The progress view may pass quickly: every reader line it shows is noted as it appears.
    await driver.executeScript(`
      window.readersShown = new Set();
      new MutationObserver(() => {
        document.querySelectorAll('.workspace-progress-done').forEach((row) => {
          const reader = row.querySelector('.workspace-progress-reader');
          if (reader) window.readersShown.add(row.querySelector('.workspace-file-name').textContent + reader.textContent);
        });
      }).observe(document.body, { subtree: true, childList: true, characterData: true });`);
    await compare(driver);
    await waitForResult(driver);
    const shownInProgress = await driver.executeScript('return [...window.readersShown].sort()');
    assert.deepEqual(shownInProgress, ['delta.pdfRead by the local model', 'gamma.pdfRead by the local model']);
    await openDisclosures(driver);
    assert.deepEqual(await readerRows(driver), [
      ['gamma.pdf', 'Read by the local model'],
      ['delta.pdf', 'Read by the local model'],
    ]);
    await screenshot(app, 'reading-result-with-model');
  });
});
