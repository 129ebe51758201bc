// Sharing the decision in the real window: three quotes imported, then the result
// page's own buttons save the PDF, print, and export the table as CSV and as a
// workbook into TENDRIX_EXPORT_DIR, where the program writes without a dialog in
// automation. The files are read back as a colleague's programs would read them.
//
// Needs the program, the stand-in model server, and poppler's pdftotext, pdfinfo
// and pdftoppm. PDF pages and screenshots go to tests/e2e/artifacts/.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parse } from 'csv-parse/sync';
import readXlsxFile from 'read-excel-file/node';
import { By, Key, until } from 'selenium-webdriver';
import { artifactsFolder, missingTools } from './harness/index.mjs';
import { command, importQuotes, missingForImport, quotePdf, screenshot, startSignedIn } from './harness/workspace.mjs';
import { IMPORT_QUOTES } from './harness/quote-pdf.mjs';

const missing = [...missingForImport, ...missingTools(['pdftotext', 'pdfinfo', 'pdftoppm'])];

const SUPPLIERS = IMPORT_QUOTES.slice(0, 3);
const TITLE = 'Oak boards Q4';

const text = (element) => element.getAttribute('textContent');
const flat = (value) => value.replace(/\s+/g, ' ').trim();

function today() {
  const now = new Date();
  const pad = (value) => String(value).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

/** The exported table's rows, read as a spreadsheet program reads RFC 4180. */
const parseCsv = (content) => parse(content);

describe('sharing the decision', { skip: missing.length ? `missing ${missing.join(', ')}` : false }, () => {
  let application;
  let exportFolder;
  // What the page shows, to compare the files with.
  let page;

  async function clickButton(label) {
    const button = await application.driver.findElement(
      By.xpath(`//section[contains(@class,'sharing-actions')]//button[normalize-space()='${label}']`),
    );
    await application.driver.wait(until.elementIsEnabled(button), 30_000);
    await button.click();
  }

  /** Waits for the sharing status to name the file written, and returns its path. */
  async function savedPath() {
    const { driver } = application;
    const status = await driver.findElement(By.css('[data-testid=sharing-status]'));
    await driver.wait(
      async () => (await text(status)).startsWith('File saved:') || (await text(status)).startsWith('Could'),
      60_000,
    );
    const shown = await text(status);
    assert.match(shown, /^File saved: /);
    return shown.slice('File saved: '.length);
  }

  before(async () => {
    exportFolder = mkdtempSync(join(tmpdir(), 'tendrix-exports-'));
    // The program passes its environment on; in automation it writes here without a dialog.
    process.env.TENDRIX_EXPORT_DIR = exportFolder;
    application = await startSignedIn({ answer: 'quote' });
    const { driver } = application;
    await importQuotes(
      driver,
      await Promise.all(
        SUPPLIERS.map(async (quote, index) => ({ name: `quote-${index + 1}.pdf`, data: await quotePdf(quote) })),
      ),
    );
    const title = await driver.findElement(By.css('.workspace-title-field input'));
    await driver.executeScript('arguments[0].select()', title);
    await title.sendKeys(TITLE);
    await driver.wait(
      async () =>
        (await driver.findElement(By.css('[data-testid=autosave-status]')).getText()) === 'Automatically saved',
      20_000,
    );

    const shown = async (selector) => {
      const found = await driver.findElements(By.css(selector));
      assert.ok(found.length > 0, `the page shows ${selector}`);
      // A computed figure's note (how it came about) is no part of the figure.
      const figures = await driver.executeScript(
        `return [...document.querySelectorAll(arguments[0])].map((element) => {
           const copy = element.cloneNode(true);
           copy.querySelectorAll('.workspace-cell-note').forEach((note) => note.remove());
           return copy.textContent;
         })`,
        selector,
      );
      return figures.map(flat);
    };
    page = {
      suppliers: await shown('.workspace-table thead .workspace-column-name'),
      totals: await shown('.workspace-table tr.table-total td'),
      headline: (await shown('.workspace-conclusion .workspace-headline'))[0],
      conclusion: (await shown('.workspace-conclusion .workspace-badge'))[0],
    };
    assert.deepEqual(
      page.suppliers,
      SUPPLIERS.map((quote) => quote.supplier),
    );
  });

  after(async () => {
    await application?.stop();
    delete process.env.TENDRIX_EXPORT_DIR;
    if (exportFolder) rmSync(exportFolder, { recursive: true, force: true });
  });

  it('saves the brief and the table as an A4 PDF under the suggested name', async () => {
    await screenshot(application.app, 'result-buttons', { prefix: 'sharing' });
    await clickButton('Save as PDF…');
    const path = await savedPath();
    assert.equal(path, join(exportFolder, `${TITLE} ${today()}.pdf`));
    // Pictures of the pages for a person to look at.
    mkdirSync(artifactsFolder, { recursive: true });
    execFileSync('pdftoppm', ['-r', '70', '-png', path, join(artifactsFolder, 'sharing-pdf-page')]);

    const info = execFileSync('pdfinfo', [path], { encoding: 'utf8' });
    assert.match(info, /Page size:\s+595(\.\d+)? x 842(\.\d+)? pts \(A4\)/);
    const pages = Number(/Pages:\s+(\d+)/.exec(info)[1]);
    const content = flat(execFileSync('pdftotext', [path, '-'], { encoding: 'utf8' }));
    for (const supplier of page.suppliers) assert.ok(content.includes(supplier), `supplier ${supplier}`);
    for (const total of page.totals) assert.ok(content.includes(flat(total)), `total ${total}`);
    assert.ok(content.includes(page.headline), `recommendation line "${page.headline}"`);
    assert.ok(content.includes(page.conclusion), `conclusion "${page.conclusion}"`);
    assert.ok(content.includes('Base currency: EUR'));
    assert.ok(content.includes('Exchange rates used'));

    // The footer on every page: title, saved revision and page count.
    const revisions = await command(application.driver, 'comparison_revisions', { id: await openId() });
    const revision = Math.max(...revisions.map((entry) => entry.number));
    for (let number = 1; number <= pages; number += 1) {
      const pageText = flat(
        execFileSync('pdftotext', ['-f', String(number), '-l', String(number), path, '-'], { encoding: 'utf8' }),
      );
      assert.ok(
        pageText.includes(`${TITLE} · Revision ${revision} ·`),
        `footer of page ${number}: ${pageText.slice(-160)}`,
      );
      assert.ok(pageText.includes(`Page ${number} / ${pages}`), `page number on page ${number}`);
    }

    assert.equal(readdirSync(exportFolder).filter((name) => name.endsWith('.part')).length, 0);
  });

  it('exports the table as CSV with one column per offer and the totals of the page', async () => {
    await clickButton('Export table…');
    const item = await application.driver.wait(
      until.elementLocated(By.css('[role=menu] [role=menuitem][data-format=csv]')),
      10_000,
    );
    await screenshot(application.app, 'export-menu', { prefix: 'sharing' });
    await item.click();
    const path = await savedPath();
    assert.equal(path, join(exportFolder, `${TITLE} ${today()}.csv`));

    const bytes = readFileSync(path);
    assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
    const rows = parseCsv(bytes.subarray(3).toString('utf8'));
    assert.deepEqual(rows[0], ['Quote details', ...page.suppliers]);
    for (const row of rows) assert.equal(row.length, 4, `one column per offer: ${row[0]}`);
    const byLabel = new Map(rows.map((row) => [row[0], row.slice(1)]));
    assert.deepEqual(byLabel.get('Base currency'), ['EUR', 'EUR', 'EUR']);
    const totals = byLabel.get('Estimated landed cost');
    // Plain numbers with a dot, which the page shows as amounts in its language.
    for (const total of totals) assert.match(total, /^\d+(\.\d+)?$/);
    const asShown = totals.map((total) =>
      new Intl.NumberFormat('en', { style: 'currency', currency: 'EUR' }).format(Number(total)),
    );
    assert.deepEqual(asShown, page.totals.map(flat));
  });

  it('exports the workbook from the keyboard, with numbers stored as numbers', async () => {
    const { driver } = application;
    const button = await driver.findElement(By.xpath(`//button[normalize-space()='Export table…']`));
    await driver.executeScript('arguments[0].focus()', button);
    await button.sendKeys(Key.ENTER);
    await driver.wait(until.elementLocated(By.css('[role=menu]')), 10_000);
    // The menu takes the focus on its first item; the arrow moves to the second.
    await driver.wait(
      async () => (await driver.executeScript('return document.activeElement.dataset.format')) === 'csv',
      5_000,
    );
    await driver.switchTo().activeElement().sendKeys(Key.ARROW_DOWN);
    assert.equal(await driver.executeScript('return document.activeElement.dataset.format'), 'xlsx');
    await driver.switchTo().activeElement().sendKeys(Key.ENTER);
    const path = await savedPath();
    assert.equal(path, join(exportFolder, `${TITLE} ${today()}.xlsx`));
    // Focus back on the button that opened the menu.
    assert.equal(await driver.executeScript('return document.activeElement.textContent'), 'Export table…');

    const [sheet] = await readXlsxFile(readFileSync(path));
    assert.deepEqual(sheet.data[0], ['Quote details', ...page.suppliers]);
    const byLabel = new Map(sheet.data.map((row) => [row[0], row.slice(1)]));
    const totals = byLabel.get('Estimated landed cost');
    for (const total of totals) assert.equal(typeof total, 'number');
    assert.deepEqual(
      totals.map((total) => new Intl.NumberFormat('en', { style: 'currency', currency: 'EUR' }).format(total)),
      page.totals.map(flat),
    );
    assert.deepEqual(byLabel.get('Quantity'), [500, 500, 500]);
  });

  it('prints the same layout as the saved PDF', async () => {
    await clickButton('Print…');
    const status = await application.driver.findElement(By.css('[data-testid=sharing-status]'));
    const printed = join(exportFolder, 'print.pdf');
    await application.driver.wait(async () => existsSync(printed) && (await text(status)) === '', 60_000);
    const saved = join(exportFolder, `${TITLE} ${today()}.pdf`);
    const words = (file) => execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
    assert.equal(words(printed), words(saved));
  });

  async function openId() {
    const list = await command(application.driver, 'list_comparisons');
    return list.find((comparison) => comparison.title === TITLE).id;
  }
});
