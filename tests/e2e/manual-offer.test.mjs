// An offer with no document, in the real window without a model: two quote PDFs are
// imported, a telephone quote is added by keyboard and its supplier, currency and total
// are entered through the controls named by row and offer. Priced by the quoted totals
// it ranks first; the comparison reopened from History shows it as it was left; the PDF
// and the workbook say that it has no document; removing it is a revision of its own.
//
// Needs the program, the stand-in model server and pdftotext. Screenshots go to
// tests/e2e/artifacts/.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import readXlsxFile from 'read-excel-file/node';
import { By, Key, until } from 'selenium-webdriver';
import { missingTools } from './harness/index.mjs';
import { reloadOnHistory } from './harness/page.mjs';
import { THREE_SUPPLIERS } from './harness/quote-pdf.mjs';
import {
  autosaveStatus,
  command,
  enterValue,
  exportResult,
  importQuotes,
  missingForImport,
  openDetailTable,
  quotePdf,
  screenshot,
  startWithExportFolder,
} from './harness/workspace.mjs';

const missing = [...missingForImport, ...missingTools(['pdftotext'])];
const TELEPHONE = 'Telephone or e-mail quote';
const SUPPLIER = 'Gamma Timber Ltd';

const text = async (element) => (await element.getAttribute('textContent')).replace(/\s+/g, ' ').trim();

describe(
  'an offer with no document',
  { skip: missing.length ? `missing ${missing.join(', ')}` : false, timeout: 300_000 },
  () => {
    let application;
    let driver;
    let session;
    let comparisonId;
    const shot = (name) => screenshot(application.app, name, { prefix: 'manual-offer' });
    const activeLabel = async () => driver.switchTo().activeElement().getAttribute('aria-label');
    const savedDocument = async () => {
      await driver.wait(async () => (await autosaveStatus(driver)) === 'Automatically saved', 20_000);
      const listed = await command(driver, 'list_comparisons');
      return listed.find((comparison) => comparison.id === comparisonId) ?? listed[0];
    };
    const readerRows = async () =>
      Promise.all((await driver.findElements(By.css('[data-testid=readers] li'))).map(text));
    const addButton = () =>
      driver.findElement(By.xpath(`//button[normalize-space()='Add an offer without a document']`));
    const imported = async () => (await driver.findElements(By.css('[data-testid=readers] li'))).length > 0;

    before(async () => {
      session = await startWithExportFolder('tendrix-manual-offer-');
      application = session.application;
      driver = application.driver;
    });

    after(async () => {
      await session?.stop();
    });

    it('adds a telephone offer by keyboard, takes its values and ranks it by its total', async () => {
      await importQuotes(driver, [
        { name: 'alpha.pdf', data: await quotePdf(THREE_SUPPLIERS[0]) },
        { name: 'beta.pdf', data: await quotePdf(THREE_SUPPLIERS[1]) },
      ]);
      comparisonId = (await command(driver, 'list_comparisons'))[0].id;

      const add = await addButton();
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', add);
      await add.sendKeys(Key.ENTER);
      // The focus moves to the new offer's first control.
      await driver.wait(async () => (await activeLabel()) === `Supplier · ${TELEPHONE}`, 10_000);
      assert.match((await readerRows())[2], new RegExp(`^${TELEPHONE} ?No document: every value is entered by hand`));

      await enterValue(driver, `Supplier · ${TELEPHONE}`, SUPPLIER);
      await enterValue(driver, `Currency · ${SUPPLIER}`, 'eur');
      await enterValue(driver, `Quoted total · ${SUPPLIER}`, '900.00');
      const choice = await driver.findElement(By.xpath(`//label[span[normalize-space()='Compare by']]//select`));
      await choice.findElement(By.css(`option[value='total']`)).click();

      await driver.wait(async () => (await savedDocument()).options.priceBasis === 'total', 10_000);
      const saved = await savedDocument();
      assert.equal(saved.quotes.length, 3);
      assert.deepEqual(
        {
          filename: saved.quotes[2].filename,
          withoutDocument: saved.quotes[2].withoutDocument,
          supplier: saved.quotes[2].supplier,
          source: saved.quotes[2].source,
        },
        { filename: TELEPHONE, withoutDocument: true, supplier: null, source: '' },
      );
      assert.deepEqual(saved.options.corrections['2'], { supplier: SUPPLIER, currency: 'EUR', total_price: 900 });
      assert.equal(saved.analysis.offers[2].rank, 1, 'the telephone offer is the cheapest');
      assert.deepEqual(saved.analysis.best, [2]);

      const brief = await driver.findElement(By.css('.workspace-brief'));
      const brief_text = await text(brief);
      assert.match(brief_text, new RegExp(`Lowest quoted cost.*${SUPPLIER}`));
      assert.match(brief_text, /This offer has no document \(a telephone or e-mail quote\)/);
      // Every value of the offer is marked as entered; none offers a place in a document.
      const header = await driver.findElement(By.xpath(`//thead//th[.//button[@aria-label='Supplier · ${SUPPLIER}']]`));
      assert.match(await text(header), /entered/);
      assert.equal(
        (await driver.findElements(By.css(`button.evidence-figure[aria-label*="${SUPPLIER}"]`))).length,
        0,
        'no figure of the offer points into a document',
      );
      const sources = await driver.findElements(By.css('.workspace-source h3'));
      assert.deepEqual(await Promise.all(sources.map(text)), ['alpha.pdf', 'beta.pdf']);

      await driver.executeScript('arguments[0].scrollIntoView({ block: "start" })', brief);
      await shot('brief');
      await driver.executeScript('arguments[0].scrollIntoView({ block: "start" })', header);
      await shot('table');
      // The side pane keeps its place while the page scrolls; its end shows at the end of the page.
      await driver.executeScript(
        `const area = document.querySelector('.shell-page-area'); area.scrollTo(0, area.scrollHeight)`,
      );
      await shot('readers');
    });

    it('reopens the comparison from History as it was left', async (context) => {
      if (!(await imported())) return context.skip('nothing imported');
      const { title } = await savedDocument();
      const revisions = (await command(driver, 'comparison_revisions', { id: comparisonId })).length;
      await reloadOnHistory(driver);
      const open = await driver.findElement(
        By.css(`.history-entry:not([hidden]) [aria-label="Open comparison: ${title}"]`),
      );
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', open);
      await driver.wait(until.elementIsVisible(open), 10_000);
      await open.click();
      await driver.wait(until.elementLocated(By.css('.workspace-brief')), 10_000);

      assert.match((await readerRows())[2], new RegExp(`^${TELEPHONE} ?No document: every value is entered by hand`));
      await openDetailTable(driver);
      const supplier = await driver.findElement(By.css(`button[aria-label="Supplier · ${SUPPLIER}"]`));
      assert.ok(supplier, 'the entered supplier names the offer');
      assert.match(await text(await driver.findElement(By.css('.workspace-brief'))), /This offer has no document/);
      const reopened = await savedDocument();
      assert.deepEqual(reopened.options.corrections['2'], { supplier: SUPPLIER, currency: 'EUR', total_price: 900 });
      assert.equal(reopened.analysis.offers[2].rank, 1);
      // Opening is no change: no revision is added.
      assert.equal((await command(driver, 'comparison_revisions', { id: comparisonId })).length, revisions);
      await shot('reopened');
    });

    it('says in the PDF and the workbook that the offer has no document', async (context) => {
      if (!(await imported())) return context.skip('nothing imported');
      const pdf = execFileSync('pdftotext', [await exportResult(driver, 'Save as PDF…'), '-'], {
        encoding: 'utf8',
      }).replace(/\s+/g, ' ');
      assert.match(pdf, new RegExp(SUPPLIER));
      assert.match(pdf, /This offer has no document/);
      assert.match(pdf, /No document \(entered by hand\)/);

      const [sheet] = await readXlsxFile(readFileSync(await exportResult(driver, 'Export table…', 'xlsx')));
      const rows = sheet.data.map((row) => row.map((cell) => (cell === null ? '' : String(cell))));
      const header = rows.find((row) => row.includes(SUPPLIER));
      assert.ok(header, 'the offer has a column of its own');
      const column = header.indexOf(SUPPLIER);
      const row_of = (label) => rows.find((row) => row[0] === label);
      assert.equal(row_of('File')?.[column], 'No document (entered by hand)');
      assert.equal(row_of('Entered by the purchaser')?.[column], 'Supplier · Currency · Quoted total');
    });

    it('removes the offer again, as a revision', async (context) => {
      if (!(await imported())) return context.skip('nothing imported');
      const revisions = (await command(driver, 'comparison_revisions', { id: comparisonId })).length;
      const remove = await driver.findElement(By.css(`button[aria-label="Remove offer · ${SUPPLIER}"]`));
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', remove);
      await remove.sendKeys(Key.ENTER);
      await driver.wait(async () => (await savedDocument()).quotes.length === 2, 10_000);
      const saved = await savedDocument();
      assert.equal(saved.options.corrections, undefined);
      assert.equal((await readerRows()).length, 2);
      assert.equal(await activeLabel(), null, 'the focus is back on the add action');
      assert.equal(await text(await driver.switchTo().activeElement()), 'Add an offer without a document');
      assert.equal((await command(driver, 'comparison_revisions', { id: comparisonId })).length, revisions + 1);
    });
  },
);
