// The comparison workspace in the real window: quote PDFs generated here are dropped
// on the new-comparison page, read and extracted by the stand-in model server, and
// the result page is checked, edited and saved as a purchaser would.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix) and the stand-in model
// server (TENDRIX_MODEL_SERVER, default build/tests/doubles/model-server/llama-server);
// the window is started through the shared harness.
// Screenshots go to tests/e2e/artifacts/.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { By, until } from 'selenium-webdriver';
import {
  autosaveStatus,
  command,
  compare,
  comparisonIds,
  dropFiles,
  fileRows,
  importedComparison,
  importQuotes,
  missingForImport,
  newComparison,
  openDisclosures,
  quotePdf,
  screenshot,
  scrollPageTo,
  signIn,
  startApplication,
  startSignedIn,
  waitForResult,
} from './harness/workspace.mjs';
import { programExited } from './harness/waits.mjs';
import { IMPORT_QUOTES } from './harness/quote-pdf.mjs';

const missing = missingForImport;

// ---- Quote PDFs ----

const SUPPLIERS = IMPORT_QUOTES;

// The comparison open on the result page, identified when it was imported.
let openId = null;

async function openComparison(driver) {
  const list = await command(driver, 'list_comparisons');
  return list.find((comparison) => comparison.id === openId);
}

const quoteFiles = await Promise.all(
  SUPPLIERS.map(async (quote, index) => ({ name: `quote-${index + 1}.pdf`, data: await quotePdf(quote) })),
);

describe(
  'comparison workspace with the stand-in model answering',
  { skip: missing.length ? `missing ${missing.join(', ')}` : false },
  () => {
    let application;
    before(async () => {
      application = await startSignedIn({ answer: 'quote', delay: 900 });
    });
    after(async () => application?.stop());

    it('imports three quotes to a ranked result', async () => {
      const { driver } = application;
      await newComparison(driver);
      const before = await comparisonIds(driver);
      await dropFiles(driver, [
        ...quoteFiles.slice(0, 3),
        { name: 'terms.docx', data: Buffer.from('not a quote').toString('base64') },
      ]);
      await fileRows(driver, 3);
      assert.equal(
        await driver.findElement(By.css('.workspace-picker-message')).getAttribute('textContent'),
        'Only PDF files can be selected.',
      );
      await screenshot(application.app, 'new-comparison');

      await compare(driver);
      await driver.wait(until.elementLocated(By.css('.workspace-progress-done')), 30_000);
      await screenshot(application.app, 'progress', { animations: false });

      await waitForResult(driver);
      await screenshot(application.app, 'result-brief');
      const priceCard = await driver.findElement(By.css('.workspace-criterion-success')).getText();
      assert.match(priceCard, /Lowest quoted cost/i);
      assert.match(priceCard, /Alpha s\.r\.o\./);
      const ranks = await driver.findElements(By.css('.workspace-offer .workspace-offer-head .workspace-badge'));
      assert.deepEqual(await Promise.all(ranks.map((badge) => badge.getText())), [
        '#1 · cost',
        '#3 · cost',
        '#2 · cost',
      ]);

      const saved = await importedComparison(driver, before);
      openId = saved.id;
      assert.deepEqual(
        saved.quotes.map((quote) => quote.supplier),
        ['Alpha s.r.o.', 'Beta GmbH', 'Gamma Ltd'],
      );
      assert.deepEqual(saved.analysis.eligible, [0, 2, 1]);

      await openDisclosures(driver);
      await scrollPageTo(
        driver,
        await driver.findElement(By.xpath(`//details[summary[normalize-space()='Detailed comparison & adjustments']]`)),
      );
      await screenshot(application.app, 'detailed-table');
      const heads = await driver.findElements(By.css('.workspace-table thead th'));
      assert.match(await heads[1].getText(), /^#1 · /);

      await driver
        .findElement(By.xpath(`//button[starts-with(normalize-space(), 'Generate supplier clarification')]`))
        .click();
      const clarification = await driver.findElement(By.css('.workspace-clarification'));
      assert.match(
        await clarification.getAttribute('value'),
        /^Hello, please confirm the following details for your offer:\nAlpha s\.r\.o\. · A-100\n/,
      );
      await scrollPageTo(
        driver,
        await driver.findElement(By.xpath(`//section[.//h2[normalize-space()='Generate supplier clarification']]`)),
      );
      await screenshot(application.app, 'clarification');
    });

    it('saves a title typed letter by letter once, 250 ms after the last key', async () => {
      const { driver } = application;
      await driver.executeScript(`document.querySelector('.shell-page-area').scrollTo(0, 0)`);
      const saved = await openComparison(driver);
      const before = (await command(driver, 'comparison_revisions', { id: saved.id })).length;
      const title = await driver.findElement(By.css('.workspace-title-field input'));
      const named = await title.getAttribute('value');
      // Every status the page shows is recorded: on a busy machine the save may end before a read.
      await driver.executeScript(`
      const status = document.querySelector('[data-testid=autosave-status]');
      window.shownStatuses = [];
      new MutationObserver(() => window.shownStatuses.push(status.textContent)).observe(status, { subtree: true, childList: true, characterData: true });`);
      await title.sendKeys(' oak');
      await driver.wait(async () => (await autosaveStatus(driver)) === 'Automatically saved', 5_000);
      assert.ok((await driver.executeScript('return window.shownStatuses')).includes('Saving…'));
      const after = await command(driver, 'comparison_revisions', { id: saved.id });
      assert.equal(after.length, before + 1);
      assert.equal((await openComparison(driver)).title, `${named} oak`);
    });

    it('refuses an emptied title: Save disabled and the autosave reports the failure', async () => {
      const { driver } = application;
      const title = await driver.findElement(By.css('.workspace-title-field input'));
      await driver.executeScript('arguments[0].select()', title);
      await title.sendKeys('\uE003');
      await driver.wait(async () => (await autosaveStatus(driver)) === 'Not saved. Try Save comparison again.', 5_000);
      assert.equal(await driver.findElement(By.css('.workspace-save')).isEnabled(), false);
      await title.sendKeys('Oak boards 2026');
      await driver.wait(async () => (await autosaveStatus(driver)) === 'Automatically saved', 5_000);
    });

    it('clears two ticked review boxes when the unit changes', async () => {
      const { driver } = application;
      await openDisclosures(driver);
      const boxes = await driver.findElements(By.css('.workspace-table input[type=checkbox]'));
      await boxes[0].click();
      await boxes[1].click();
      await driver.wait(async () => (await openComparison(driver)).options.confirmed.length === 2, 5_000);
      const unit = await driver.findElement(By.xpath(`//label[span[normalize-space()='Unit']]/select`));
      await unit.findElement(By.css('option[value="kg"]')).click();
      const after = await driver.findElements(By.css('.workspace-table input[type=checkbox]'));
      assert.deepEqual(await Promise.all(after.map((box) => box.isSelected())), [false, false, false]);
      await driver.wait(async () => (await openComparison(driver)).options.confirmed.length === 0, 5_000);
    });

    it("refuses to replace offer 2 with another supplier's PDF but keeps the earlier state as a revision", async () => {
      const { driver } = application;
      const saved = await openComparison(driver);
      const revisions = (await command(driver, 'comparison_revisions', { id: saved.id })).length;
      await openDisclosures(driver);
      await driver.executeScript(
        `const file = new File([Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0))], 'omega.pdf', { type: 'application/pdf' });
       const transfer = new DataTransfer();
       transfer.items.add(file);
       const input = document.querySelectorAll('.workspace-revision input[type=file]')[1];
       input.files = transfer.files;
       input.dispatchEvent(new Event('change', { bubbles: true }));`,
        quoteFiles[3].data,
      );
      const mismatch =
        'This document names a different supplier. Start a new comparison instead of replacing this offer.';
      await driver.wait(
        async () => (await driver.findElement(By.css('.workspace-page-status')).getText()) === mismatch,
        30_000,
      );
      const after = await openComparison(driver);
      assert.deepEqual(
        after.quotes.map((quote) => quote.supplier),
        ['Alpha s.r.o.', 'Beta GmbH', 'Gamma Ltd'],
      );
      assert.equal((await command(driver, 'comparison_revisions', { id: saved.id })).length, revisions + 1);
    });

    it('processes two byte-identical files once and names the second in the brief', async () => {
      const { driver } = application;
      await newComparison(driver);
      const before = await comparisonIds(driver);
      await dropFiles(driver, [quoteFiles[0], { ...quoteFiles[0], name: 'copy of quote-1.pdf' }, quoteFiles[1]]);
      await fileRows(driver, 3);
      await compare(driver);
      await driver.wait(async () => {
        const states = await driver.findElements(By.css('.workspace-progress-state'));
        const texts = await Promise.all(states.map((state) => state.getText().catch(() => '')));
        return texts[0] === 'Completed' && texts[1] === 'Completed';
      }, 30_000);
      await waitForResult(driver);
      assert.equal(
        await driver.findElement(By.css('.workspace-duplicates')).getText(),
        'Duplicate files counted only once: copy of quote-1.pdf',
      );
      const saved = await importedComparison(driver, before);
      openId = saved.id;
      assert.equal(saved.quotes.length, 2);
      assert.deepEqual(saved.quotes[0].duplicateFiles, ['copy of quote-1.pdf']);
    });

    it('goes on when the second of three files fails', async () => {
      const { driver } = application;
      await newComparison(driver);
      const before = await comparisonIds(driver);
      await dropFiles(driver, [
        quoteFiles[0],
        { name: 'broken.pdf', data: Buffer.from('this is not a PDF at all').toString('base64') },
        quoteFiles[2],
      ]);
      await fileRows(driver, 3);
      await compare(driver);
      await driver.wait(async () => {
        const rows = await driver.findElements(By.css('.workspace-progress-failed .workspace-progress-state'));
        return rows.length === 1 && (await rows[0].getText()) === 'Failed';
      }, 30_000);
      await waitForResult(driver);
      // The file that could not be read is named with its reason where the files are listed.
      const leftOut = await driver.findElement(By.css('.workspace-reader-left-out')).getText();
      assert.match(leftOut, /^broken\.pdf\s*Left out of the comparison\s*\S.+/);
      const saved = await importedComparison(driver, before);
      openId = saved.id;
      assert.deepEqual(
        saved.quotes.map((quote) => quote.filename),
        ['quote-1.pdf', 'quote-3.pdf'],
      );
    });
  },
);

describe(
  'comparison workspace when the model step fails',
  { skip: missing.length ? `missing ${missing.join(', ')}` : false },
  () => {
    let application;
    before(async () => {
      application = await startSignedIn({ answer: 'status-500' });
    });
    after(async () => application?.stop());

    it('keeps what the document text yields and records the error', async () => {
      const { driver } = application;
      const before = await importQuotes(driver, quoteFiles.slice(0, 2));
      const warnings = await driver.findElements(
        By.xpath(
          `//*[normalize-space()='Only directly verified document fields are shown. Review the source for additional information.']`,
        ),
      );
      assert.equal(warnings.length, 2);
      const saved = await importedComparison(driver, before);
      assert.equal(saved.quotes[0].processingIssue, 'error.engineResponse');
      // Without the model the reader still reads the labelled lines and the quote number.
      assert.equal(saved.quotes[0].unit_price, 2);
      assert.equal(saved.quotes[0].quote_number, 'A-100');
    });
  },
);

describe(
  'figures on a quote with a VAT line and a total the model cut short',
  { skip: missing.length ? `missing ${missing.join(', ')}` : false },
  () => {
    let application;
    before(async () => {
      application = await startSignedIn({ answer: 'quote-cut-total' });
    });
    after(async () => application?.stop());

    // 500 × 12.40 + 50.00 freight = 6,250.00; the model answers the grand total as "EUR 6,2".
    const nordic = [
      'Nordic Steel s.r.o.    QUOTATION',
      'Supplier: Nordic Steel s.r.o.',
      'Quote number: N-500',
      'Currency: EUR',
      'Product: Oak boards 27 mm x 150 mm, planed, kiln dried',
      'Requested quantity: 500 pcs',
      'Unit price: EUR 12.40 / pcs',
      'Freight: EUR 50.00',
      'Other costs: EUR 0.00',
      'MOQ: 100 pcs',
      'Delivery: 10 working days after order confirmation',
      'Payment terms: Net 30',
      'Valid until: 2099-12-31',
      'Incoterm: DAP Brno',
      'Grand total: EUR 6,250.00',
      'Total VAT 21 %: EUR 1,312.50',
    ];

    it('ranks the offer on its own figures: no total of 21, no total of 6.2', async () => {
      const { driver } = application;
      const before = await importQuotes(driver, [quoteFiles[0], { name: 'nordic.pdf', data: await quotePdf(nordic) }]);

      const saved = await importedComparison(driver, before);
      const quote = saved.quotes[1];
      assert.equal(quote.supplier, 'Nordic Steel s.r.o.');
      assert.equal(quote.unit_price, 12.4);
      assert.equal(quote.total_price, null);
      assert.ok(quote.warnings.includes('review.notGrounded:total_price'), quote.warnings.join(' | '));
      assert.ok(!quote.warnings.includes('review.totalDiffers'));
      assert.deepEqual(saved.analysis.eligible, [0, 1]);
      assert.equal(saved.analysis.offers[1].comparisonCost, 6250);

      const ranks = await driver.findElements(By.css('.workspace-offer .workspace-offer-head .workspace-badge'));
      assert.deepEqual(await Promise.all(ranks.map((badge) => badge.getText())), ['#1 · cost', '#2 · cost']);
      const card = await driver.findElement(
        By.xpath(`//*[contains(@class, 'workspace-offer')][.//*[normalize-space()='Nordic Steel s.r.o.']]`),
      );
      assert.match(await card.getText(), /€6,250\.00/);
      const page = await driver.findElement(By.css('.workspace-result')).getText();
      assert.doesNotMatch(page, /Quoted total conflicts with calculated values/);
      assert.doesNotMatch(page, /€21\.00|€6\.20/);

      await openDisclosures(driver);
      const note = await driver.findElement(
        By.xpath(
          `//*[contains(@class, 'workspace-review-notes')]//li[normalize-space()='Quoted total: the value read does not occur in the document and was discarded.']`,
        ),
      );
      await scrollPageTo(driver, note);
      await screenshot(application.app, 'review-notes');
    });
  },
);

describe('closing the window', { skip: missing.length ? `missing ${missing.join(', ')}` : false }, () => {
  it('saves an edit made less than 250 ms before closing', async () => {
    const dataHome = mkdtempSync(join(tmpdir(), 'tendrix-close-'));
    let named;
    try {
      const first = await startApplication({ dataHome, recordExit: true });
      try {
        await signIn(first.driver);
        await importQuotes(first.driver, quoteFiles.slice(0, 2));
        // The edit and the press of Close in one go, so that the autosave's 250 ms cannot pass in between.
        named = await first.driver.executeScript(`return document.querySelector('.workspace-title-field input').value`);
        const elapsed = await first.driver.executeScript(`
          const title = document.querySelector('.workspace-title-field input');
          const close = document.querySelector('.title-bar button[aria-label="Close"]');
          const start = performance.now();
          Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(title, title.value + '!');
          title.dispatchEvent(new Event('input', { bubbles: true }));
          close.click();
          return performance.now() - start;`);
        console.log(`pressed Close ${Number(elapsed).toFixed(1)} ms after the edit`);
        await programExited(first.app);
      } finally {
        await first.stop();
      }
      const second = await startApplication({ dataHome });
      try {
        await second.driver.wait(
          async () => (await second.driver.executeScript('return typeof window.tendrix?.invoke')) === 'function',
          20_000,
        );
        const [saved] = await command(second.driver, 'list_comparisons');
        assert.equal(saved.title, `${named}!`);
      } finally {
        await second.stop();
      }
    } finally {
      rmSync(dataHome, { recursive: true, force: true });
    }
  });
});
