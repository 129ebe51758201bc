// One look across every screen, in the real window: each screen is photographed at
// 1216 × 820, 1600 × 1000, 1000 × 700 and 900 × 640, once as usual and once with
// reduced motion asked for by the desktop (GTK's "gtk-enable-animations=false", which
// the web view reports as prefers-reduced-motion). The run also checks the computed
// styles that the look depends on, that nothing moves under reduced motion, and that
// every control is named for assistive technology and reachable by keyboard with a
// visible focus ring.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix). With the stand-in model
// server (TENDRIX_MODEL_SERVER, default build/tests/doubles/model-server/llama-server)
// the quotes are imported through the new-comparison page and the progress view is
// photographed too; without it the result page is opened from the history.
// Pictures: tests/e2e/artifacts/style-<screen>-<width>x<height>[-reduced].png.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, rmSync } from 'node:fs';
import { By, Key, until } from 'selenium-webdriver';

import { launchTendrix, programPath } from './harness/index.mjs';
import { saved_comparison, storedQuote } from './harness/interface-fixtures.mjs';
import {
  closeRail,
  enabledButton,
  fill,
  headingShown,
  openPage,
  picture as pictureAs,
  press,
  resize,
  scrollAreaTo,
} from './harness/page.mjs';
import { IMPORT_QUOTES } from './harness/quote-pdf.mjs';
import {
  LOOK_ALIKE_CONTROLS,
  LOW_CONTRAST_TEXT,
  MOVING,
  checkScreen,
  computed,
  desktopSettings,
} from './harness/style.mjs';
import { animationsFinished, nextSecond, painted } from './harness/waits.mjs';
import { dropFiles, modelServer, quotePdf, resourceFolder } from './harness/workspace.mjs';

const SIZES = [
  { width: 1216, height: 820 },
  { width: 1600, height: 1000 },
  { width: 1000, height: 700 },
  { width: 900, height: 640 },
];
const DEFAULT_SIZE = SIZES[0];

const withModelServer = existsSync(modelServer);
const skip = existsSync(programPath()) ? false : `${programPath()} is missing: build first`;

const account = { name: 'Jana Nováková', username: 'jana', password: 'correct horse battery' };

// ---- Saved comparisons for the history and result pages ----

// Saved as the workspace saves them: with the analysis the interface's evaluation gives.
const quote = (supplier, unitPrice, members = {}) =>
  storedQuote(supplier, unitPrice, {
    quote_number: `Q-${supplier.slice(0, 2).toUpperCase()}-17`,
    shipping: 50,
    source: `${supplier}\nQuotation\nIncoterm: DAP Brno plant\nOak boards 27 mm x 150 mm, planed, kiln dried\nUnit price: EUR ${unitPrice} / pcs\nFreight: EUR 50.00`,
    ...members,
  });
const comparison = (id, title, quotes, members = {}) =>
  saved_comparison({ id, title, quotes, decisionSummary: 'Alpha chosen for price; confirm freight.', ...members });

const OAK_ID = '7a1d3c52-8e4b-4f0a-b2c6-5d9e0f1a2b01';
const WIRE_ID = '7a1d3c52-8e4b-4f0a-b2c6-5d9e0f1a2b02';
const oak = (alphaPrice) =>
  comparison(OAK_ID, 'Oak boards Q1', [
    quote('Alpha s.r.o.', alphaPrice),
    quote('Beta GmbH', 2.4, { payment_terms: null, lead_time: '12 working days after order confirmation' }),
    quote('Gamma Ltd', 2.2, { minimum_order_quantity: 800 }),
  ]);
const wire = (price) =>
  comparison(
    WIRE_ID,
    'Spring wire',
    [
      quote('Drahtwerk Süd GmbH', price, { item: 'Spring wire DH 2.0 mm', quantity_unit: 'kg' }),
      quote('Sud Kov a.s.', price + 0.3, { quantity_unit: 'kg' }),
    ],
    { options: { unit: 'kg' } },
  );

// ---- Quote PDFs for the import (read by the interface, answered by the stand-in) ----

const SUPPLIERS = IMPORT_QUOTES.slice(0, 3);

/** A supplier's quote PDF, named by its quote number, as the drop area receives it. */
async function quoteFile(entry) {
  return { name: `${entry.number}.pdf`, data: await quotePdf(entry) };
}

// ---- Starting the window ----

/** The program on a screen larger than the largest window size, with a fresh data folder. */
async function launch({ reducedMotion }) {
  const configHome = desktopSettings(reducedMotion);
  const resources = withModelServer ? resourceFolder() : undefined;
  // The harness hands its own environment to the program and the model server.
  process.env.XDG_CONFIG_HOME = configHome;
  process.env.TENDRIX_MODEL_SERVER_ANSWER = 'quote';
  process.env.TENDRIX_MODEL_SERVER_ANSWER_DELAY_MS = '4000';
  const cleanUp = () => {
    rmSync(configHome, { recursive: true, force: true });
    if (resources) rmSync(resources, { recursive: true, force: true });
  };
  let app;
  try {
    app = await launchTendrix({ resourceFolder: resources, screenSize: { width: 1700, height: 1100 } });
  } catch (error) {
    cleanUp();
    throw error;
  }
  const stop = async () => {
    await app.stop();
    cleanUp();
  };
  return { app, driver: app.driver, stop };
}

/** The web view's own picture, once the page has finished its animations and painted. */
const picture = (app, name) => pictureAs(app, `style-${name}`);

/** One screen at every window size, then back to the usual size. */
async function photograph(app, screen, suffix, prepare = async () => {}) {
  for (const size of SIZES) {
    await resize(app.driver, size);
    await prepare(size);
    await picture(app, `${screen}-${size.width}x${size.height}${suffix}`);
  }
  await resize(app.driver, DEFAULT_SIZE);
}

// ---- The walk through every screen ----

/**
 * From a first start to the settings page, photographing each screen at every size.
 * `each(screen)` runs on every screen at the usual size after its pictures.
 */
async function tour({ app, driver }, suffix, each) {
  // Onboarding: language, then account.
  await headingShown(driver, 'Select your language');
  await photograph(app, 'onboarding-language', suffix);
  await each('onboarding-language');
  // The language menu, open.
  await press(driver, 'Language');
  await driver.wait(until.elementLocated(By.css('[role=listbox]')), 5000);
  await photograph(app, 'onboarding-language-menu', suffix);
  await each('onboarding-language-menu');
  await driver.actions().sendKeys(Key.ESCAPE).perform();
  await press(driver, 'Continue →');
  await headingShown(driver, 'Create your local account');
  await fill(driver, { 'Your name': account.name, 'Username or email': account.username });
  await photograph(app, 'onboarding-account', suffix);
  await each('onboarding-account');

  // The account exists and was signed out: the sign-in form.
  await app.invoke('create_account', account);
  await app.invoke('logout');
  await driver.navigate().refresh();
  await app.waitForPage();
  await app.waitForInterface();
  await headingShown(driver, 'Welcome — Tendrix');
  await fill(driver, { 'Username or email': account.username });
  await photograph(app, 'sign-in', suffix);
  await each('sign-in');
  await fill(driver, { Password: account.password });
  await press(driver, 'Sign in →');

  // Signed in, not onboarded: the privacy step shows the database path.
  await headingShown(driver, 'Your data. On this device.');
  for (const price of [2.1, 2]) await app.invoke('save_comparison', { data: oak(price) });
  await nextSecond(app);
  for (const price of [3.1, 3.25, 3.2]) await app.invoke('save_comparison', { data: wire(price) });
  await photograph(app, 'onboarding-privacy', suffix);
  await each('onboarding-privacy');
  await press(driver, 'Continue →');
  await headingShown(driver, 'Your workspace is ready');
  await press(driver, 'Open workspace →');

  // Dashboard, then with the navigation rail open.
  await driver.wait(until.elementLocated(By.css('.dashboard')), 15000);
  await photograph(app, 'dashboard', suffix);
  await each('dashboard');
  // The keyboard's focus ring on the first dashboard button.
  await driver.executeScript('document.activeElement?.blur()');
  for (let step = 0; step < 12; step += 1) {
    await driver.actions().sendKeys(Key.TAB).perform();
    if (await driver.executeScript("return document.activeElement.matches('.dashboard button')")) break;
  }
  await picture(app, `dashboard-focus-${DEFAULT_SIZE.width}x${DEFAULT_SIZE.height}${suffix}`);
  await driver.executeScript('document.activeElement?.blur()');
  await press(driver, 'Navigation');
  await photograph(app, 'dashboard-navigation', suffix);
  await each('dashboard-navigation');
  await closeRail(driver);

  // New comparison: empty, then with three chosen files.
  await press(driver, 'New comparison ↗');
  await driver.wait(until.elementLocated(By.css('[data-testid=drop-area]')), 10000);
  await photograph(app, 'new-comparison', suffix);
  await each('new-comparison');
  const files = await Promise.all(SUPPLIERS.map(quoteFile));
  await dropFiles(driver, files);
  await driver.wait(async () => (await driver.findElements(By.css('.workspace-file'))).length === files.length, 5000);
  await photograph(app, 'new-comparison-files', suffix);
  await each('new-comparison-files');

  if (withModelServer) {
    // The import runs one file after another; each answer takes four seconds.
    await press(driver, 'Compare quotes →');
    await driver.wait(until.elementLocated(By.css('.workspace-progress')), 10000);
    await photograph(app, 'progress', suffix, async () => painted(driver));
    await each('progress');
    await driver.wait(until.elementLocated(By.css('.workspace-brief')), 60000);
  } else {
    await openPage(driver, 'History');
    await driver.wait(until.elementLocated(By.css('.history-entry')), 10000);
    await press(driver, 'Open comparison: Oak boards Q1');
    await driver.wait(until.elementLocated(By.css('.workspace-brief')), 10000);
  }

  // Result page: the top, then the detailed table with every section open.
  await photograph(app, 'result', suffix, async () => scrollAreaTo(driver, '.shell-page-area > *'));
  await each('result');
  await driver.executeScript(
    "document.querySelectorAll('.workspace-result details').forEach((section) => { section.open = true; })",
  );
  await photograph(app, 'result-offers', suffix, async () => scrollAreaTo(driver, '.workspace-offers'));
  await photograph(app, 'result-table', suffix, async () => scrollAreaTo(driver, '.workspace-table'));
  await each('result-open');

  // History, with the revisions of one comparison on display.
  await openPage(driver, 'History');
  await driver.wait(until.elementLocated(By.css('.history-entry')), 10000);
  await photograph(app, 'history', suffix);
  await each('history');
  const revisions = await driver.findElement(
    By.xpath(
      "//li[contains(@class,'history-entry')][button[@aria-label='Open comparison: Spring wire']]//button[contains(@class,'history-revisions')]",
    ),
  );
  await revisions.click();
  await driver.wait(until.elementLocated(By.css('.history-revision-panel')), 10000);
  await photograph(app, 'history-revisions', suffix, async () => scrollAreaTo(driver, '.history-revision-panel'));
  // The header's search, opened with Ctrl+K, narrowing the list.
  await driver.actions().keyDown(Key.CONTROL).sendKeys('k').keyUp(Key.CONTROL).perform();
  const search = await driver.wait(until.elementLocated(By.css('input[type=search]')), 5000);
  await search.sendKeys('oak');
  await photograph(app, 'history-search', suffix, async () => scrollAreaTo(driver, '.history-page'));
  await each('history-search');

  // Settings, top and bottom.
  await openPage(driver, 'Settings');
  await headingShown(driver, 'Account');
  await photograph(app, 'settings', suffix);
  await each('settings');
  await photograph(app, 'settings-end', suffix, async () =>
    driver.executeScript(
      "const area = document.querySelector('.shell-page-area'); area.scrollTop = area.scrollHeight;",
    ),
  );
}

describe('every screen, as usual', { skip, timeout: 600000 }, () => {
  let session;
  const checked = [];
  before(async () => {
    session = await launch({ reducedMotion: false });
  });
  after(async () => {
    await session?.stop();
  });

  test('every screen at four sizes; every control named and reachable with a focus ring', async () => {
    const { driver } = session;
    assert.equal(await driver.executeScript("return matchMedia('(prefers-reduced-motion: reduce)').matches"), false);
    await tour(session, '', async (screen) => {
      // The import moves on while the progress view shows: no Tab walk there.
      await checkScreen(driver, screen, { walk: screen !== 'progress' });
      checked.push(screen);
    });
    assert.ok(checked.includes('settings'), `the tour ended early: ${checked.join(', ')}`);
  });

  test('the title bar is 34 px high in a window 700 px high, 38 px otherwise', async () => {
    const { driver } = session;
    const titleBar = await driver.findElement(By.css('.title-bar'));
    const height = async () => driver.executeScript('return arguments[0].getBoundingClientRect().height', titleBar);
    for (const [size, expected] of [
      [{ width: 1216, height: 700 }, 34],
      [{ width: 1000, height: 720 }, 34],
      [{ width: 1216, height: 721 }, 38],
      [DEFAULT_SIZE, 38],
    ]) {
      await resize(driver, size);
      assert.equal(await height(), expected, `${size.width} × ${size.height}`);
    }
  });

  test('a window 700 px high lets the page scroll instead of squeezing it', async () => {
    const { driver } = session;
    await resize(driver, { width: 1000, height: 700 });
    const area = await driver.findElement(By.css('.shell-page-area'));
    const sizes = await driver.executeScript(
      'return { scroll: arguments[0].scrollHeight, client: arguments[0].clientHeight, overflow: getComputedStyle(arguments[0]).overflowY }',
      area,
    );
    assert.ok(sizes.scroll > sizes.client, `the settings page fits in ${sizes.client} px: nothing to scroll`);
    assert.match(sizes.overflow, /auto|scroll/);
    await resize(driver, DEFAULT_SIZE);
  });

  test('the decision brief: 2 : 1 : 1 at 1400 px, stacked at 1000 px; the ranking medal; number fields 130 px', async () => {
    const { app, driver } = session;
    await openPage(driver, 'History');
    await press(driver, 'Open comparison: Oak boards Q1');
    await driver.wait(until.elementLocated(By.css('.workspace-brief')), 10000);
    await scrollAreaTo(driver, '.workspace-brief');
    const cards = async () =>
      driver.executeScript(
        "return [...document.querySelectorAll('.workspace-criteria > article')].map((card) => { const box = card.getBoundingClientRect(); return { left: box.left, top: box.top, width: box.width }; })",
      );

    await resize(driver, { width: 1400, height: 900 });
    await picture(app, 'brief-1400x900');
    const wide = await cards();
    assert.equal(wide.length, 3);
    assert.ok(
      Math.abs(wide[0].width / wide[1].width - 2) < 0.02,
      `first column ${wide[0].width} px beside ${wide[1].width} px`,
    );
    assert.ok(Math.abs(wide[1].width - wide[2].width) < 1, `${wide[1].width} px and ${wide[2].width} px`);
    assert.ok(
      wide.every((card) => card.top === wide[0].top) && wide[0].left < wide[1].left && wide[1].left < wide[2].left,
      JSON.stringify(wide),
    );

    await resize(driver, { width: 1000, height: 700 });
    await picture(app, 'brief-1000x700');
    const narrow = await cards();
    assert.ok(
      narrow.every((card) => card.left === narrow[0].left && card.width === narrow[0].width),
      JSON.stringify(narrow),
    );
    assert.ok(narrow[0].top < narrow[1].top && narrow[1].top < narrow[2].top, JSON.stringify(narrow));
    await resize(driver, DEFAULT_SIZE);

    const medal = await driver.findElement(By.css('.ranking-card .ranking-medal'));
    assert.deepEqual(await computed(driver, medal, ['color', 'background-color']), {
      color: 'rgb(168, 225, 196)',
      'background-color': (await computed(driver, medal, ['background-color']))['background-color'],
    });
    assert.match(
      (await computed(driver, medal, ['background-color']))['background-color'],
      /^rgba\(139, 206, 171, 0\.1[01]\d*\)$/,
    );

    await driver.executeScript(
      "document.querySelectorAll('.workspace-result details').forEach((section) => { section.open = true; })",
    );
    const widths = await driver.executeScript(
      "return [...document.querySelectorAll('input[type=number]')].filter((field) => field.checkVisibility()).map((field) => field.getBoundingClientRect().width)",
    );
    assert.ok(widths.length >= 4, `number fields: ${widths}`);
    assert.deepEqual([...new Set(widths)], [130]);
  });

  test('the header’s search button focuses the search field, also when it is already open', async () => {
    const { driver } = session;
    await openPage(driver, 'History');
    for (let round = 0; round < 2; round += 1) {
      await driver.executeScript('document.activeElement?.blur()');
      await press(driver, 'Search history');
      await driver
        .wait(async () => driver.executeScript("return document.activeElement?.matches('input[type=search]')"), 10000)
        .catch(() => assert.fail(`round ${round + 1}: the search field has no focus`));
    }
  });

  test('the contrast and name checks find what they look for', async () => {
    const { driver } = session;
    await openPage(driver, 'Dashboard');
    // A few elements of known contrast and names, put on the page for one check.
    const probe = async (markup, script) =>
      driver.executeScript(
        `const area = document.querySelector('.shell-page-area');
         const probe = document.createElement('div');
         probe.innerHTML = arguments[0];
         area.prepend(probe);
         try { return (() => { ${script} })(); } finally { probe.remove(); }`,
        markup,
      );
    const contrastCases = [
      ['the old caption colour', '<p style="color:#6f7688">probe text</p>', true],
      ['small print', '<p style="color:#969bad">probe text</p>', false],
      [
        'light text faded by its container',
        '<div style="opacity:0.3"><p style="color:#e8e9ee">probe text</p></div>',
        true,
      ],
      [
        'light text on a light glow',
        '<div style="background:radial-gradient(#d0d4dccc, transparent)"><p style="color:#e8e9ee">probe text</p></div>',
        true,
      ],
      [
        'the faded label of a disabled check box',
        '<label style="opacity:0.4"><input type="checkbox" disabled> probe text</label>',
        false,
      ],
      [
        'a field whose value is too faint',
        '<input aria-label="probe" value="probe text" style="color:#50555f;background:#22252d">',
        true,
      ],
    ];
    for (const [name, markup, flagged] of contrastCases) {
      const faults = await probe(markup, LOW_CONTRAST_TEXT);
      assert.equal(
        faults.some((fault) => fault.includes('probe text')),
        flagged,
        `${name}: ${JSON.stringify(faults)}`,
      );
    }
    const nameCases = [
      ['two buttons alike', '<button>Probe</button><button>Probe</button>', ['button "Probe"']],
      ['a field and a button of one name', '<input type="search" aria-label="Probe"><button>Probe</button>', []],
      [
        'two check boxes named by their offers',
        '<input type="checkbox" aria-label="Probe · A"><input type="checkbox" aria-label="Probe · B">',
        [],
      ],
    ];
    for (const [name, markup, expected] of nameCases)
      assert.deepEqual(await probe(markup, LOOK_ALIKE_CONTROLS), expected, name);
  });

  test('window buttons: the close button turns white on #b3404c, the others show only the faint veil', async () => {
    const { driver } = session;
    const expectations = [
      ['Close', 'rgb(179, 64, 76)'],
      ['Minimize', 'rgba(255, 255, 255, 0.047)'],
      ['Maximize', 'rgba(255, 255, 255, 0.047)'],
    ];
    for (const [name, background] of expectations) {
      const windowButton = await driver.findElement(By.css(`.title-bar button[aria-label='${name}']`));
      await driver.actions().move({ origin: windowButton }).perform();
      // The change takes 0.18 s; a busy machine may start it late.
      const style = async () => computed(driver, windowButton, ['background-color', 'color', 'width']);
      const shown = async () => (await style())['background-color'].replace(/0\.04\d+/, '0.047');
      await driver.wait(async () => (await shown()) === background, 10000).catch(() => {});
      assert.equal(await shown(), background, `${name} under the pointer`);
      assert.equal((await style()).width, '46px');
      // Only the close button's icon turns white.
      if (name === 'Close') assert.equal((await style()).color, 'rgb(255, 255, 255)');
      else assert.notEqual((await style()).color, 'rgb(255, 255, 255)', `${name}'s icon under the pointer`);
    }
    await driver.actions().move({ x: 600, y: 400 }).perform();
  });

  test('the primary button: dark text on a light pill, white and lifted under the pointer', async () => {
    const { driver } = session;
    await openPage(driver, 'Dashboard');
    await animationsFinished(driver);
    const primary = await enabledButton(driver, 'New comparison ↗');
    const resting = await computed(driver, primary, [
      'color',
      'background-color',
      'border-top-color',
      'border-top-left-radius',
      'padding-top',
      'padding-left',
      'font-size',
      'transition-duration',
    ]);
    assert.deepEqual(resting, {
      color: 'rgb(34, 38, 48)',
      'background-color': 'rgb(230, 233, 241)',
      'border-top-color': resting['border-top-color'],
      'border-top-left-radius': '22px',
      'padding-top': '11px',
      'padding-left': '19px',
      'font-size': '12px',
      'transition-duration': resting['transition-duration'],
    });
    assert.match(resting['border-top-color'], /^rgba\(255, 255, 255, 0\.(19|188)\d*\)$/);
    assert.match(resting['transition-duration'], /^0\.18s/);
    await driver.actions().move({ origin: primary }).perform();
    // The change takes 0.18 s; a busy machine may start it late.
    const hovered = async () => computed(driver, primary, ['background-color', 'transform']);
    await driver
      .wait(async () => (await hovered())['background-color'] === 'rgb(255, 255, 255)', 3000)
      .catch(async () => assert.fail(`under the pointer: ${JSON.stringify(await hovered())}`));
    assert.equal((await hovered()).transform, 'matrix(1, 0, 0, 1, 0, -1)');
    await driver.actions().move({ x: 20, y: 600 }).perform();
  });

  test('keyboard focus: 2 px #bec9e3 outline 4 px away on buttons; fields 1 px #9ca8ba 3 px away', async () => {
    const { driver } = session;
    // The header's first button; the window buttons draw their ring inside the window's edge.
    await driver.executeScript('document.activeElement?.blur()');
    let focusedButton = null;
    for (let step = 0; step < 12 && !focusedButton; step += 1) {
      await driver.actions().sendKeys(Key.TAB).perform();
      focusedButton = await driver.executeScript(
        "return document.activeElement.matches('.shell-header button') ? document.activeElement : null",
      );
    }
    assert.ok(focusedButton, 'Tab reaches the header');
    assert.deepEqual(
      await computed(driver, focusedButton, ['outline-style', 'outline-width', 'outline-color', 'outline-offset']),
      {
        'outline-style': 'solid',
        'outline-width': '2px',
        'outline-color': 'rgb(190, 201, 227)',
        'outline-offset': '4px',
      },
    );
    await openPage(driver, 'Settings');
    const message = await driver.findElement(By.css('textarea'));
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', message);
    await message.click();
    assert.deepEqual(
      await computed(driver, message, ['outline-style', 'outline-width', 'outline-color', 'outline-offset']),
      {
        'outline-style': 'solid',
        'outline-width': '1px',
        'outline-color': 'rgb(156, 168, 186)',
        'outline-offset': '3px',
      },
    );
  });

  test('text is not selectable except in fields and selectable elements; images and buttons are not draggable', async () => {
    const { driver } = session;
    const rules = await driver.executeScript(`
      const userSelect = (selector) => { const element = document.querySelector(selector); return element && getComputedStyle(element).webkitUserSelect; };
      const drag = (selector) => [...document.querySelectorAll(selector)].map((element) => getComputedStyle(element).webkitUserDrag);
      return {
        heading: userSelect('h2'), paragraph: userSelect('p'), button: userSelect('button'),
        field: userSelect('textarea'), input: userSelect('input[type=email], input[type=text], input:not([type])'), path: userSelect('.selectable'),
        images: [...new Set(drag('img'))], buttons: [...new Set(drag('button'))],
      };`);
    assert.deepEqual(rules, {
      heading: 'none',
      paragraph: 'none',
      button: 'none',
      field: 'text',
      input: 'text',
      path: 'text',
      images: rules.images.length ? ['none'] : [],
      buttons: ['none'],
    });
  });

  test('motion: the greeting, the menu toggle, the rail and the buttons take their set times', async () => {
    const { driver } = session;
    await openPage(driver, 'Dashboard');
    const timing = async (selector) =>
      driver.executeScript(
        `const style = getComputedStyle(document.querySelector(arguments[0]));
         return [style.animationName, style.animationDuration, style.animationDelay, style.transitionDuration, style.transitionTimingFunction].join(' | ');`,
        selector,
      );
    const cases = [
      ['.dashboard-greeting', /^rise-in \| 0\.48s \| 0s \|/],
      ['.dashboard-name', /^rise-in \| 0\.62s \| 0\.22s \|/],
      ['.dashboard-options', /^rise-in \| 0\.45s \| 0\.4s \|/],
      ['.menu-button .icon', /\| 0\.25s \| /],
      ['.rail', /\| 0\.26s, 0\.26s, 0\.26s, 0\.26s \| cubic-bezier\(0\.22, 1, 0\.36, 1\)/],
      ['.button-secondary', /\| 0\.18s, 0\.18s, 0\.18s, 0\.18s, 0\.18s \| ease/],
    ];
    for (const [selector, expected] of cases) assert.match(await timing(selector), expected, selector);

    // Open, the menu toggle's icon stands turned by 90° and the rail is 188 px wide.
    const menu = await enabledButton(driver, 'Navigation');
    if ((await menu.getAttribute('aria-expanded')) !== 'true') await menu.click();
    const open = async () =>
      driver.executeScript(
        "return [getComputedStyle(document.querySelector('.menu-button .icon')).transform, document.querySelector('.rail').getBoundingClientRect().width]",
      );
    const turned = ([transform, width]) => {
      const [cos, sin] = transform.slice('matrix('.length, -1).split(',').map(Number);
      return Math.abs(cos) < 0.01 && Math.abs(sin - 1) < 0.01 && width === 188;
    };
    // Both changes take a quarter of a second; a busy machine may start them late.
    await driver.wait(async () => turned(await open()), 3000).catch(() => {});
    assert.ok(turned(await open()), `open: icon ${(await open())[0]}, rail ${(await open())[1]} px`);
    await driver.actions().sendKeys(Key.ESCAPE).perform();
  });

  test('the page enters with its 0.25 s rise, so the reduced-motion run below has something to switch off', async () => {
    const { driver } = session;
    const page = await driver.findElement(By.css('.page'));
    const style = await computed(driver, page, ['animation-name', 'animation-duration']);
    assert.deepEqual(style, { 'animation-name': 'page-in', 'animation-duration': '0.25s' });
    assert.notDeepEqual(await driver.executeScript(MOVING), [], 'the check for motion finds the usual motion');
  });
});

describe('every screen, with reduced motion asked for by the desktop', { skip, timeout: 600000 }, () => {
  let session;
  before(async () => {
    session = await launch({ reducedMotion: true });
  });
  after(async () => {
    await session?.stop();
  });

  test('nothing moves on any screen; only the greeting fades in over 0.12 s', async () => {
    const { driver } = session;
    assert.equal(await driver.executeScript("return matchMedia('(prefers-reduced-motion: reduce)').matches"), true);
    const moving = {};
    await tour(session, '-reduced', async (screen) => {
      // Pointer and focus on a navigation item would start its icon's animation.
      const found = await driver.executeScript(MOVING);
      if (found.length) moving[screen] = found;
    });
    assert.deepEqual(moving, {});
  });

  test('the navigation icons stay still under the pointer and the greeting only fades', async () => {
    const { driver } = session;
    await press(driver, 'Navigation');
    for (const name of ['Dashboard', 'Comparisons', 'History', 'Settings']) {
      const item = await driver.findElement(By.css(`.rail button[aria-label='${name}']`));
      await driver.actions().move({ origin: item }).perform();
      await painted(driver);
      assert.deepEqual(await driver.executeScript(MOVING), [], `${name} under the pointer`);
    }
    await press(driver, 'Dashboard');
    const greeting = await driver.wait(until.elementLocated(By.css('.dashboard-greeting')), 5000);
    const style = await computed(driver, greeting, ['animation-name', 'animation-duration', 'animation-delay']);
    assert.deepEqual(style, { 'animation-name': 'fade-in', 'animation-duration': '0.12s', 'animation-delay': '0s' });
  });
});
