// Where a figure was read, in the real window: after an import, activating a
// supplier's unit price opens that offer's source text with the figure marked and
// in view; Escape takes the mark away and gives the focus back to the figure.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix) and the stand-in model
// server (TENDRIX_MODEL_SERVER, default build/tests/doubles/model-server/llama-server).
// Screenshots go to tests/e2e/artifacts/.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { By, Key, until } from 'selenium-webdriver';
import { importQuotes, missingForImport, quotePdf, screenshot, startSignedIn } from './harness/workspace.mjs';
import { IMPORT_QUOTES } from './harness/quote-pdf.mjs';

// Alpha s.r.o. at EUR 2.00 and Beta GmbH at EUR 2.40 a piece, 500 pcs each, EUR 50.00 freight.
const SUPPLIERS = IMPORT_QUOTES.slice(0, 2);

const quoteFiles = await Promise.all(
  SUPPLIERS.map(async (quote, index) => ({ name: `evidence-${index + 1}.pdf`, data: await quotePdf(quote) })),
);

// The marked text, whether it is inside the window and inside its scrolled source
// box, and whether it has the focus.
const markState = `
  const mark = document.querySelector('mark');
  if (!mark) return null;
  const box = mark.getBoundingClientRect();
  const frame = mark.closest('pre').getBoundingClientRect();
  return {
    text: mark.textContent,
    file: mark.closest('section').querySelector('h3').textContent,
    inWindow: box.top >= 0 && box.bottom <= window.innerHeight && box.height > 0,
    inFrame: box.top >= frame.top && box.bottom <= frame.bottom,
    focused: document.activeElement === mark,
  };`;

/** Escape takes the mark away and gives the focus back to the figure of that accessible name. */
async function escapeBackTo(driver, figureName) {
  await driver.actions().sendKeys(Key.ESCAPE).perform();
  await driver.wait(async () => (await driver.executeScript(markState)) === null, 5_000, 'Escape takes the mark away');
  assert.equal(await driver.executeScript(`return document.activeElement.getAttribute('aria-label')`), figureName);
}

describe(
  'figures shown where they were read',
  { skip: missingForImport.length ? `missing ${missingForImport.join(', ')}` : false },
  () => {
    let application;
    before(async () => {
      application = await startSignedIn({ answer: 'quote' });
    });
    after(async () => application?.stop());

    it('marks a supplier’s unit price in its document, in view, until Escape', async () => {
      const { driver } = application;
      await importQuotes(driver, quoteFiles);

      const table = await driver.findElement(
        By.xpath(`//details[summary[normalize-space()='Detailed comparison & adjustments']]`),
      );
      await table.findElement(By.css('summary')).click();
      const price = await driver.wait(
        until.elementLocated(
          By.xpath(`//table//button[@aria-label="Show €2.00 in Alpha s.r.o.'s document · Unit price"]`),
        ),
        10_000,
      );
      const supplier = await driver.findElement(
        By.xpath(`//thead//button[@aria-label="Show Alpha s.r.o. in Alpha s.r.o.'s document"]`),
      );
      assert.equal(await supplier.getText(), 'Alpha s.r.o.');
      // Computed figures say how they came about instead.
      const landed = await driver.findElement(By.css('.workspace-table tr.table-total'));
      assert.match(await landed.getText(), /Computed: €1,000\.00 \+ €50\.00 \+ €0\.00/);
      await driver.executeScript(`arguments[0].scrollIntoView({ block: 'center' })`, landed);
      await screenshot(application.app, 'evidence-computed');
      await driver.executeScript(`arguments[0].scrollIntoView({ block: 'center' })`, price);
      await screenshot(application.app, 'evidence-table');
      await price.click();

      await driver.wait(
        async () => (await driver.executeScript(markState))?.focused === true,
        10_000,
        'the mark gets the focus',
      );
      // Smooth scrolling may still be under way: wait until the mark has come to rest in view.
      await driver.wait(
        async () => {
          const state = await driver.executeScript(markState);
          return state.inWindow && state.inFrame;
        },
        10_000,
        'the mark comes into view',
      );
      const shown = await driver.executeScript(markState);
      assert.deepEqual(shown, {
        text: 'EUR 2.00 / pcs',
        file: 'evidence-1.pdf',
        inWindow: true,
        inFrame: true,
        focused: true,
      });
      await screenshot(application.app, 'evidence-unit-price');

      await escapeBackTo(driver, "Show €2.00 in Alpha s.r.o.'s document · Unit price");
    });

    it('links the brief’s offer cards to the same view, from the keyboard', async () => {
      const { driver } = application;
      const figure = await driver.findElement(
        By.xpath(`//article[@aria-label='Beta GmbH']//button[@aria-label="Show €2.40 / pcs in Beta GmbH's document"]`),
      );
      await driver.executeScript(`arguments[0].scrollIntoView({ block: 'center' }); arguments[0].focus()`, figure);
      await screenshot(application.app, 'evidence-brief-card');
      await driver.actions().sendKeys(Key.ENTER).perform();
      await driver.wait(
        async () => (await driver.executeScript(markState))?.focused === true,
        10_000,
        'the mark gets the focus',
      );
      await driver.wait(
        async () => (await driver.executeScript(markState)).inWindow,
        10_000,
        'the mark comes into view',
      );
      const shown = await driver.executeScript(markState);
      assert.equal(shown.text, 'EUR 2.40 / pcs');
      assert.equal(shown.file, 'evidence-2.pdf');
      await screenshot(application.app, 'evidence-brief-figure');
      await escapeBackTo(driver, "Show €2.40 / pcs in Beta GmbH's document");
    });
  },
);
