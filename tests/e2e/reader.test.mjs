// Importing real-layout quotes with no model file installed: the model step fails,
// the reader takes the figures from the document text, and the result page shows
// the supplier, currency and total it read, with the partial-processing warning.
//
// Needs the program and the stand-in model server (see harness/workspace.mjs);
// screenshots go to tests/e2e/artifacts/.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { By } from 'selenium-webdriver';
import {
  importedComparison,
  importQuotes,
  missingForImport,
  openDisclosures,
  quotePdf,
  screenshot,
  scrollPageTo,
  startSignedIn,
} from './harness/workspace.mjs';
import { positionedQuotePdfBytes, TWO_COLUMN_QUOTE } from './harness/quote-pdf.mjs';

// A German quote: the customer's block comes first, the supplier's name in the letterhead line and the footer,
// a VAT line and the amount payable below the net total.
const GERMAN = [
  'Angebot',
  'Kunde:',
  'Baumarkt Nord GmbH',
  'Hafenweg 12, 20457 Hamburg',
  'Holzwerk Müller GmbH   |   Sägewerkstraße 4   |   83022 Rosenheim',
  'Angebot Nr. AN-2026-0412        Datum: 12.03.2026',
  'Pos   Bezeichnung   Menge   Einzelpreis   Gesamt',
  '1   Eichenbohlen 27 mm   400 Stück   EUR 2,35   EUR 940,00',
  '2   Transport   1 Pauschal   EUR 120,00   EUR 120,00',
  'Summe netto   EUR 1.060,00',
  'MwSt. 19 %   EUR 201,40',
  'Gesamtbetrag   EUR 1.261,40',
  'Lieferzeit:   3 Wochen nach Auftragseingang',
  'Zahlungsbedingungen:   30 Tage netto',
  'Holzwerk Müller GmbH · Geschäftsführer: H. Müller · Tel. 08031 12345',
];

// An English quote with one priced line, a bill-to block and a VAT line beside the total.
const ENGLISH = [
  'QUOTATION',
  'Bill to:',
  'Holzhandel Nord GmbH',
  '12 Harbour Road, Hamburg',
  'Quotation no. Q-7781',
  'Description   Quantity   Unit price   Amount',
  'Oak boards 27 mm   400 pcs   EUR 2.20   EUR 880.00',
  'Net total   EUR 880.00',
  'VAT 19%   EUR 167.20',
  'Total incl. VAT   EUR 1,047.20',
  'Payment terms:   30 days net',
  'Nordic Timber Ltd   ·   4 Dock Street, Hull   ·   Phone +44 1482 000000',
  'Nordic Timber Ltd, registered in England',
];

describe(
  'import without a model file',
  { skip: missingForImport.length ? `missing ${missingForImport.join(', ')}` : false },
  () => {
    let application;
    before(async () => {
      application = await startSignedIn({ model: false });
    });
    after(async () => application?.stop());

    it('shows the supplier, currency and total that the reader found in each quote', async () => {
      const { driver } = application;
      const known = await importQuotes(driver, [
        { name: 'angebot-mueller.pdf', data: await quotePdf(GERMAN) },
        { name: 'quotation-nordic.pdf', data: await quotePdf(ENGLISH) },
      ]);

      const saved = await importedComparison(driver, known);
      const [german, english] = saved.quotes;
      assert.equal(german.processingIssue, 'error.engineNotSetUp');
      assert.deepEqual(
        [german.supplier, german.quote_number, german.currency, german.total_price],
        ['Holzwerk Müller GmbH', 'AN-2026-0412', 'EUR', 1060],
      );
      assert.deepEqual(
        [
          english.supplier,
          english.quote_number,
          english.currency,
          english.total_price,
          english.quantity,
          english.unit_price,
        ],
        ['Nordic Timber Ltd', 'Q-7781', 'EUR', 880, 400, 2.2],
      );

      const warnings = await driver.findElements(
        By.xpath(
          `//*[normalize-space()='Only directly verified document fields are shown. Review the source for additional information.']`,
        ),
      );
      assert.equal(warnings.length, 2);
      await screenshot(application.app, 'reader-brief');

      await openDisclosures(driver);
      const table = await driver.findElement(By.css('.workspace-result table.workspace-table'));
      await scrollPageTo(driver, table);
      const rows = await table.getText();
      for (const shown of ['Holzwerk Müller GmbH', 'Nordic Timber Ltd', 'AN-2026-0412', 'Q-7781'])
        assert.ok(rows.includes(shown), `${shown} on the page`);
      const row = async (label) =>
        driver
          .findElement(By.xpath(`//tr[th[normalize-space()='${label}'] or td[1][normalize-space()='${label}']]`))
          .getText();
      assert.match(await row('Currency'), /EUR.*EUR/);
      assert.match(await row('Quoted total'), /1,060\.00.*880\.00/);
      await screenshot(application.app, 'reader-table');
    });

    it('reads a two-column quote whose customer block comes first by the places of its text', async () => {
      const { driver } = application;
      const bytes = await positionedQuotePdfBytes(TWO_COLUMN_QUOTE);
      const known = await importQuotes(driver, [
        { name: 'angebot-alpen.pdf', data: Buffer.from(bytes).toString('base64') },
        { name: 'quotation-nordic.pdf', data: await quotePdf(ENGLISH) },
      ]);

      const saved = await importedComparison(driver, known);
      const [alpen] = saved.quotes;
      assert.deepEqual(
        [
          alpen.supplier,
          alpen.quote_number,
          alpen.currency,
          alpen.total_price,
          alpen.total_includes_tax,
          alpen.quantity,
          alpen.unit_price,
        ],
        ['Sägewerk Alpen GmbH', 'SA-2026-31', 'EUR', 2450, false, 700, 3.5],
      );
      assert.deepEqual(alpen.lines, [
        { item: 'Fichtenbalken gehobelt', quantity: 700, unit: 'pcs', unit_price: 3.5, amount: 2450 },
      ]);

      await openDisclosures(driver);
      const table = await driver.findElement(By.css('.workspace-result table.workspace-table'));
      await scrollPageTo(driver, table);
      const rows = await table.getText();
      for (const shown of ['Sägewerk Alpen GmbH', 'SA-2026-31', '2,450.00'])
        assert.ok(rows.includes(shown), `${shown} on the page`);
      assert.ok(!rows.includes('Baumarkt Nord GmbH'), 'the customer is not shown as a supplier');
      await screenshot(application.app, 'reader-two-columns');
    });
  },
);
