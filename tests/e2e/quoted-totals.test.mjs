// Comparing project quotes by their quoted totals in the real window: three quotes of
// several priced lines each, read without a model, are proposed for comparison by
// "Quoted total", ranked by their net totals converted with a manual rate, and the
// cheapest is recommended only once the purchaser has reviewed it. The CSV export
// says which basis the figures are on.
//
// Needs the program, the stand-in model server (see harness/workspace.mjs) and
// poppler's pdftotext and pdftoppm; screenshots and the PDF's first page go to tests/e2e/artifacts/.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parse } from 'csv-parse/sync';
import { By, until } from 'selenium-webdriver';
import {
  command,
  importedComparison,
  importQuotes,
  missingForImport,
  openDisclosures,
  quotePdf,
  screenshot,
  scrollPageTo,
  startSignedIn,
} from './harness/workspace.mjs';
import { artifactsFolder, missingTools } from './harness/index.mjs';
import { PROJECT_QUOTES, projectQuoteLines } from './harness/quote-pdf.mjs';

const [ALPHA, BETA, GAMMA] = PROJECT_QUOTES.map((quote) => quote.supplier);
const flat = (value) => value.replace(/\s+/g, ' ').trim();
const missing = [...missingForImport, ...missingTools(['pdftotext', 'pdftoppm'])];

describe(
  'comparing project quotes by their quoted totals',
  { skip: missing.length ? `missing ${missing.join(', ')}` : false },
  () => {
    let application;
    let exportFolder;
    let known;

    const driver = () => application.driver;
    const autosaved = () =>
      driver().wait(
        async () =>
          (await driver().findElement(By.css('[data-testid=autosave-status]')).getText()) === 'Automatically saved',
        20_000,
      );
    const textOf = async (selector) =>
      flat(await driver().executeScript(`return document.querySelector(arguments[0])?.textContent ?? ''`, selector));
    /** The cost badge of each offer's card in the brief, by offer name. */
    const badges = async () =>
      driver().executeScript(
        `return Object.fromEntries([...document.querySelectorAll('.workspace-offers article')].map((card) =>
           [card.getAttribute('aria-label'), card.querySelector('.workspace-offer-head .workspace-badge').textContent]))`,
      );

    before(async () => {
      exportFolder = mkdtempSync(join(tmpdir(), 'tendrix-exports-'));
      process.env.TENDRIX_EXPORT_DIR = exportFolder;
      application = await startSignedIn({ model: false });
      known = await importQuotes(
        driver(),
        await Promise.all(
          PROJECT_QUOTES.map(async (quote) => ({
            name: `${quote.number}.pdf`,
            data: await quotePdf(projectQuoteLines(quote)),
          })),
        ),
      );
    });

    after(async () => {
      await application?.stop();
      delete process.env.TENDRIX_EXPORT_DIR;
      if (exportFolder) rmSync(exportFolder, { recursive: true, force: true });
    });

    it('proposes "Quoted total" for quotes with several lines and a net total, and saves the choice', async () => {
      const choice = await driver().findElement(By.xpath(`//label[span[normalize-space()='Compare by']]//select`));
      assert.equal(await choice.getAttribute('value'), 'total');
      const saved = await importedComparison(driver(), known);
      assert.equal(saved.options.priceBasis, 'total');
      assert.deepEqual(
        saved.quotes.map((quote) => quote.total_price),
        [2100, 49500, 2250],
      );
      assert.ok((await textOf('.workspace-conclusion')).includes('compared by their quoted totals before tax'));
      // Beta quotes in CZK: no rate yet, so it cannot be priced.
      assert.equal((await badges())[BETA], 'Not price-ranked');
      await screenshot(application.app, 'proposed', { prefix: 'quoted-totals' });
    });

    it('ranks the offers by their net totals converted with the manual rate', async () => {
      await driver().executeScript(
        `document.querySelectorAll('.workspace-inspector details').forEach((section) => { section.open = true; })`,
      );
      const rate = await driver().findElement(By.css(`input[aria-label='1 CZK = EUR']`));
      await rate.sendKeys('0.04');
      await autosaved();
      await driver().wait(async () => (await badges())[BETA] === '#1 · cost', 10_000);
      assert.deepEqual(await badges(), { [ALPHA]: '#2 · cost', [BETA]: '#1 · cost', [GAMMA]: '#3 · cost' });
      // 49,500.00 CZK × 0.04 = 1,980.00 EUR, below Alpha's 2,100.00 and Gamma's 2,250.00.
      const price = await textOf(`.workspace-criteria article[aria-label='Lowest quoted cost']`);
      assert.ok(price.includes('€1,980.00') && price.includes(BETA), price);
      assert.equal(await textOf('.workspace-conclusion .workspace-badge'), 'Purchasing overview');
      await screenshot(application.app, 'ranked', { prefix: 'quoted-totals' });
    });

    it('names the cheapest offer as the recommendation once the purchaser has reviewed it', async () => {
      await openDisclosures(driver());
      const review = await driver().findElement(
        By.css(`.workspace-table input[type=checkbox][aria-label$='· ${BETA}']`),
      );
      await scrollPageTo(driver(), review);
      await review.click();
      await autosaved();
      await driver().wait(
        async () => (await textOf('.workspace-conclusion .workspace-badge')) === 'Recommended candidate',
        10_000,
      );
      assert.equal(await textOf('.workspace-conclusion .workspace-headline'), BETA);
      const brief = await driver().findElement(By.css('.workspace-brief'));
      await scrollPageTo(driver(), brief);
      await screenshot(application.app, 'recommended', { prefix: 'quoted-totals' });
      const table = await driver().findElement(By.css('.workspace-table'));
      await scrollPageTo(driver(), table);
      await screenshot(application.app, 'table', { prefix: 'quoted-totals' });
    });

    it('exports the table as CSV stating the basis and the converted net totals', async () => {
      const button = await driver().findElement(
        By.xpath(`//section[contains(@class,'sharing-actions')]//button[normalize-space()='Export table…']`),
      );
      await scrollPageTo(driver(), button);
      await button.click();
      const item = await driver().wait(
        until.elementLocated(By.css('[role=menu] [role=menuitem][data-format=csv]')),
        10_000,
      );
      await item.click();
      const status = await driver().findElement(By.css('[data-testid=sharing-status]'));
      await driver().wait(async () => (await status.getAttribute('textContent')).startsWith('File saved:'), 60_000);
      const path = (await status.getAttribute('textContent')).slice('File saved: '.length);

      // The lines compared follow the table after a blank line, with columns of their own.
      const rows = parse(readFileSync(path).subarray(3).toString('utf8'), { relax_column_count: true });
      const byLabel = new Map(rows.map((row) => [row[0], row.slice(1)]));
      assert.deepEqual(rows[0], ['Quote details', ALPHA, BETA, GAMMA]);
      assert.deepEqual(byLabel.get('Compare by'), ['Quoted total', 'Quoted total', 'Quoted total']);
      assert.deepEqual(byLabel.get('Quoted total before tax · EUR'), ['2100', '1980', '2250']);
      assert.deepEqual(byLabel.get('Estimated landed cost'), ['2100', '1980', '2250']);
    });

    it('saves the PDF stating the basis and the scope to confirm', async () => {
      const button = await driver().findElement(
        By.xpath(`//section[contains(@class,'sharing-actions')]//button[normalize-space()='Save as PDF…']`),
      );
      await scrollPageTo(driver(), button);
      await button.click();
      const status = await driver().findElement(By.css('[data-testid=sharing-status]'));
      await driver().wait(async () => (await status.getAttribute('textContent')).endsWith('.pdf'), 60_000);
      const path = (await status.getAttribute('textContent')).slice('File saved: '.length);
      mkdirSync(artifactsFolder, { recursive: true });
      execFileSync('pdftoppm', [
        '-r',
        '70',
        '-f',
        '1',
        '-l',
        '1',
        '-png',
        path,
        join(artifactsFolder, 'quoted-totals-pdf'),
      ]);
      const content = flat(execFileSync('pdftotext', [path, '-'], { encoding: 'utf8' }));
      assert.ok(content.includes('Compare by: Quoted total'), 'the basis in the heading');
      assert.ok(content.includes('Offers were compared by their quoted totals before tax'), 'the scope note');
      assert.ok(content.includes('Compare by Quoted total Quoted total Quoted total'), 'the basis row of the table');
    });

    it('goes back to the unit price when the purchaser chooses it, and forgets the review', async () => {
      const choice = await driver().findElement(By.xpath(`//label[span[normalize-space()='Compare by']]//select`));
      await scrollPageTo(driver(), choice);
      await choice.findElement(By.css(`option[value='unit']`)).click();
      await autosaved();
      await driver().wait(async () => (await badges())[BETA] === 'Not price-ranked', 10_000);
      const saved = (await importedComparison(driver(), known)).options;
      assert.equal(saved.priceBasis, undefined);
      assert.deepEqual(saved.confirmed, []);
    });

    it('shows the lines of each quote under its offer, and the revisions list the change of basis', async () => {
      // Today's reader keeps no lines; a comparison saved with them is opened from the history.
      const amount = (printed) => Number(printed.replace(/,/g, ''));
      const { updatedAt: _updatedAt, analysis: _analysis, ...saved } = await importedComparison(driver(), known);
      const withLines = {
        ...saved,
        title: 'Conveyor retrofit',
        quotes: saved.quotes.map((quote, index) => ({
          ...quote,
          lines: PROJECT_QUOTES[index].lines.map(([item, quantity, price, total]) => ({
            item,
            quantity: Number(quantity.split(' ')[0]),
            unit: quantity.split(' ')[1],
            unit_price: amount(price),
            amount: amount(total),
          })),
        })),
        options: { ...saved.options, priceBasis: 'total', confirmed: [1] },
      };
      await command(driver(), 'save_comparison', { data: withLines });

      await driver().navigate().refresh();
      await driver().wait(until.elementLocated(By.css('.shell')), 20_000);
      await driver().wait(
        () => driver().executeScript('return !document.getElementById("splash") && document.body.className === ""'),
        10_000,
      );
      await driver()
        .findElement(By.xpath(`//section[contains(@class,'dashboard')]//button[normalize-space()='History']`))
        .click();
      const entry = await driver().wait(
        until.elementLocated(
          By.xpath(`//li[contains(@class,'history-entry')][button[@aria-label='Open comparison: Conveyor retrofit']]`),
        ),
        20_000,
      );
      await entry.findElement(By.css('.history-revisions')).click();
      const panel = await driver().wait(until.elementLocated(By.css('.history-revision-panel')), 10_000);
      const changes = await driver().executeScript(
        `return [...arguments[0].querySelectorAll('.history-basis-change')].map((line) => line.textContent)`,
        panel,
      );
      assert.deepEqual(changes.map(flat), [
        'Compare by: Unit price × quantity → Quoted total',
        'Compare by: Quoted total → Unit price × quantity',
      ]);
      await screenshot(application.app, 'revisions', { prefix: 'quoted-totals' });

      const open = await entry.findElement(By.css('.history-open'));
      await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', open);
      await open.click();
      await driver().wait(
        async () => (await driver().findElements(By.css('.workspace-quote-lines'))).length === 3,
        10_000,
      );
      const beta = await driver().findElement(By.css(`.workspace-quote-lines[aria-label='Quoted lines · ${BETA}']`));
      const rows = await driver().executeScript(
        `return [...arguments[0].querySelectorAll('tbody tr')].map((row) => [...row.cells].map((cell) => cell.textContent))`,
        beta,
      );
      assert.equal(rows.length, 4);
      assert.deepEqual(rows[2].map(flat), ['Safety guards2 pcs × CZK 2,250.00', 'CZK 4,500.00']);
      await scrollPageTo(driver(), beta);
      await screenshot(application.app, 'lines', { prefix: 'quoted-totals' });
    });
  },
);
