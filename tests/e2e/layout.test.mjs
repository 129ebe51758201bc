// The detailed table of five offers in the real window: at 1,400 and 1,216 px in
// English, German and Czech the offers share the width without sideways scrolling and
// no text is cut or spills out of its box; opening an editor keeps the rows' heights;
// in a narrow window the table scrolls inside its frame with a scroll bar above it;
// the Lines view of five offers fits at both widths as well.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix). Pictures:
// tests/e2e/artifacts/layout-five-offers-<language>-<width>.png and layout-five-offers-lines-<width>.png.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { By, Key, until } from 'selenium-webdriver';

import { launchTendrix, programPath } from './harness/index.mjs';
import { saved_comparison, storedQuote } from './harness/interface-fixtures.mjs';
import { openPage, picture, resize } from './harness/page.mjs';
import { animationsFinished } from './harness/waits.mjs';

const account = { name: 'Lena Einkauf', username: 'lena', password: 'correct horse battery' };
const FIVE_ID = '5b0e1c77-2a4d-4e8f-9c1b-7d3e5f6a8b01';

// Long names, a file name standing in for a missing supplier, and values the offers
// leave out: what makes columns grow or words break.
const five_offers = saved_comparison({
  id: FIVE_ID,
  title: 'Oak boards, five suppliers',
  quotes: [
    storedQuote('Holzhandel Süddeutschland GmbH & Co. KG', 2.1, { filename: 'holzhandel_angebot_2027.pdf' }),
    storedQuote('Sud Kov a.s.', 2.3, { other_costs: null, payment_terms: null }),
    storedQuote('Northern Timber Supplies Ltd', 2.2, { lead_time: '12 working days after order confirmation' }),
    storedQuote('Gamma', 2.4, { supplier: null, filename: 'en_gb_foobar_quote.pdf', other_costs: null }),
    storedQuote('Dřevařské závody Vysočina s.r.o.', 2.5, { shipping: null, minimum_order_quantity: 800 }),
  ],
});

// Five offers of the same four fastener lines, priced apart, with one line each leaves out.
const FIVE_LINES_ID = '7c2f9a10-3b5e-4d6f-8a1c-2e4b6d8f0a13';
const fastenerLines = (factor, leftOut) =>
  [
    ['AB-100 Hex bolt M8x40, zinc plated, DIN 933', 100, 'pcs', 2],
    ['Nut M8 DIN 934, property class 8', 200, 'pcs', 0.5],
    ['Washer 8.4 mm DIN 125, zinc plated', 500, 'pcs', 0.1],
    ['Installation and commissioning on site', 4, 'h', 45],
  ]
    .filter((_, index) => index !== leftOut)
    .map(([item, quantity, unit, price]) => ({
      item,
      quantity,
      unit,
      unit_price: Math.round(price * factor * 100) / 100,
      amount: Math.round(price * factor * quantity * 100) / 100,
    }));
const five_with_lines = saved_comparison({
  id: FIVE_LINES_ID,
  title: 'Fasteners, five suppliers',
  quotes: [
    storedQuote('Holzhandel Süddeutschland GmbH & Co. KG', 2.1, { lines: fastenerLines(1, 3) }),
    storedQuote('Sud Kov a.s.', 2.3, { lines: fastenerLines(0.9, -1) }),
    storedQuote('Northern Timber Supplies Ltd', 2.2, { lines: fastenerLines(1.1, 2) }),
    storedQuote('Dřevařské závody Vysočina s.r.o.', 2.5, { lines: fastenerLines(0.95, -1) }),
    storedQuote('Alpha Fasteners s.r.o.', 2.4, { lines: fastenerLines(1.05, 0) }),
  ],
});

// The dashboard's button to History in each language the test looks at.
const HISTORY = { en: 'History', de: 'Verlauf', cs: 'Historie' };

const missing = existsSync(programPath()) ? false : `missing ${programPath()}`;

describe('five offers side by side', { skip: missing, timeout: 300_000 }, () => {
  let app;
  let driver;

  /** Reloads the interface in `language` and opens the comparison's detailed table. */
  async function openTable(language) {
    await app.invoke('set_preference', { key: 'language', value: language });
    await driver.navigate().refresh();
    await driver.wait(until.elementLocated(By.css('.shell')), 20_000);
    await driver.wait(
      () => driver.executeScript('return !document.getElementById("splash") && document.body.className === ""'),
      10_000,
    );
    await driver
      .findElement(
        By.xpath(`//section[contains(@class,'dashboard')]//button[normalize-space()='${HISTORY[language]}']`),
      )
      .click();
    await (
      await driver.wait(until.elementLocated(By.css(`.history-open[aria-label$='${five_offers.title}']`)), 20_000)
    ).click();
    const table = await driver.wait(until.elementLocated(By.css('.workspace-table')), 20_000);
    await driver.executeScript('arguments[0].closest("details").open = true', table);
    await driver.wait(until.elementIsVisible(table), 10_000);
    return table;
  }

  /** Brings the table's top to the top of the page area. */
  async function showTable() {
    await driver.executeScript(`
      const area = document.querySelector('.shell-page-area');
      const frame = document.querySelector('.workspace-table-frame');
      area.scrollTop += frame.getBoundingClientRect().top - area.getBoundingClientRect().top - 60;`);
    await animationsFinished(driver);
  }

  /** How the table sits: sideways overflow of the page and the frame, and every box whose content is cut or spills. */
  const layout = () =>
    driver.executeScript(`
      const area = document.querySelector('.shell-page-area');
      const frame = document.querySelector('.workspace-table-frame');
      const spilled = [];
      for (const element of document.querySelectorAll('.workspace-table *, .workspace-brief *')) {
        const style = getComputedStyle(element);
        if (style.display === 'inline' || element.clientWidth === 0 || element.matches('input, textarea, select')) continue;
        if (element.scrollWidth > element.clientWidth + 1) {
          spilled.push(element.className + ': ' + element.textContent.trim().slice(0, 60));
        }
      }
      return {
        page: area.scrollWidth - area.clientWidth,
        frame: frame.scrollWidth - frame.clientWidth,
        scrolls: frame.classList.contains('workspace-table-scrolls'),
        columns: [...document.querySelectorAll('.workspace-table thead th')].map((cell) => Math.round(cell.getBoundingClientRect().width)),
        spilled,
      };`);

  before(async () => {
    app = await launchTendrix({ screenSize: { width: 1700, height: 1100 } });
    driver = app.driver;
    await app.invoke('create_account', account);
    await app.invoke('finish_onboarding');
    await app.invoke('save_comparison', { data: five_offers });
    await app.invoke('save_comparison', { data: five_with_lines });
  });

  after(async () => {
    await app?.stop();
  });

  for (const language of ['en', 'de', 'cs']) {
    test(`five offers fit at 1,400 and 1,216 px in ${language}, nothing cut`, async () => {
      await resize(driver, { width: 1400, height: 900 });
      await openTable(language);
      for (const width of [1400, 1216]) {
        await resize(driver, { width, height: 900 });
        await showTable();
        const found = await layout();
        await picture(app, `layout-five-offers-${language}-${width}`);
        assert.deepEqual(found.spilled, [], `${language} ${width}: cut or spilling text`);
        assert.equal(found.scrolls, false, `${language} ${width}: the table scrolls sideways`);
        assert.equal(found.page, 0, `${language} ${width}: the page scrolls sideways`);
        assert.equal(found.frame, 0, `${language} ${width}: the table is wider than its frame`);
        assert.equal(found.columns.length, 6);
        // The offers share the width equally.
        assert.ok(
          found.columns.slice(1).every((column) => Math.abs(column - found.columns[1]) <= 1),
          JSON.stringify(found.columns),
        );
      }
    });
  }

  test('editing a name keeps the heading row and the rows below where they were', async () => {
    await resize(driver, { width: 1400, height: 900 });
    await openTable('en');
    await showTable();
    const rows = () =>
      driver.executeScript(
        "return [...document.querySelectorAll('.workspace-table tr')].slice(0, 4).map((row) => row.getBoundingClientRect().height)",
      );
    const before = await rows();
    await driver.findElement(By.css('button[aria-label="Supplier · Sud Kov a.s."]')).click();
    await driver.wait(
      () => driver.executeScript("return document.activeElement?.matches('.correction-editor input') === true"),
      10_000,
      'the editor does not take the focus',
    );
    await picture(app, 'layout-five-offers-editing');
    assert.deepEqual(await rows(), before);
    await driver.actions().sendKeys(Key.ESCAPE).perform();
    await driver.wait(async () => (await driver.findElements(By.css('.correction-editor'))).length === 0, 5000);
  });

  test('a narrow window scrolls the table inside its frame, with a scroll bar above it', async () => {
    await resize(driver, { width: 900, height: 700 });
    await driver.wait(
      () => driver.executeScript("return !!document.querySelector('.workspace-table-scrolls')"),
      10_000,
      'the table does not switch to scrolling',
    );
    await showTable();
    const found = await driver.executeScript(`
      const frame = document.querySelector('.workspace-table-frame');
      const bar = document.querySelector('.workspace-table-scrollbar');
      bar.scrollLeft = 120;
      bar.dispatchEvent(new Event('scroll'));
      return {
        frame: frame.scrollWidth - frame.clientWidth,
        bar: bar.scrollWidth - bar.clientWidth,
        barAbove: bar.getBoundingClientRect().bottom <= frame.getBoundingClientRect().top + 1,
      };`);
    assert.ok(found.frame > 0, 'nothing to scroll');
    assert.ok(Math.abs(found.bar - found.frame) <= 1, JSON.stringify(found));
    assert.equal(found.barAbove, true);
    await driver.wait(
      () => driver.executeScript("return document.querySelector('.workspace-table-frame').scrollLeft === 120"),
      5000,
      'the table does not follow the scroll bar above it',
    );
    // The first column stays in view while the offers move.
    const first = await driver.executeScript(
      "const frame = document.querySelector('.workspace-table-frame'); return document.querySelector('.workspace-table tbody th').getBoundingClientRect().left - frame.getBoundingClientRect().left",
    );
    assert.ok(Math.abs(first) <= 1, `the first column moved by ${first} px`);
    await picture(app, 'layout-five-offers-narrow');
  });

  test('the lines of five offers fit at 1,400 and 1,216 px, nothing cut', async () => {
    await resize(driver, { width: 1400, height: 900 });
    await openTable('en');
    await openPage(driver, 'History');
    await (
      await driver.wait(until.elementLocated(By.css(`.history-open[aria-label$='${five_with_lines.title}']`)), 20_000)
    ).click();
    const lines = await driver.wait(until.elementLocated(By.css('[data-testid=line-comparison]')), 20_000);
    for (const width of [1400, 1216]) {
      await resize(driver, { width, height: 900 });
      await driver.executeScript(
        `
        const area = document.querySelector('.shell-page-area');
        area.scrollTop += arguments[0].getBoundingClientRect().top - area.getBoundingClientRect().top - 60;`,
        lines,
      );
      await animationsFinished(driver);
      const found = await driver.executeScript(
        `
        const area = document.querySelector('.shell-page-area');
        const spilled = [];
        for (const element of arguments[0].querySelectorAll('*')) {
          const style = getComputedStyle(element);
          if (style.display === 'inline' || element.clientWidth === 0 || element.matches('input, textarea, select, option')) continue;
          // A pairing list cuts its long descriptions inside the control, yet WebKit counts their
          // width into the scroll width of every box around it: those boxes are measured by their text.
          if (element.querySelector('select')) continue;
          if (element.scrollWidth > element.clientWidth + 1) spilled.push(element.className + ': ' + element.textContent.trim().slice(0, 60));
        }
        return {
          page: area.scrollWidth - area.clientWidth,
          offers: arguments[0].querySelectorAll('thead th').length - 1,
          rows: arguments[0].querySelectorAll('tbody tr').length,
          spilled,
        };`,
        lines,
      );
      await picture(app, `layout-five-offers-lines-${width}`);
      assert.equal(found.offers, 5);
      assert.equal(found.rows, 4, 'the four items, each paired across the offers that quote it');
      assert.equal(found.page, 0, `${width}: the page scrolls sideways`);
      assert.deepEqual(found.spilled, [], `${width}: cut or spilling text`);
    }
  });
});
