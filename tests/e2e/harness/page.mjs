// Finding and using things on the page as a user would: buttons by their text or
// accessible name, fields by their label, headings, the navigation rail, the window's
// size, and pictures of a settled page.

import { By, Key, until } from 'selenium-webdriver';

import { animationsFinished } from './waits.mjs';

/** A text as an XPath string literal, also when it holds an apostrophe. */
export const literal = (text) => (text.includes("'") ? `concat('${text.split("'").join(`', "'", '`)}')` : `'${text}'`);

/** The first visible button with that text or accessible name, enabled or not. */
export async function visibleButton(driver, name, timeout = 10000) {
  const path = By.xpath(`//button[normalize-space()=${literal(name)} or @aria-label=${literal(name)}]`);
  let found;
  await driver.wait(
    async () => {
      for (const candidate of await driver.findElements(path)) {
        if (await candidate.isDisplayed().catch(() => false)) {
          found = candidate;
          return true;
        }
      }
      return false;
    },
    timeout,
    `no button "${name}"`,
  );
  return found;
}

/** The first visible button with that text or accessible name, once it is enabled. */
export async function enabledButton(driver, name) {
  const found = await visibleButton(driver, name);
  await driver.wait(until.elementIsEnabled(found), 30000, `button "${name}" stays disabled`);
  return found;
}

/** Clicks the button with that text or accessible name once it shows and is enabled. */
export async function press(driver, name) {
  await (await enabledButton(driver, name)).click();
}

/** The text field of the label whose caption is `label`. */
export async function field(driver, label) {
  return driver.findElement(By.xpath(`//label[span[normalize-space()=${literal(label)}]]/input`));
}

/** Types each value into the field of its label, replacing what was there. */
export async function fill(driver, values) {
  for (const [label, text] of Object.entries(values)) {
    const input = await field(driver, label);
    await input.clear();
    await input.sendKeys(text);
  }
}

/** Waits until a first- or second-level heading reads `text`. */
export async function headingShown(driver, text) {
  await driver.wait(
    async () =>
      driver.executeScript(
        "return [...document.querySelectorAll('h1, h2')].some((h) => h.textContent.trim() === arguments[0])",
        text,
      ),
    15000,
    `no heading "${text}"`,
  );
}

/** Gives the window this inner size and waits until the page has taken it. */
export async function resize(driver, { width, height }) {
  await driver.manage().window().setRect({ width, height });
  await driver.wait(
    async () =>
      driver.executeScript('return innerWidth === arguments[0] && innerHeight === arguments[1]', width, height),
    5000,
    `the window did not take ${width} × ${height}`,
  );
}

/** Escape closes the rail; the page's buttons move until it is gone, so wait for that. */
export async function closeRail(driver) {
  await driver.actions().sendKeys(Key.ESCAPE).perform();
  await driver.wait(
    async () =>
      driver.executeScript(
        "const rail = document.querySelector('.rail'); return rail?.getBoundingClientRect().width === 0 && rail.getAnimations().length === 0",
      ),
    10000,
    'the navigation rail stays open',
  );
}

/** Opens a page through the navigation rail by its name, then closes the rail so the page has the whole width. */
export async function openPage(driver, name) {
  await driver.executeScript("document.querySelector('.shell-page-area')?.scrollTo(0, 0)");
  await press(driver, 'Navigation');
  await driver.wait(
    async () =>
      driver.executeScript(
        "const rail = document.querySelector('.rail'); return rail?.getBoundingClientRect().width > 0 && rail.getAnimations().length === 0",
      ),
    10000,
    'the navigation rail does not open',
  );
  await press(driver, name);
  await closeRail(driver);
}

/** Scrolls the page area at once so that the first element matching `selector` starts 12 px below its top. */
export async function scrollAreaTo(driver, selector) {
  await driver.executeScript(
    `const area = document.querySelector('.shell-page-area');
     const target = document.querySelector(arguments[0]);
     if (area && target) area.scrollTop += target.getBoundingClientRect().top - area.getBoundingClientRect().top - 12;`,
    selector,
  );
}

/** The picture of the screen once the page has finished its animations and painted; returns its path. */
export async function picture(app, name) {
  await animationsFinished(app.driver);
  return app.screenshot(name);
}

/** Reloads the interface, so the shell lists the saved comparisons anew, and opens History from the dashboard. */
export async function reloadOnHistory(driver) {
  await driver.navigate().refresh();
  await driver.wait(until.elementLocated(By.css('.shell')), 20_000);
  await driver.wait(
    () => driver.executeScript('return !document.getElementById("splash") && document.body.className === ""'),
    10_000,
  );
  await driver
    .findElement(By.xpath(`//section[contains(@class,'dashboard')]//button[normalize-space()='History']`))
    .click();
  await driver.wait(until.elementLocated(By.css('.history-entry')), 20_000);
}
