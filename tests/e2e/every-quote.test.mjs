// Every dropped quote becomes an offer, in the real window without a model: one quote
// written with "€" amounts only, one with "£" only, a letter in which nothing can be
// verified, and a scanned quote. The letter is filled in by keyboard through the controls
// named by row and offer, a validity typed as "04/04/2027" is taken as 4 April 2027, the
// offers are reviewed, one is selected, and the PDF and the workbook name the selection.
// A pound rate typed here is listed with its date in the PDF and the workbook, and the
// next comparison that needs pounds is offered it, marked as remembered with that date.
//
// Needs the program, the stand-in model server, Tesseract in the build, pdftoppm and
// pdftotext. Screenshots go to tests/e2e/artifacts/.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import readXlsxFile from 'read-excel-file/node';
import { By, Key } from 'selenium-webdriver';
import { missingTools } from './harness/index.mjs';
import { quotePdfBytes, THREE_SUPPLIERS, UNVERIFIABLE_LETTER } from './harness/quote-pdf.mjs';
import { canDrawPages, scannedPdfBytes } from './harness/scanned-pdf.mjs';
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

const missing = [...missingForImport, ...(canDrawPages() ? [] : ['pdftoppm']), ...missingTools(['pdftotext'])];

/** A quote whose amounts carry only a currency's sign. */
const signQuote = (supplier, number, sign, unitPrice, freight, total) => [
  `${supplier}    QUOTATION`,
  `Supplier: ${supplier}`,
  `Quote number: ${number}`,
  'Product: Oak boards 27 mm x 150 mm, planed, kiln dried',
  'Requested quantity: 500 pcs',
  `Unit price: ${sign}${unitPrice} / pcs`,
  `Freight: ${sign}${freight}`,
  'Delivery: 10 working days after order confirmation',
  'Payment terms: Net 30',
  'Valid until: 2099-12-31',
  `Total: ${sign}${total}`,
];

const text = async (element) => (await element.getAttribute('textContent')).replace(/\s+/g, ' ').trim();

describe(
  'every dropped quote becomes an offer',
  { skip: missing.length ? `missing ${missing.join(', ')}` : false, timeout: 420_000 },
  () => {
    let application;
    let driver;
    let session;
    const shot = (name) => screenshot(application.app, name, { prefix: 'every-quote' });
    const named = (name) => driver.findElement(By.css(`[aria-label="${name}"]`));
    const savedDocument = async () => {
      await driver.wait(async () => (await autosaveStatus(driver)) === 'Automatically saved', 20_000);
      return (await command(driver, 'list_comparisons'))[0];
    };
    /** The rate field of a currency in the open comparison, its section opened. */
    async function rateField(code) {
      const summary = await driver.findElement(By.xpath(`//summary[normalize-space()='Manual exchange rates']`));
      if ((await (await summary.findElement(By.xpath('..'))).getAttribute('open')) === null) {
        await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', summary);
        await summary.click();
      }
      return driver.findElement(By.css(`input[aria-label="1 ${code} = EUR"]`));
    }
    const rateNote = async (field) =>
      text(await driver.findElement(By.id(await field.getAttribute('aria-describedby'))));

    before(async () => {
      session = await startWithExportFolder('tendrix-every-quote-');
      application = session.application;
      driver = application.driver;
    });

    after(async () => {
      await session?.stop();
    });

    it('imports all four files as offers, the signs read as their currencies', async (context) => {
      const support = await command(driver, 'recognition_languages');
      if (!support.available || support.installed.length === 0) {
        context.skip('this build or machine has no Tesseract');
        return;
      }
      const scan = Buffer.from(await scannedPdfBytes(await quotePdfBytes(THREE_SUPPLIERS[2]))).toString('base64');
      await importQuotes(driver, [
        {
          name: 'euro.pdf',
          data: await quotePdf(signQuote('Delta Timber GmbH', 'D-410', '€', '2.10', '40.00', '1,090.00')),
        },
        {
          name: 'pound.pdf',
          data: await quotePdf(signQuote('Foxley Oak Ltd', 'F-77', '£', '1.90', '35.00', '985.00')),
        },
        { name: 'letter.pdf', data: await quotePdf(UNVERIFIABLE_LETTER) },
        { name: 'scan.pdf', data: scan },
      ]);
      const readers = await driver.findElements(By.css('[data-testid=readers] li'));
      const rows = await Promise.all(readers.map(text));
      assert.equal(rows.length, 4, `four offers, none left out: ${rows.join(' | ')}`);
      assert.ok(!rows.some((row) => row.includes('Left out of the comparison')));
      assert.match(rows[2], /^letter\.pdf ?Nothing could be read: enter the values from the document$/);

      const saved = await savedDocument();
      assert.deepEqual(
        saved.quotes.map((quote) => quote.filename),
        ['euro.pdf', 'pound.pdf', 'letter.pdf', 'scan.pdf'],
      );
      assert.deepEqual(
        saved.quotes.slice(0, 2).map((quote) => quote.currency),
        ['EUR', 'GBP'],
      );
      for (const quote of saved.quotes.slice(0, 2))
        assert.ok(quote.evidence.currency, `${quote.filename}: the sign's place is kept`);
      assert.equal(saved.quotes[2].supplier, null);
      assert.deepEqual(saved.quotes[2].warnings, ['review.nothingRead']);
      await shot('imported');
    });

    it('fills in the letter by keyboard and takes 04/04/2027 as 4 April 2027', async (context) => {
      if ((await driver.findElements(By.css('[data-testid=readers] li'))).length === 0)
        return context.skip('nothing imported');
      await openDetailTable(driver);
      await enterValue(driver, 'Supplier · letter.pdf', 'Epsilon Oak Ltd');
      await enterValue(driver, 'Currency · Epsilon Oak Ltd', 'EUR');
      await enterValue(driver, 'Quoted total · Epsilon Oak Ltd', '1.100,00');
      await enterValue(driver, 'Validity · Epsilon Oak Ltd', '04/04/2027');
      await driver.wait(
        async () => (await savedDocument()).options.corrections?.['2']?.validity === '2027-04-04',
        10_000,
      );
      const corrections = (await savedDocument()).options.corrections['2'];
      assert.deepEqual(corrections, {
        supplier: 'Epsilon Oak Ltd',
        currency: 'EUR',
        total_price: 1100,
        validity: '2027-04-04',
      });
      await shot('filled');
    });

    it('dates a pound rate typed in this comparison', async (context) => {
      if ((await driver.findElements(By.css('[data-testid=readers] li'))).length === 0)
        return context.skip('nothing imported');
      const field = await rateField('GBP');
      await field.sendKeys('1.17');
      await driver.wait(async () => (await savedDocument()).options.rates?.GBP === 1.17, 10_000);
      const { options } = await savedDocument();
      assert.match(options.rateDates.GBP, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
      assert.ok(!(options.carriedRates ?? []).includes('GBP'), 'typed here, not carried');
      assert.match(await rateNote(field), /^entered on \S/);
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', field);
      await shot('rate-typed');
    });

    it('reviews the offers, selects one, and names the selection in the PDF and the workbook', async (context) => {
      if ((await driver.findElements(By.css('[data-testid=readers] li'))).length === 0)
        return context.skip('nothing imported');
      await openDetailTable(driver);
      const boxes = await driver.findElements(
        By.css('input.check-box[aria-label^="I verified technical equivalence"]'),
      );
      assert.equal(boxes.length, 4);
      for (const box of boxes) {
        await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', box);
        if (!(await box.isSelected())) await box.sendKeys(Key.SPACE);
      }
      const select = await named('Select for decision · Delta Timber GmbH');
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', select);
      await select.sendKeys(Key.ENTER);
      await driver.wait(async () => (await savedDocument()).selectedOffer === '0', 10_000);
      const brief = await driver.findElement(By.css('.workspace-brief'));
      await driver.wait(async () => (await text(brief)).includes('Selected by the purchaser'), 10_000);
      await shot('selected');

      const pdf = execFileSync('pdftotext', [await exportResult(driver, 'Save as PDF…'), '-'], {
        encoding: 'utf8',
      }).replace(/\s+/g, ' ');
      assert.match(pdf, /Selected by the purchaser/);
      assert.match(pdf, /Delta Timber GmbH/);
      // The rate used, with the day and time it was entered, in the rates section and on the offer's card.
      assert.match(pdf, /1 GBP = 1\.17 EUR · entered on \S+ \d\d:\d\d/);
      const [sheet] = await readXlsxFile(readFileSync(await exportResult(driver, 'Export table…', 'xlsx')));
      const cells = sheet.data.flat().map(String);
      assert.ok(
        cells.some((cell) => cell.includes('Selected by the purchaser')),
        'the workbook names the selection',
      );
      const dated = sheet.data.find((row) => row[0] === 'Exchange rate entered');
      assert.ok(dated, "the workbook has a row of the rates' dates");
      const pound = sheet.data[0].indexOf('Foxley Oak Ltd');
      assert.match(String(dated[pound]), /^entered on \S/);
      assert.equal(dated[sheet.data[0].indexOf('Delta Timber GmbH')], 'base currency, no rate needed');
    });

    it('offers the pound rate in the next comparison that needs pounds, with the date it was entered', async (context) => {
      if ((await driver.findElements(By.css('[data-testid=readers] li'))).length === 0)
        return context.skip('nothing imported');
      const typed = (await savedDocument()).options.rateDates.GBP;
      await importQuotes(driver, [
        {
          name: 'euro-2.pdf',
          data: await quotePdf(signQuote('Delta Timber GmbH', 'D-411', '€', '2.05', '40.00', '1,065.00')),
        },
        {
          name: 'pound-2.pdf',
          data: await quotePdf(signQuote('Foxley Oak Ltd', 'F-78', '£', '1.85', '35.00', '960.00')),
        },
      ]);
      const field = await rateField('GBP');
      assert.equal(await field.getAttribute('value'), '1.17');
      assert.match(await rateNote(field), /^remembered from an earlier entry on \S/);
      const saved = await savedDocument();
      assert.deepEqual(
        { rate: saved.options.rates.GBP, date: saved.options.rateDates.GBP, carried: saved.options.carriedRates },
        { rate: 1.17, date: typed, carried: ['GBP'] },
      );
      // Ranked straight away: the pound offer has its rate.
      assert.ok(saved.analysis.offers[1].rate === 1.17);
      const brief = await driver.findElement(By.css('.workspace-brief'));
      assert.match(await text(brief), /1 GBP = 1\.17 EUR · remembered from an earlier entry on/);
      await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', field);
      await shot('rate-remembered');

      // Typed again, the rate is dated anew and no longer marked as remembered.
      await field.sendKeys(Key.BACK_SPACE, '8');
      await driver.wait(async () => (await savedDocument()).options.rates?.GBP === 1.18, 10_000);
      assert.match(await rateNote(field), /^entered on \S/);
      assert.deepEqual((await savedDocument()).options.carriedRates, []);
    });
  },
);
