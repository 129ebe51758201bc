// A purchaser's walk with three real quotations and no model, counted action by
// action: a new comparison, the files dropped, Compare, each value the reader
// left empty entered from the document, each offer marked as reviewed, one
// selected. The comparison ends ranked with a brief that concludes, in fewer
// than 15 actions. An entered value counts as two (opening its control, typing).
//
// Needs the program, the stand-in model server (see harness/workspace.mjs) and
// the real documents in ../shared/corpus/ (or TENDRIX_CORPUS).

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { By, Key, until } from 'selenium-webdriver';

import { repositoryRoot } from './harness/index.mjs';
import { judgeQuote } from './harness/reader-judgement.mjs';
import {
  compare,
  dropFiles,
  enterValue,
  fileRows,
  missingForImport,
  newComparison,
  openDetailTable,
  screenshot,
  startSignedIn,
  waitForResult,
} from './harness/workspace.mjs';

const corpus = resolve(repositoryRoot, process.env.TENDRIX_CORPUS ?? '../shared/corpus');
// Three quotations in euro from three countries, laid out by three different programs.
const QUOTATIONS = ['fr_acme_elios_devis.pdf', 'nl_be_achille_offerte.pdf', 'it_gadjek_preventivo.pdf'];
const missing = [
  ...missingForImport,
  ...(existsSync(join(corpus, 'truth.json')) ? [] : [`the real documents (${corpus})`]),
];

const flat = (text) => text.replace(/\s+/g, ' ').trim();

describe(
  'three real quotations to a concluded brief',
  { skip: missing.length ? `missing ${missing.join(', ')}` : false, timeout: 300_000 },
  () => {
    let application;
    let driver;
    let actions = 0;
    const savedComparison = () =>
      driver.executeAsyncScript(
        `const done = arguments[0]; window.tendrix.invoke('list_comparisons').then((all) => done(all[0]), () => done(null));`,
      );
    const truth = existsSync(join(corpus, 'truth.json')) ? JSON.parse(readFileSync(join(corpus, 'truth.json'))) : {};

    before(async () => {
      application = await startSignedIn({ model: false });
      driver = application.driver;
      await driver.manage().window().setRect({ width: 1400, height: 900 });
    });

    after(async () => {
      await application?.stop();
    });

    it('imports the three files in three actions', async () => {
      await newComparison(driver);
      actions += 1;
      await dropFiles(
        driver,
        QUOTATIONS.map((name) => ({ name, data: readFileSync(join(corpus, name)).toString('base64') })),
      );
      actions += 1;
      await fileRows(driver, QUOTATIONS.length);
      await compare(driver);
      actions += 1;
      await waitForResult(driver);
      const readers = await driver.findElements(By.css('[data-testid=readers] li'));
      assert.equal(readers.length, 3, 'every file became an offer');
    });

    it('enters what the reader left empty, from the documents, and never finds a wrong value', async () => {
      await openDetailTable(driver);
      const saved = await savedComparison();
      for (const [index, quote] of saved.quotes.entries()) {
        const known = truth[QUOTATIONS[index]];
        const total = known.net_total ?? known.gross_total;
        // What was read is right; what was not is entered as the document prints it.
        const { verdicts } = judgeQuote(known, quote);
        for (const field of ['supplier', 'currency', 'total'])
          assert.notEqual(verdicts[field], 'wrong', `${QUOTATIONS[index]}: ${field} read wrong`);
        const name = quote.supplier ?? QUOTATIONS[index];
        if (quote.supplier === null) {
          await enterValue(driver, `Supplier · ${name}`, known.supplier);
          actions += 2;
        }
        const shown = quote.supplier ?? known.supplier;
        if (quote.currency === null) {
          await enterValue(driver, `Currency · ${shown}`, known.currency);
          actions += 2;
        }
        if (quote.total_price === null) {
          await enterValue(driver, `Quoted total · ${shown}`, String(total));
          actions += 2;
        }
      }
      await screenshot(application.app, 'filled', { prefix: 'real-quotes-walk' });
    });

    it('reviews the offers, selects one and ends with a concluding brief in fewer than 15 actions', async (t) => {
      const boxes = await driver.findElements(
        By.css('input.check-box[aria-label^="I verified technical equivalence"]'),
      );
      assert.equal(boxes.length, 3);
      for (const box of boxes) {
        await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', box);
        if (!(await box.isSelected())) {
          await box.sendKeys(Key.SPACE);
          actions += 1;
        }
      }
      const brief = await driver.findElement(By.css('.workspace-brief'));
      await driver.wait(
        async () => !flat(await brief.getAttribute('textContent')).includes('Mark the ranked offers'),
        10_000,
      );
      const select = await driver.wait(until.elementLocated(By.css('[aria-label^="Select for decision · "]')), 10_000);
      // Saved once reviewed: every offer ranked, none waiting for its review.
      await driver.wait(async () => {
        const saved = await savedComparison();
        return saved?.analysis?.offers?.every((offer) => !offer.reasons.includes('risk.review')) === true;
      }, 20_000);
      const { analysis } = await savedComparison();
      assert.deepEqual(analysis.offers.map((offer) => offer.rank).sort(), [1, 2, 3], 'every offer ranked');
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', select);
      await select.sendKeys(Key.ENTER);
      actions += 1;
      await driver.wait(
        async () => flat(await brief.getAttribute('textContent')).includes('Selected by the purchaser'),
        10_000,
      );
      await driver.executeScript('arguments[0].scrollIntoView({ block: "start" })', brief);
      await screenshot(application.app, 'concluded', { prefix: 'real-quotes-walk' });
      t.diagnostic(`${actions} actions`);
      assert.ok(actions < 15, `${actions} actions`);
    });
  },
);
