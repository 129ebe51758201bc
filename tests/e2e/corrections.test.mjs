// Finishing a comparison from the page in the real window: three quotes read without
// a model, one whose amounts carry "€" and one "$" and one without a total. A validity
// that reads two ways is chosen by keyboard from both readings. The purchaser
// enters both through the controls named by row and offer, by keyboard; the offers
// are then price-ranked, the entries are saved as `corrections`, shown marked with
// the read values beside them after reopening from the history, and exported; the
// history lists, finds and charts the comparison under a supplier and price entered.
//
// Needs the program and the stand-in model server. Screenshots go to tests/e2e/artifacts/.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parse } from 'csv-parse/sync';
import { By, Key, until } from 'selenium-webdriver';
import {
  autosaveStatus,
  command,
  importQuotes,
  missingForImport,
  openDetailTable,
  quotePdf,
  screenshot,
  startSignedIn,
} from './harness/workspace.mjs';
import { reloadOnHistory } from './harness/page.mjs';
import { CORRECTION_QUOTES } from './harness/quote-pdf.mjs';

const text = async (element) => (await element.getAttribute('textContent')).replace(/\s+/g, ' ').trim();
const shot = (application, name) => screenshot(application.app, name, { prefix: 'corrections' });

describe(
  'entering and correcting read values',
  { skip: missingForImport.length ? `missing ${missingForImport.join(', ')}` : false, timeout: 300_000 },
  () => {
    let application;
    let driver;
    let exportFolder;

    const named = (name) => driver.findElement(By.css(`[aria-label="${name}"]`));
    const focused = () => driver.switchTo().activeElement();
    const openTable = async () => {
      await openDetailTable(driver);
      await driver.wait(until.elementIsVisible(await named('Quoted total · Beta GmbH')), 10_000);
    };
    const savedDocument = async () => {
      await driver.wait(async () => (await autosaveStatus(driver)) === 'Automatically saved', 20_000);
      const listed = await command(driver, 'list_comparisons');
      return listed[0];
    };

    /** Opens the named control by keyboard, types the value and presses Enter. */
    async function enter(name, value) {
      const opener = await named(name);
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', opener);
      await opener.sendKeys(Key.ENTER);
      const field = await driver.wait(until.elementLocated(By.css(`input[aria-label="${name}"]`)), 5_000);
      assert.equal(await (await focused()).getAttribute('aria-label'), name, 'the field has the focus');
      // The field opens with its text selected, so typing replaces it.
      await field.sendKeys(value, Key.ENTER);
    }

    before(async () => {
      exportFolder = mkdtempSync(join(tmpdir(), 'tendrix-corrections-'));
      process.env.TENDRIX_EXPORT_DIR = exportFolder;
      application = await startSignedIn({ model: false });
      driver = application.driver;
      await driver.manage().window().setRect({ width: 1216, height: 820 });
      await importQuotes(
        driver,
        await Promise.all(
          CORRECTION_QUOTES.map(async (quote) => ({ name: quote.name, data: await quotePdf(quote.lines) })),
        ),
      );
      await openTable();
    });

    after(async () => {
      await application?.stop();
      delete process.env.TENDRIX_EXPORT_DIR;
      if (exportFolder) rmSync(exportFolder, { recursive: true, force: true });
    });

    it('reads the offer without a currency as not price-ranked and proposes the currency its signs name', async () => {
      const badges = await driver.findElements(By.css('.workspace-offer-head .workspace-badge'));
      const ranked = [];
      for (const badge of badges) ranked.push(await text(badge));
      assert.deepEqual(ranked, ['#1 · cost', 'Not price-ranked', '#2 · cost']);
      await openTable();
      assert.equal(await text(await named('Use EUR · Currency · Gamma Ltd')), 'Use EUR');
      await shot(application, 'read');
    });

    it('refuses input it cannot understand and keeps the value; Escape cancels', async () => {
      await enter('Currency · Gamma Ltd', 'euro');
      const message = await driver.wait(until.elementLocated(By.css('.correction-message[role=alert]')), 5_000);
      assert.equal(await text(message), 'Enter a three-letter currency code such as EUR, CHF or SGD.');
      await shot(application, 'refused');
      await (await focused()).sendKeys(Key.ESCAPE);
      const opener = await driver.wait(
        until.elementLocated(By.css('button[aria-label="Currency · Gamma Ltd"]')),
        5_000,
      );
      await driver.wait(
        async () => (await (await focused()).getAttribute('aria-label')) === 'Currency · Gamma Ltd',
        5_000,
      );
      assert.ok(opener);
      assert.equal((await savedDocument()).options.corrections, undefined, 'nothing was entered');
    });

    it('asks which date a validity that reads two ways means, and takes the one chosen by keyboard', async () => {
      const question = 'The document writes “04/05/2099”, which can mean 4 May 2099 or 5 April 2099. Which is meant?';
      const group = await named(`${question} · Validity · Gamma Ltd`);
      assert.equal(await text(await group.findElement(By.css('.correction-keys'))), question);
      const readings = await group.findElements(By.css('button'));
      assert.deepEqual(await Promise.all(readings.map(text)), ['4 May 2099', '5 April 2099']);
      assert.equal((await savedDocument()).options.corrections, undefined, 'nothing is taken before a choice');
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', group);
      await shot(application, 'date-choice');
      await (await named('4 May 2099 · Validity · Gamma Ltd')).sendKeys(Key.TAB);
      assert.equal(await (await focused()).getAttribute('aria-label'), '5 April 2099 · Validity · Gamma Ltd');
      await (await focused()).sendKeys(Key.ENTER);
      await driver.wait(
        async () => (await savedDocument()).options.corrections?.[1]?.validity === '2099-04-05',
        10_000,
      );
      assert.equal((await driver.findElements(By.css('.correction-choice'))).length, 0);
    });

    it('takes the currency and the total entered and ranks every offer', async () => {
      await enter('Currency · Gamma Ltd', 'eur');
      await enter('Quoted total · Beta GmbH', '1.250,00');
      await driver.wait(async () => {
        const badges = await driver.findElements(By.css('.workspace-offer-head .workspace-badge'));
        const shown = await Promise.all(badges.map(text));
        return shown.length === 3 && shown.every((badge) => badge.endsWith('· cost'));
      }, 10_000);
      const priceCard = await driver.findElement(By.css('.workspace-criterion.ranking-card .small-print'));
      assert.equal(await text(priceCard), 'Gamma Ltd');
      assert.match(await text(await driver.findElement(By.css('.workspace-headline'))), /Gamma Ltd/);

      const document = await savedDocument();
      assert.deepEqual(document.options.corrections, {
        1: { currency: 'EUR', validity: '2099-04-05' },
        2: { total_price: 1250 },
      });
      assert.equal(document.quotes[1].currency, null, 'the value read stays as read');
      assert.deepEqual(document.analysis.best, [1]);

      // Three offers and their controls fit the window without sideways scrolling.
      const frame = await driver.findElement(By.css('.workspace-table')).findElement(By.xpath('..'));
      const overflow = await driver.executeScript('return arguments[0].scrollWidth - arguments[0].clientWidth', frame);
      assert.ok(overflow <= 1, `the table scrolls sideways by ${overflow} px`);
      await openTable();
      await driver.executeScript(
        'arguments[0].scrollIntoView({ block: "start" })',
        await driver.findElement(By.css('.workspace-table')),
      );
      await shot(application, 'entered');
    });

    it('shows the source text beside the field while correcting', async () => {
      const name = 'Unit price · Gamma Ltd';
      const opener = await named(name);
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', opener);
      await opener.sendKeys(Key.ENTER);
      const mark = await driver.wait(until.elementLocated(By.css('.correction-source-text mark')), 5_000);
      assert.match(await text(mark), /1\.80/);
      await shot(application, 'editing');
      await (await focused()).sendKeys(Key.ESCAPE);
      await driver.wait(until.elementLocated(By.css(`button[aria-label="${name}"]`)), 5_000);
    });

    it('shows the entered values marked, with the read ones beside them, after reopening from the history', async () => {
      await reloadOnHistory(driver);
      const open = await driver.wait(until.elementLocated(By.css('li.history-entry .history-open')), 20_000);
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', open);
      await open.click();
      await driver.wait(until.elementLocated(By.css('.workspace-brief')), 10_000);
      await openTable();

      const cell = async (name) =>
        (await named(name)).findElement(
          By.xpath('ancestor::div[contains(concat(" ", @class, " "), " correction ")][1]'),
        );
      const currency = await cell('Currency · Gamma Ltd');
      assert.match(await text(currency), /^EUR ?entered/);
      assert.match(await text(currency), /read: Not specified/);
      const total = await cell('Quoted total · Beta GmbH');
      assert.match(await text(total), /^€1,250\.00 ?entered/);
      assert.match(await text(total), /read: Not specified/);
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', total);
      await shot(application, 'reopened');

      // One action restores the value read, and a second entry brings the correction back.
      await (await named('Restore the value read · Quoted total · Beta GmbH')).click();
      await driver.wait(async () => (await savedDocument()).options.corrections[2] === undefined, 10_000);
      await enter('Quoted total · Beta GmbH', '1,250.00');
      await driver.wait(async () => (await savedDocument()).options.corrections[2]?.total_price === 1250, 10_000);
    });

    it('exports the corrected values and says which were entered', async () => {
      await driver
        .findElement(
          By.xpath(`//section[contains(@class,'sharing-actions')]//button[normalize-space()='Export table…']`),
        )
        .click();
      const item = await driver.wait(
        until.elementLocated(By.css('[role=menu] [role=menuitem][data-format=csv]')),
        10_000,
      );
      await item.click();
      const status = await driver.findElement(By.css('[data-testid=sharing-status]'));
      await driver.wait(async () => (await text(status)).startsWith('File saved:'), 60_000);
      const path = (await text(status)).slice('File saved: '.length);
      const rows = parse(readFileSync(path).subarray(3).toString('utf8'));
      const byLabel = new Map(rows.map((row) => [row[0], row.slice(1)]));
      assert.deepEqual(rows[0], ['Quote details', 'Alpha s.r.o.', 'Gamma Ltd', 'Beta GmbH']);
      assert.deepEqual(byLabel.get('Currency'), ['EUR', 'EUR', 'EUR']);
      assert.equal(Number(byLabel.get('Quoted total')[2]), 1250);
      assert.deepEqual(byLabel.get('Entered by the purchaser'), ['None', 'Currency · Validity', 'Quoted total']);
    });

    it('lists, finds and charts the comparison under the supplier and price entered', async () => {
      await enter('Supplier · Beta GmbH', 'Foo Bar');
      await driver.wait(until.elementLocated(By.css('button[aria-label="Unit price · Foo Bar"]')), 10_000);
      await enter('Unit price · Foo Bar', '1,60');
      await driver.wait(async () => (await savedDocument()).options.corrections[2]?.unit_price === 1.6, 10_000);
      const { analysis } = await savedDocument();
      assert.equal(analysis.recommended ?? analysis.best[0], 2, 'the entered price makes Foo Bar the best offer');
      const cost = analysis.offers[2].comparisonCost ?? analysis.offers[2].landed;

      await reloadOnHistory(driver);
      const entry = await driver.findElement(By.css('li.history-entry'));
      assert.equal(
        await text(await entry.findElement(By.css('.history-suppliers'))),
        'Alpha s.r.o. · Gamma Ltd · Foo Bar',
      );
      assert.equal(await text(await entry.findElement(By.css('.history-names'))), 'Foo Bar');
      assert.equal(
        await text(await entry.findElement(By.css('.history-amount'))),
        new Intl.NumberFormat('en-GB', { style: 'currency', currency: 'EUR' }).format(cost),
      );
      const card = await driver.findElement(By.css('article.history-trend[aria-label="Foo Bar"]'));
      assert.equal(await text(await card.findElement(By.css('.history-trend-value'))), '1.6');
      assert.match(await text(card), /Entered by the purchaser/);
      // The price read before the name was corrected is Foo Bar's, and Gamma's carries the currency entered.
      assert.equal(await text(await card.findElement(By.css('.history-trend-prices'))), '2.4 → 1.6 (entered)');
      assert.equal((await driver.findElements(By.css('article.history-trend[aria-label="Beta GmbH"]'))).length, 0);
      const gamma = await driver.findElement(By.css('article.history-trend[aria-label="Gamma Ltd"]'));
      assert.match(await text(await gamma.findElement(By.css('.history-trend-offer p'))), / · EUR\/pcs · /);
      await driver.executeScript('document.querySelector(".shell-page-area").scrollTo(0, 0)');
      await shot(application, 'history-list');
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', card);
      await shot(application, 'history-trend');

      await driver.actions().keyDown(Key.CONTROL).sendKeys('k').keyUp(Key.CONTROL).perform();
      const search = await driver.wait(until.elementLocated(By.css('.shell-search')), 5_000);
      await search.sendKeys('foo bar');
      await driver.wait(async () => (await driver.findElements(By.css('li.history-entry'))).length === 1, 5_000);
      await search.sendKeys(' zzz');
      await driver.wait(until.elementLocated(By.css('.history-no-matches')), 5_000);
    });
  },
);
