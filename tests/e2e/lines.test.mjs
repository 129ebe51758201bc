// Quotes of several lines compared line by line in the real window: three fastener
// quotes of 5, 4 and 5 priced lines, read without a model, are paired into items (the
// bolt by its part number printed two ways); the purchaser unpairs one wrong pairing
// by keyboard; the totals over the common items and the split award match the figures
// computed by hand (see ITEM_QUOTES); the workbook carries a Lines sheet; and the
// comparison reopened from the history keeps the pairing as left.
//
// Needs the program and the stand-in model server (see harness/workspace.mjs);
// screenshots go to tests/e2e/artifacts/.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import readXlsxFile from 'read-excel-file/node';
import { By, Key, until } from 'selenium-webdriver';
import { reloadOnHistory } from './harness/page.mjs';
import {
  importedComparison,
  importQuotes,
  missingForImport,
  quotePdf,
  screenshot,
  scrollPageTo,
  startSignedIn,
} from './harness/workspace.mjs';
import { ITEM_QUOTES, itemQuoteLines } from './harness/quote-pdf.mjs';

const [ALPHA, BETA, GAMMA] = ITEM_QUOTES.map((quote) => quote.supplier);
const flat = (value) => value.replace(/\s+/g, ' ').trim();

describe(
  'quotes of several lines compared line by line',
  { skip: missingForImport.length ? `missing ${missingForImport.join(', ')}` : false },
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
    /** Each item row: which line of each offer it holds, as the pairing selects show it. */
    const rows = () =>
      driver().executeScript(
        `return [...document.querySelectorAll('[data-testid=line-comparison] tbody tr')].map((row) =>
         [...row.querySelectorAll('td')].map((cell) => cell.querySelector('.workspace-line-missing') ? null : cell.querySelector('.workspace-line-amount')?.textContent))`,
      );
    const textOf = async (selector) =>
      flat(await driver().executeScript(`return document.querySelector(arguments[0])?.textContent ?? ''`, selector));

    before(async () => {
      exportFolder = mkdtempSync(join(tmpdir(), 'tendrix-exports-'));
      process.env.TENDRIX_EXPORT_DIR = exportFolder;
      application = await startSignedIn({ model: false });
      await driver().manage().window().setRect({ width: 1400, height: 900 });
      known = await importQuotes(
        driver(),
        await Promise.all(
          ITEM_QUOTES.map(async (quote) => ({
            name: `${quote.number}.pdf`,
            data: await quotePdf(itemQuoteLines(quote)),
          })),
        ),
      );
    });

    after(async () => {
      await application?.stop();
      delete process.env.TENDRIX_EXPORT_DIR;
      if (exportFolder) rmSync(exportFolder, { recursive: true, force: true });
    });

    it('pairs the lines into items, the bolt by its part number', async () => {
      await driver().executeScript(
        `document.querySelectorAll('.workspace-inspector details').forEach((section) => { section.open = true; })`,
      );
      await driver().findElement(By.css(`input[aria-label='1 CZK = EUR']`)).sendKeys('0.04');
      await autosaved();
      const table = await driver().wait(until.elementLocated(By.css('[data-testid=line-comparison]')), 10_000);
      await scrollPageTo(driver(), table);
      const shown = await rows();
      assert.equal(shown.length, 7);
      assert.deepEqual(
        shown.map((row) => row.map((cell) => cell !== null)),
        [
          [true, true, true],
          [true, true, true],
          [true, true, true],
          [true, false, false],
          [true, false, true],
          [false, true, false],
          [false, false, true],
        ],
      );
      await screenshot(application.app, 'paired-1400', { prefix: 'lines' });
      await driver().manage().window().setRect({ width: 1216, height: 820 });
      await scrollPageTo(driver(), table);
      await screenshot(application.app, 'paired-1216', { prefix: 'lines' });
    });

    it('unpairs the installation by keyboard and keeps the common scope and split award', async () => {
      const unpair = await driver().findElement(By.css(`button[aria-label='Unpair · ${GAMMA} · 5. Installation']`));
      await driver().executeScript('arguments[0].focus()', unpair);
      await driver().switchTo().activeElement().sendKeys(Key.ENTER);
      await autosaved();
      await driver().wait(async () => (await rows()).length === 8, 10_000);
      const scope = await driver().executeScript(
        `return [...document.querySelector('[data-testid=common-scope]').cells].map((cell) => cell.textContent)`,
      );
      assert.deepEqual(scope, ['Items every offer quotes (3)', '€350.00', '€320.00', '€340.00']);
      assert.equal(await textOf('[data-testid=split-total]'), '€355.00');
      assert.equal(await textOf('[data-testid=best-single]'), '€360.00');
      assert.equal(await textOf('[data-testid=split-difference]'), '€5.00');
      const saved = await importedComparison(driver(), known);
      assert.deepEqual(saved.options.linePairs.at(-1), { 2: 3 });
      const notes = await driver().executeScript(
        `return [...document.querySelectorAll('[data-testid=line-note]')].map((note) => note.textContent)`,
      );
      assert.ok(
        notes.some((note) => note.includes('€5.00') && note.includes(BETA)),
        notes.join(' | '),
      );
      await screenshot(application.app, 'unpaired-1216', { prefix: 'lines' });
    });

    /** Saves the comparison through a sharing action and answers the saved file's path. */
    async function exported(format) {
      const section = `//section[contains(@class,'sharing-actions')]`;
      const label = format === 'pdf' ? 'Save as PDF…' : 'Export table…';
      const button = await driver().findElement(By.xpath(`${section}//button[normalize-space()='${label}']`));
      await scrollPageTo(driver(), button);
      await driver().wait(until.elementIsEnabled(button), 30_000);
      await button.click();
      if (format !== 'pdf') {
        await (
          await driver().wait(
            until.elementLocated(By.css(`[role=menu] [role=menuitem][data-format=${format}]`)),
            10_000,
          )
        ).click();
      }
      const status = await driver().findElement(By.css('[data-testid=sharing-status]'));
      await driver().wait(async () => (await status.getAttribute('textContent')).endsWith(`.${format}`), 60_000);
      return (await status.getAttribute('textContent')).slice('File saved: '.length);
    }

    it("exports a workbook whose Lines sheet holds every item with each offer's line", async () => {
      const path = await exported('xlsx');
      const sheets = await readXlsxFile(readFileSync(path));
      assert.equal(sheets.length, 2, sheets.map((each) => each.sheet).join(', '));
      const lines = sheets[1].data.map((row) => row.map(String).join(' | '));
      const bolt = lines.find((row) => row.includes('AB-100 Hex bolt M8x40'));
      assert.ok(bolt, lines.join('\n'));
      assert.match(bolt, /\| 200 \| 160 \| 190$/, 'the bolt from each offer, in EUR');
      assert.ok(
        lines.some((row) => row.includes('Spring washer 8 mm')),
        'an item one offer quotes alone',
      );
    });

    it('prints the lines table, its common scope and the split award into the PDF', async () => {
      const text = flat(execFileSync('pdftotext', ['-layout', await exported('pdf'), '-'], { encoding: 'utf8' }));
      const lines = text.slice(text.lastIndexOf('Lines compared'));
      assert.ok(lines.length > 'Lines compared'.length, 'the PDF carries the lines table');
      // Cells wrap in the printed table: each item's amounts stand together on its row.
      assert.match(lines, /€200\.00 €160\.00 €190\.00/, 'the bolt from each offer, in EUR');
      assert.match(lines, /€350\.00 €320\.00 €340\.00/, 'the totals over the three common items');
      assert.match(lines, /€355\.00/, 'the split award');
      // Beta's and Gamma's shipping equal one of their own lines' amounts by chance; it is not taken as inside the total.
      assert.doesNotMatch(text, /Shipping · EUR €40\.00 €0\.00 €0\.00/);
    });

    it('keeps the pairing as left when the comparison is reopened from the history', async () => {
      await reloadOnHistory(driver());
      const open = await driver().wait(until.elementLocated(By.css('li.history-entry .history-open')), 20_000);
      await driver().executeScript('arguments[0].scrollIntoView({ block: "center" })', open);
      await open.click();
      await driver().executeScript(
        `document.querySelectorAll('.workspace-inspector details').forEach((section) => { section.open = true; })`,
      );
      const table = await driver().wait(until.elementLocated(By.css('[data-testid=line-comparison]')), 10_000);
      await scrollPageTo(driver(), table);
      await driver().wait(async () => (await rows()).length === 8, 10_000);
      assert.equal(await textOf('[data-testid=split-total]'), '€355.00');
      await screenshot(application.app, 'reopened', { prefix: 'lines' });
    });
  },
);
