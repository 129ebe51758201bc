// The frame in the real window: first start through the four onboarding steps, the
// account form's refusals, the sign-in throttle, a language chosen on the way that
// survives a restart, sign-out and sign-in, and the window buttons. Every screen the
// frame draws is saved under tests/e2e/artifacts/ in English and in German.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { By, until } from 'selenium-webdriver';

import { launchTendrix, programPath } from './harness/index.mjs';
import { field, fill, literal, picture, press, visibleButton } from './harness/page.mjs';
import { animationsFinished } from './harness/waits.mjs';

const skip = existsSync(programPath()) ? false : `${programPath()} is missing: build first`;
const account = { name: 'Jana Nováková', username: 'jana.novakova', password: 'correct horse battery' };

// ---- Helpers in the words a user would use ----

async function headings(app) {
  return app.driver.executeScript("return [...document.querySelectorAll('h1')].map((h) => h.textContent)");
}

async function headingIs(app, text, timeoutMs = 15000) {
  await app.driver
    .wait(async () => (await headings(app)).includes(text), timeoutMs)
    .catch(async () => assert.fail(`no heading "${text}"; headings: ${JSON.stringify(await headings(app))}`));
}

async function valueOf(app, label) {
  return (await field(app.driver, label)).getAttribute('value');
}

async function alertText(app) {
  const alert = await app.driver.wait(
    until.elementLocated(By.css('form [role="alert"]')),
    10000,
    'no alert under the form',
  );
  return alert.getText();
}

async function chooseLanguage(app, name) {
  await press(app.driver, 'Language');
  await (
    await app.driver.wait(until.elementLocated(By.xpath(`//*[@role="option"][contains(., ${literal(name)})]`)), 5000)
  ).click();
}

async function stepBadges(app) {
  const badges = await app.driver.findElements(By.css('.gate-step-badge'));
  return Promise.all(badges.map((badge) => badge.getText()));
}

// ---- Scenarios ----

describe('first start in English, the throttle and the window buttons', { skip, timeout: 300000 }, () => {
  let app;
  before(async () => {
    app = await launchTendrix();
  });
  after(async () => {
    await app?.stop();
  });

  test('step 01 confirms the language', async () => {
    await headingIs(app, 'Select your language');
    assert.deepEqual(await stepBadges(app), ['1', '2', '3', '4']);
    await picture(app, 'frame-01-language-en');
    await press(app.driver, 'Continue →');
    await headingIs(app, 'Create your local account');
    assert.deepEqual(await stepBadges(app), ['✓', '2', '3', '4']);
  });

  test('step 02 refuses different passwords, keeping the name and emptying both password fields', async () => {
    await fill(app.driver, {
      'Your name': account.name,
      'Username or email': account.username,
      Password: account.password,
      'Confirm password': 'correct horse batterx',
    });
    await picture(app, 'frame-02-account-en');
    await press(app.driver, 'Continue →');
    assert.equal(await alertText(app), 'Passwords do not match.');
    assert.equal(await valueOf(app, 'Your name'), account.name);
    assert.equal(await valueOf(app, 'Username or email'), account.username);
    assert.equal(await valueOf(app, 'Password'), '');
    assert.equal(await valueOf(app, 'Confirm password'), '');
    assert.equal((await app.invoke('desktop_state')).hasAccount, false);
    await picture(app, 'frame-02-account-mismatch-en');
  });

  test('step 02 cannot be submitted with a password of 11 characters', async () => {
    await fill(app.driver, { Password: 'elevenchars', 'Confirm password': 'elevenchars' });
    await press(app.driver, 'Continue →');
    // Had the form gone on, the next step would be animating in by now.
    await animationsFinished(app.driver);
    await headingIs(app, 'Create your local account', 1000);
    assert.equal((await app.invoke('desktop_state')).hasAccount, false);
  });

  test('steps 02 → 03 → 04 → dashboard', async () => {
    await fill(app.driver, { Password: account.password, 'Confirm password': account.password });
    await press(app.driver, 'Continue →');
    await headingIs(app, 'Your data. On this device.');
    assert.deepEqual(await stepBadges(app), ['✓', '✓', '3', '4']);
    const state = await app.invoke('desktop_state');
    assert.ok((await app.driver.findElement(By.css('.gate-database')).getText()).includes('tendrix.sqlite3'));
    assert.deepEqual(state.user, { name: account.name, username: account.username });
    await picture(app, 'frame-03-privacy-en');

    await press(app.driver, 'Continue →');
    await headingIs(app, 'Your workspace is ready');
    assert.deepEqual(await stepBadges(app), ['✓', '✓', '✓', '4']);
    await picture(app, 'frame-04-finish-en');

    await press(app.driver, 'Open workspace →');
    await headingIs(app, 'Tendrix');
    const greeting = await app.driver.findElement(By.css('.dashboard-greeting')).getAttribute('textContent');
    assert.ok(['Good morning,', 'Good afternoon,', 'Good evening,'].includes(greeting), greeting);
    assert.equal(await app.driver.findElement(By.css('.dashboard-name')).getAttribute('textContent'), account.name);
    assert.equal((await app.invoke('desktop_state')).onboarded, true);
    await picture(app, 'frame-dashboard-en');
  });

  test('maximise and restore rename the middle window button', async () => {
    await press(app.driver, 'Maximize');
    await visibleButton(app.driver, 'Restore window');
    assert.equal(await app.windowOperation('isMaximised'), true);
    await picture(app, 'frame-dashboard-maximised-en');
    await press(app.driver, 'Restore window');
    await visibleButton(app.driver, 'Maximize');
    assert.equal(await app.windowOperation('isMaximised'), false);
  });

  test('five wrong passwords, then the right one: "Too many attempts. Wait 30 seconds."', async () => {
    await app.invoke('logout');
    await app.driver.navigate().refresh();
    await app.waitForPage();
    await headingIs(app, 'Welcome — Tendrix');
    await fill(app.driver, { 'Username or email': account.username });
    await picture(app, 'frame-sign-in-en');
    for (let attempt = 1; attempt <= 5; attempt += 1) {
      await fill(app.driver, { Password: `wrong password ${attempt}` });
      await press(app.driver, 'Sign in →');
      assert.equal(await alertText(app), 'Incorrect username or password.');
      assert.equal(await valueOf(app, 'Password'), '');
      assert.equal(await valueOf(app, 'Username or email'), account.username);
    }
    await fill(app.driver, { Password: account.password });
    await press(app.driver, 'Sign in →');
    await app.driver.wait(async () => (await alertText(app)) === 'Too many attempts. Wait 30 seconds.', 10000);
    assert.equal((await app.invoke('desktop_state')).user, null);
    await picture(app, 'frame-sign-in-throttled-en');
  });
});

describe('German chosen at step 03 survives a restart; sign-out and sign-in', { skip, timeout: 300000 }, () => {
  let app;
  before(async () => {
    app = await launchTendrix();
  });
  after(async () => {
    await app?.stop();
  });

  test('onboarding to step 03, where German is chosen in the corner', async () => {
    await headingIs(app, 'Select your language');
    await press(app.driver, 'Continue →');
    await headingIs(app, 'Create your local account');
    await fill(app.driver, {
      'Your name': account.name,
      'Username or email': account.username,
      Password: account.password,
      'Confirm password': account.password,
    });
    await press(app.driver, 'Continue →');
    await headingIs(app, 'Your data. On this device.');
    await chooseLanguage(app, 'Deutsch');
    await headingIs(app, 'Ihre Daten. Auf diesem Gerät.');
    assert.equal(await app.driver.executeScript('return document.documentElement.lang'), 'de');
    await picture(app, 'frame-03-privacy-de');
  });

  test('after a restart the user is signed in, back at step 03, in German', async () => {
    await app.restart();
    await headingIs(app, 'Ihre Daten. Auf diesem Gerät.');
    assert.equal((await app.invoke('desktop_state')).language, 'de');
    await press(app.driver, 'Weiter →');
    await headingIs(app, 'Ihr Arbeitsbereich ist bereit');
    await picture(app, 'frame-04-finish-de');
    await press(app.driver, 'Arbeitsbereich öffnen →');
    await headingIs(app, 'Tendrix');
    await picture(app, 'frame-dashboard-de');
  });

  test('signing out from the settings page and in again leads straight to the dashboard', async () => {
    await press(app.driver, 'Einstellungen');
    await press(app.driver, 'Abmelden');
    await headingIs(app, 'Willkommen — Tendrix');
    assert.equal((await app.invoke('desktop_state')).user, null);
    await fill(app.driver, { 'Benutzername oder E-Mail': account.username });
    await picture(app, 'frame-sign-in-de');
    await fill(app.driver, { Passwort: account.password });
    await press(app.driver, 'Anmelden →');
    await headingIs(app, 'Tendrix');
    assert.equal(await app.driver.findElement(By.css('.dashboard-name')).getAttribute('textContent'), account.name);
  });

  test('after another sign-out the form still holds the username typed last, and no password', async () => {
    await press(app.driver, 'Einstellungen');
    await press(app.driver, 'Abmelden');
    await headingIs(app, 'Willkommen — Tendrix');
    assert.equal(await valueOf(app, 'Benutzername oder E-Mail'), account.username);
    assert.equal(await valueOf(app, 'Passwort'), '');
  });
});

describe('steps 01 and 02 in German', { skip, timeout: 120000 }, () => {
  let app;
  before(async () => {
    app = await launchTendrix();
  });
  after(async () => {
    await app?.stop();
  });

  test('the corner picker switches step 01 at once and step 02 follows', async () => {
    await headingIs(app, 'Select your language');
    await chooseLanguage(app, 'Deutsch');
    await app.driver.wait(async () => !(await headings(app)).includes('Select your language'), 5000);
    await picture(app, 'frame-01-language-de');
    await press(app.driver, 'Weiter →');
    await app.driver.wait(async () => (await fieldLabels(app)).length === 4, 10000);
    await picture(app, 'frame-02-account-de');
  });
});

async function fieldLabels(app) {
  const labels = await app.driver.findElements(By.css('label.field > span'));
  return Promise.all(labels.map((label) => label.getText()));
}
