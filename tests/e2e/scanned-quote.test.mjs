// A scanned quote in the real window: a quote PDF drawn to a page image and wrapped
// back into a PDF is recognised on this machine, its supplier, number, currency and
// total are marked for review, and the evidence view marks the total in the
// recognised text.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix) built with Tesseract,
// the stand-in model server and pdftoppm. Screenshots go to tests/e2e/artifacts/.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { By, until } from 'selenium-webdriver';
import { quotePdfBytes, THREE_SUPPLIERS } from './harness/quote-pdf.mjs';
import { canDrawPages, scannedPdfBytes } from './harness/scanned-pdf.mjs';
import {
  command,
  compare,
  dropFiles,
  fileRows,
  missingForImport,
  newComparison,
  quotePdf,
  screenshot,
  startSignedIn,
  waitForResult,
} from './harness/workspace.mjs';

const SCANNED = THREE_SUPPLIERS[1];
const missing = [...missingForImport, ...(canDrawPages() ? [] : ['pdftoppm'])];

const REVIEW_NOTE = 'Read from a scan: check against the document';

describe('a scanned quote', { skip: missing.length ? `missing ${missing.join(', ')}` : false }, () => {
  let application;
  before(async () => {
    application = await startSignedIn({ answer: 'quote' });
  });
  after(async () => application?.stop());

  it('is recognised, marked for review, and its total marked in the recognised text', async (context) => {
    const { driver } = application;
    const support = await command(driver, 'recognition_languages');
    if (!support.available || support.installed.length === 0) {
      context.skip('this build or machine has no Tesseract');
      return;
    }
    const scan = Buffer.from(await scannedPdfBytes(await quotePdfBytes(SCANNED))).toString('base64');
    await newComparison(driver);
    await dropFiles(driver, [
      { name: 'scanned-beta.pdf', data: scan },
      { name: 'text-alpha.pdf', data: await quotePdf(THREE_SUPPLIERS[0]) },
    ]);
    await fileRows(driver, 2);
    // The page promises scans only where this machine reads them, as it does here.
    await driver.wait(
      until.elementLocated(
        By.xpath(
          `//p[normalize-space()='Supports PDFs with selectable text and scanned PDFs, which are read on this computer.']`,
        ),
      ),
      10_000,
    );
    await driver.findElement(
      By.xpath(`//p[normalize-space()='Choose up to five supplier quotes, with selectable text or scanned.']`),
    );
    await screenshot(application.app, 'new-comparison', { prefix: 'scan' });
    await compare(driver);
    const status = await driver.wait(until.elementLocated(By.css('[data-testid=recognition-progress]')), 30_000);
    assert.match(await status.getText(), /^recognising page 1 of 1$/);
    await screenshot(application.app, 'recognising', { prefix: 'scan', animations: false });
    await waitForResult(driver);

    const readers = await driver.findElement(By.css('[data-testid=readers]'));
    assert.match(await readers.getText(), /scanned-beta\.pdf[\s\S]*Read from a scanned document/);
    await screenshot(application.app, 'result', { prefix: 'scan' });

    const table = await driver.findElement(
      By.xpath(`//details[summary[normalize-space()='Detailed comparison & adjustments']]`),
    );
    await table.findElement(By.css('summary')).click();
    const marked = await driver.wait(async () => {
      const labels = await driver.executeScript(
        `return [...document.querySelectorAll('button.evidence-figure')].map((button) => button.getAttribute('aria-label'))`,
      );
      const scanned = labels.filter((label) => label.includes(REVIEW_NOTE));
      return scanned.length > 0 ? { labels, scanned } : null;
    }, 10_000);
    // Every figure of the scanned quote carries the mark, and none of the other quote.
    for (const label of marked.labels) {
      assert.equal(label.includes(REVIEW_NOTE), label.includes("Beta GmbH's document"), label);
    }
    for (const value of ['Beta GmbH', 'B-200', '1,250.00']) {
      assert.ok(
        marked.scanned.some((label) => label.includes(value)),
        `${value} marked for review among ${marked.scanned.join(' | ')}`,
      );
    }

    const total = await driver.findElement(
      By.xpath(`//button[contains(@aria-label, "Beta GmbH's document") and contains(@aria-label, '1,250.00')]`),
    );
    await driver.executeScript(`arguments[0].scrollIntoView({ block: 'center' })`, total);
    await screenshot(application.app, 'marked-values', { prefix: 'scan' });
    await total.click();
    const mark = await driver.wait(until.elementLocated(By.css('mark')), 10_000);
    assert.match(await mark.getText(), /1,250\.00/);
    const source = await mark.findElement(By.xpath('ancestor::section[1]'));
    const sourceText = await source.getText();
    assert.match(sourceText, /scanned-beta\.pdf[\s\S]*Quote number: B-200/);
    // The review notes beside the recognised text name every value read, the currency too.
    for (const field of ['Supplier', 'Currency', 'Quoted total']) {
      assert.match(sourceText, new RegExp(`${field}: read from a scanned page\\. Check it against the document\\.`));
    }
    await driver.executeScript(`arguments[0].scrollIntoView({ block: 'center' })`, mark);
    await screenshot(application.app, 'evidence-total', { prefix: 'scan' });
  });
});
