// The history page in the real window: comparisons saved through the core's commands
// are listed, searched, their offer revisions compared, the supplier price trend shown,
// and one is reopened into the workspace without being saved again.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix). Screenshots go to
// tests/e2e/artifacts/history-*.png.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { By, Key, until } from 'selenium-webdriver';

import { launchTendrix, programPath } from './harness/index.mjs';
import { saved_comparison, storedQuote } from './harness/interface-fixtures.mjs';
import { reloadOnHistory } from './harness/page.mjs';
import { animationsFinished, nextSecond, positionSettled, programExited } from './harness/waits.mjs';

const account = { name: 'Hana Purchaser', username: 'hana', password: 'correct horse battery' };

// Saved as the workspace saves them: with the analysis the interface's evaluation gives.
const quote = (supplier, unitPrice, members = {}) =>
  storedQuote(supplier, unitPrice, { item: 'Steel brackets, galvanised', ...members });
const comparison = (id, title, quotes, members = {}) => saved_comparison({ id, title, quotes, ...members });

const BRACKETS_ID = '6f0c2a4e-1b7d-4c3a-9e55-0d2f8a7b1c01';
const WIRE_ID = '6f0c2a4e-1b7d-4c3a-9e55-0d2f8a7b1c02';

const brackets = (unitPrice, members) =>
  comparison(
    BRACKETS_ID,
    'Brackets 2025',
    [quote('North Metal s.r.o.', unitPrice), quote('Sud Kov a.s.', 13.1)],
    members,
  );
const wire = (unitPrice) =>
  comparison(
    WIRE_ID,
    'Spring wire',
    [quote('Drahtwerk Süd GmbH', unitPrice, { item: 'Spring wire DH 2.0 mm', quantity_unit: 'kg' })],
    { options: { unit: 'kg' } },
  );

const missing = existsSync(programPath()) ? false : `missing ${programPath()}`;

describe('history page', { skip: missing, timeout: 240_000 }, () => {
  let app;
  let driver;

  // Only entries that match the search (and are near the view) are in the page.
  const entry = (title) =>
    driver.findElement(
      By.xpath(
        `//li[contains(@class,'history-entry') and not(@hidden)][button[@aria-label='Open comparison: ${title}']]`,
      ),
    );
  const entryTitles = async () =>
    Promise.all(
      (await driver.findElements(By.css('li.history-entry:not([hidden]) .history-open'))).map((button) =>
        button.getAttribute('aria-label'),
      ),
    );
  // The rendered text, as a user sees it, of an element brought into view. (The
  // interface's text is not selectable, and WebKit's driver then reads no text at all.)
  const textOf = (element) =>
    driver.executeScript(
      'arguments[0].scrollIntoView({ block: "center" }); return arguments[0].innerText.trim();',
      element,
    );

  before(async () => {
    app = await launchTendrix({ recordExit: true });
    driver = app.driver;
    await app.invoke('create_account', account);
    await app.invoke('finish_onboarding');

    // Brackets: only the second save changes quote 0's unit price; the third adds notes.
    await app.invoke('save_comparison', { data: brackets(12.4) });
    await app.invoke('save_comparison', { data: brackets(12.5) });
    await app.invoke('save_comparison', {
      data: brackets(12.5, { decisionSummary: 'North Metal chosen for delivery.' }),
    });
    // Saves within one second share their time stamp; the list order must not depend on that.
    await nextSecond();
    // Spring wire: three prices from one supplier, newest save last.
    for (const price of [2, 2.1, 2.2]) await app.invoke('save_comparison', { data: wire(price) });

    // The shell loads the list when it starts.
    await reloadOnHistory(driver);
  });

  after(async () => {
    await app?.stop();
  });

  test('lists the saved comparisons, newest first, with their recommended value', async () => {
    assert.deepEqual(await entryTitles(), ['Open comparison: Spring wire', 'Open comparison: Brackets 2025']);
    const row = await entry('Brackets 2025');
    assert.equal(await textOf(row.findElement(By.css('.history-suppliers'))), 'North Metal s.r.o. · Sud Kov a.s.');
    assert.equal(await textOf(row.findElement(By.css('.history-title'))), 'Brackets 2025');
    const value = await row.findElement(By.css('.history-value-recommended'));
    assert.equal(await textOf(value.findElement(By.css('.history-amount'))), '€6,290.00');
    assert.equal(await textOf(value.findElement(By.css('.history-names'))), 'North Metal s.r.o.');
    assert.equal(await textOf(value.findElement(By.css('.history-basis'))), 'Recommended on known criteria');
    assert.match(await textOf(row.findElement(By.css('.history-day'))), /^\d{2}\/\d{2}\/\d{4}$/);
    await driver.executeScript('document.querySelector(".shell-page-area").scrollTo(0, 0)');
    await animationsFinished(driver);
    await app.screenshot('history-list');
  });

  test('shows what each revision changed against the next older one', async () => {
    await (await entry('Brackets 2025')).findElement(By.css('.history-revisions')).click();
    const panel = await driver.wait(until.elementLocated(By.css('.history-revision-panel')), 10_000);
    const block = (number) => panel.findElement(By.css(`article[aria-label="#${number}"]`));
    const lines = async (number) =>
      Promise.all((await (await block(number)).findElements(By.css('.history-differences li'))).map(textOf));
    const unchanged = async (number) =>
      (await (await block(number)).findElements(By.css('.history-no-changes'))).length;

    assert.deepEqual(await lines(2), ['Unit price: 12.4 → 12.5']);
    assert.equal(await unchanged(2), 1);
    assert.deepEqual(await lines(3), []);
    assert.equal(await unchanged(3), 2);
    assert.deepEqual(await lines(1), []);
    assert.equal(await unchanged(1), 2);
    assert.match(await textOf(await (await block(3)).findElement(By.css('h3'))), /^#3 · /);
    await driver.executeScript('arguments[0].scrollIntoView({ block: "start" })', panel);
    await positionSettled(driver, panel);
    await app.screenshot('history-revisions');
  });

  test('shows one trend card for the supplier saved with three prices', async () => {
    const cards = await driver.findElements(By.css('article.history-trend[aria-label="Drahtwerk Süd GmbH"]'));
    assert.equal(cards.length, 1);
    const card = cards[0];
    assert.equal(await textOf(await card.findElement(By.css('.history-trend-prices'))), '2 → 2.1 → 2.2');
    const figures = await Promise.all((await card.findElements(By.css('.history-trend-value'))).map(textOf));
    assert.deepEqual(figures, ['2.2', '2.1']);
    assert.equal(
      await textOf(await card.findElement(By.css('.history-trend-offer p'))),
      'Spring wire DH 2.0 mm · EUR/kg · 500',
    );
    await driver.executeScript('arguments[0].scrollIntoView({ block: "end" })', card);
    await positionSettled(driver, card);
    await app.screenshot('history-trends');
  });

  test('searching narrows the list, drops the revisions and hides the price history', async () => {
    await driver.actions().keyDown(Key.CONTROL).sendKeys('k').keyUp(Key.CONTROL).perform();
    const field = await driver.wait(until.elementLocated(By.css('.shell-search')), 5_000);
    await field.sendKeys('north 2025');
    await driver.wait(async () => (await entryTitles()).length === 1, 5_000);
    assert.deepEqual(await entryTitles(), ['Open comparison: Brackets 2025']);
    assert.equal((await driver.findElements(By.css('.history-revision-panel'))).length, 0);
    assert.equal((await driver.findElements(By.css('.history-trends:not([hidden])'))).length, 0);
    const erase = async () => field.sendKeys(...Array.from(await field.getAttribute('value'), () => Key.BACK_SPACE));
    await erase();
    await field.sendKeys('zzz');
    await driver.wait(until.elementLocated(By.css('.history-no-matches')), 5_000);
    assert.equal(await textOf(await driver.findElement(By.css('.history-no-matches'))), 'No matching comparisons.');
    await erase();
    await driver.wait(async () => (await entryTitles()).length === 2, 5_000);
    assert.equal((await driver.findElements(By.css('.history-trends:not([hidden])'))).length, 1);
    await field.sendKeys('north 2025');
    await driver.wait(async () => (await entryTitles()).length === 1, 5_000);
  });

  test('reopens a comparison on the result page without saving it again', async () => {
    // Entries out of view skip layout, and WebDriver cannot press what is not laid out.
    const open = await (await entry('Brackets 2025')).findElement(By.css('.history-open'));
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', open);
    await driver.wait(until.elementIsVisible(open), 10_000);
    await open.click();
    await driver.wait(until.elementLocated(By.css('.workspace-brief')), 10_000);
    assert.equal(await textOf(driver.findElement(By.css('.shell-title'))), 'Comparison result');
    assert.equal((await driver.findElements(By.css('.shell-search'))).length, 0);
    assert.equal(await textOf(driver.findElement(By.css('[data-testid=autosave-status]'))), 'Automatically saved');
    await app.screenshot('history-reopened');
    // Closing the window first writes whatever is pending: a save the reopening started would be stored now.
    // The window may be gone before WebDriver has read the answer; the program's end is what counts.
    await driver
      .executeScript(`document.querySelector('.title-bar button[aria-label="Close"]').click()`)
      .catch(() => undefined);
    await programExited(app);
    await app.restart();
    await app.invoke('login', { username: account.username, password: account.password });
    const revisions = await app.invoke('comparison_revisions', { id: BRACKETS_ID });
    assert.deepEqual(
      revisions.map((revision) => revision.number),
      [3, 2, 1],
    );
  });
});

describe('a long history', { skip: missing, timeout: 300_000 }, () => {
  const COUNT = 150;
  let app;
  let driver;

  // Saves within one second share their time, so the list's order is read from the store.
  let order;
  const lot = (index) =>
    comparison(`00000000-0000-4000-8000-${index.toString(16).padStart(12, '0')}`, `Lot ${index}`, [
      quote(index % 10 === 0 ? 'North Metal s.r.o.' : 'Beta GmbH', 2 + (index % 7) / 10),
    ]);
  const inPage = () =>
    driver.executeScript(
      `return [...document.querySelectorAll('li.history-entry .history-title')].map((title) => title.textContent)`,
    );
  const focusedTitle = () =>
    driver.executeScript(
      `return document.activeElement?.closest('li')?.querySelector('.history-title')?.textContent ?? null`,
    );

  before(async () => {
    app = await launchTendrix();
    driver = app.driver;
    await app.invoke('create_account', account);
    await app.invoke('finish_onboarding');
    const failure = await driver.executeAsyncScript(
      `const [documents, done] = arguments;
       (async () => { for (const data of documents) await window.tendrix.invoke('save_comparison', { data }); })().then(() => done(null), (error) => done(String(error)));`,
      Array.from({ length: COUNT }, (_, index) => lot(index)),
    );
    assert.equal(failure, null);
    order = (await app.invoke('comparison_summaries')).map((listed) => listed.title);
    await reloadOnHistory(driver);
  });

  after(async () => {
    await app?.stop();
  });

  test('puts only the entries near the view into the page, each with its place in the whole list', async () => {
    const titles = await inPage();
    assert.ok(titles.length >= 5 && titles.length < 40, `${titles.length} entries in the page`);
    assert.deepEqual(titles.slice(0, 3), order.slice(0, 3));
    const places = await driver.executeScript(
      `return [...document.querySelectorAll('li.history-entry')].slice(0, 2).map((entry) => [entry.getAttribute('aria-posinset'), entry.getAttribute('aria-setsize')])`,
    );
    assert.deepEqual(places, [
      ['1', String(COUNT)],
      ['2', String(COUNT)],
    ]);
    await app.screenshot('history-long-list');
  });

  test('reaches the last entry by keyboard and opens it, and scrolling brings the entries there', async () => {
    const first = await driver.findElement(By.css('li.history-entry .history-open'));
    await driver.executeScript('arguments[0].focus()', first);
    await driver.actions().sendKeys(Key.ARROW_DOWN).perform();
    await driver.wait(async () => (await focusedTitle()) === order[1], 5_000);
    await driver.actions().sendKeys(Key.END).perform();
    await driver.wait(async () => (await focusedTitle()) === order[COUNT - 1], 10_000);
    // The view followed the focus: the entries around the last one are in the page now.
    await driver.wait(async () => (await inPage()).includes(order[COUNT - 5]), 10_000);
    assert.ok(!(await inPage()).includes(order[0]), 'the first entries left the page');
    await app.screenshot('history-long-list-end');

    await driver.executeScript(`document.querySelector('.shell-page-area').scrollTo(0, 0)`);
    await driver.wait(async () => (await inPage()).includes(order[0]), 10_000);
    // The focused entry stays in the page while it is out of view.
    assert.equal(await focusedTitle(), order[COUNT - 1]);
    await driver.actions().sendKeys(Key.ENTER).perform();
    await driver.wait(until.elementLocated(By.css('.workspace-brief')), 20_000);
    assert.equal(
      await driver.executeScript(`return document.querySelector('.shell-title').textContent`),
      'Comparison result',
    );
  });
});
