// The spine end to end, in the real window: first start, account creation,
// restart signed in, sign-out, a refused call, a real click and the refusal
// of a database written by a newer version.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { By, until } from 'selenium-webdriver';

import { dataFolder, launchTendrix, runProgram, temporaryDataHome } from './harness/index.mjs';
import { animationsFinished } from './harness/waits.mjs';

const account = { name: 'Dana Buyer', username: '  Dana.Buyer ', password: 'correct horse battery' };

describe('a first start on a clean machine, then a day of use', { timeout: 240000 }, () => {
  let app;

  before(async () => {
    app = await launchTendrix();
  });

  after(async () => {
    await app?.stop();
  });

  test('creates the data folder and a database, nobody signed in', async () => {
    const state = await app.invoke('desktop_state');
    assert.equal(state.hasAccount, false);
    assert.equal(state.user, null);
    assert.equal(state.version, '0.3.3');
    assert.equal(state.database, join(app.dataFolder, 'tendrix.sqlite3'));
    assert.ok(existsSync(join(app.dataFolder, 'tendrix.sqlite3')));
    await app.screenshot('spine-first-start');
  });

  test('refuses an unknown name and a missing argument before anything runs', async () => {
    const unknown = await app.call('Login', { username: 'dana.buyer', password: account.password });
    assert.equal(unknown.ok, false);
    assert.equal(unknown.error, 'error.unknownCommand');
    const missing = await app.call('create_account', { name: account.name, username: account.username });
    assert.equal(missing.ok, false);
    assert.equal(missing.error, 'error.argumentMissing');
    assert.equal((await app.invoke('desktop_state')).hasAccount, false);
  });

  test('creates the account and signs it in', async () => {
    assert.equal(await app.invoke('create_account', account), null);
    const state = await app.invoke('desktop_state');
    assert.equal(state.hasAccount, true);
    assert.deepEqual(state.user, { name: 'Dana Buyer', username: 'dana.buyer' });
    const second = await app.call('create_account', { ...account, username: 'someone.else' });
    assert.deepEqual(second, { ok: false, error: 'error.accountExists' });
  });

  test('a restart finds the same user signed in without a password', async () => {
    await app.restart();
    const state = await app.invoke('desktop_state');
    assert.equal(state.hasAccount, true);
    assert.deepEqual(state.user, { name: 'Dana Buyer', username: 'dana.buyer' });
    await app.screenshot('spine-restart-signed-in');
  });

  test('signs out, and stays signed out after another restart', async () => {
    assert.equal(await app.invoke('logout'), null);
    assert.equal((await app.invoke('desktop_state')).user, null);
    assert.deepEqual(await app.call('finish_onboarding'), { ok: false, error: 'error.loginRequired' });
    await app.restart();
    const state = await app.invoke('desktop_state');
    assert.equal(state.user, null);
    assert.equal(state.hasAccount, true);
    assert.equal(await app.invoke('login', { username: 'DANA.BUYER', password: account.password }), null);
    assert.equal((await app.invoke('desktop_state')).user.username, 'dana.buyer');
  });

  test('the interface files come from the program with their type and the policy', async () => {
    const answers = await app.driver.executeAsyncScript(`
      const done = arguments[0];
      const paths = ['/index.html', '/startup.css', '/tendrix.svg', '/fonts/DM-Sans.ttf', '/fonts/OFL.txt', '/missing.js'];
      Promise.all(paths.map(async (path) => {
        const response = await fetch(path);
        return { path, status: response.status, type: response.headers.get('content-type'),
                 policy: response.headers.get('content-security-policy'), size: (await response.arrayBuffer()).byteLength };
      })).then(done, (error) => done(String(error)));`);
    const byPath = Object.fromEntries(answers.map((answer) => [answer.path, answer]));
    assert.equal(byPath['/index.html'].type, 'text/html; charset=utf-8');
    assert.equal(byPath['/startup.css'].type, 'text/css; charset=utf-8');
    assert.equal(byPath['/tendrix.svg'].type, 'image/svg+xml');
    assert.equal(byPath['/fonts/DM-Sans.ttf'].type, 'font/ttf');
    assert.ok(byPath['/fonts/DM-Sans.ttf'].size > 100000, 'the whole variable font');
    assert.equal(byPath['/fonts/OFL.txt'].type, 'text/plain; charset=utf-8');
    for (const path of ['/index.html', '/startup.css', '/tendrix.svg', '/fonts/DM-Sans.ttf', '/fonts/OFL.txt']) {
      assert.equal(byPath[path].status, 200, path);
      assert.match(byPath[path].policy, /default-src 'self'; script-src 'self';/, path);
      assert.match(byPath[path].policy, /object-src 'none'; base-uri 'none'/, path);
    }
    assert.equal(byPath['/missing.js'].status, 404);
  });

  test('the page reaches no network origin, runs no eval and cannot navigate away', async () => {
    const outcome = await app.driver.executeAsyncScript(`
      const done = arguments[0];
      const result = {};
      try { eval('1 + 1'); result.eval = 'ran'; } catch (error) { result.eval = error.name; }
      fetch('http://127.0.0.1:9/').then(() => { result.fetch = 'reached'; }, () => { result.fetch = 'refused'; })
        .then(() => {
          result.opened = window.open('https://example.com/') === null ? 'refused' : 'opened';
          location.href = 'https://example.com/';
          setTimeout(() => { result.address = location.href; done(result); }, 1500);
        });`);
    assert.deepEqual(outcome, {
      eval: 'EvalError',
      fetch: 'refused',
      opened: 'refused',
      address: 'tendrix://localhost/index.html',
    });
    assert.equal((await app.driver.getAllWindowHandles()).length, 1);
    // Still the same page, still answering.
    assert.equal((await app.invoke('desktop_state')).user.username, 'dana.buyer');
  });

  test('a real click on the title bar maximises the window and the page hears of it', async () => {
    const { driver } = app;
    await driver.executeScript(`
      window.__resized = 0;
      window.addEventListener('tendrix:resized', () => { window.__resized += 1; });`);
    assert.equal(await app.windowOperation('isMaximised'), false);
    const maximise = await driver.wait(until.elementLocated(By.css('button[aria-label="Maximize"]')), 15000);
    await maximise.click();
    await driver.wait(
      async () => (await app.windowOperation('isMaximised')) === true,
      5000,
      'the window did not maximise',
    );
    await driver.wait(async () => (await driver.executeScript('return window.__resized')) > 0, 5000, 'no resize event');
    // The page itself is laid out at the larger size.
    await driver.wait(
      async () => (await driver.executeScript('return window.innerWidth')) > 1216,
      5000,
      'the page kept its size',
    );
    await animationsFinished(driver);
    await app.screenshot('spine-maximised');
    await app.screenshot('spine-maximised-view');
    await app.windowOperation('toggleMaximise');
    await driver.wait(
      async () => (await app.windowOperation('isMaximised')) === false,
      5000,
      'the window stayed maximised',
    );
  });
});

describe('start-up failures end the program before any window is shown', { timeout: 120000 }, () => {
  const homes = [];
  after(() => homes.forEach((home) => rmSync(home, { recursive: true, force: true })));

  const cases = [
    {
      name: 'a database written by a newer version',
      key: 'error.databaseVersion',
      prepare(folder) {
        mkdirSync(folder, { recursive: true });
        const database = join(folder, 'tendrix.sqlite3');
        execFileSync('sqlite3', [
          database,
          "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES ('kept'); PRAGMA user_version=2;",
        ]);
        return database;
      },
    },
    {
      name: 'a text file in place of the database',
      key: 'error.storage',
      prepare(folder) {
        mkdirSync(folder, { recursive: true });
        const database = join(folder, 'tendrix.sqlite3');
        writeFileSync(database, "not a database, but a purchaser's notes\n".repeat(40));
        return database;
      },
    },
    {
      name: 'a file in place of the data folder',
      key: 'error.storage',
      prepare(folder) {
        writeFileSync(folder, 'in the way');
        return folder;
      },
    },
  ];

  for (const failure of cases) {
    test(`${failure.name}: ${failure.key}, the file unchanged, the window closed`, async () => {
      const dataHome = temporaryDataHome();
      homes.push(dataHome);
      const file = failure.prepare(dataFolder(dataHome));
      const before = readFileSync(file);
      const modified = statSync(file).mtimeMs;
      const folder = dataFolder(dataHome);
      const listing = () => (statSync(folder).isDirectory() ? readdirSync(folder).sort() : null);
      const contents = listing();

      const run = await runProgram({ dataHome });

      // The window shows the splash before the data folder is opened; a
      // failed opening closes it and ends the program.
      assert.equal(run.timedOut, false, 'the program kept running');
      assert.notEqual(run.code, 0);
      assert.match(run.stderr, /error while running Tendrix/);
      assert.match(run.stderr, new RegExp(failure.key.replace('.', '\\.')));
      assert.ok(readFileSync(file).equals(before), 'the file changed');
      assert.equal(statSync(file).mtimeMs, modified);
      assert.deepEqual(listing(), contents, 'the data folder changed');
    });
  }

  test('a sound start does show the window (the check above can see one)', async () => {
    const dataHome = temporaryDataHome();
    homes.push(dataHome);
    const run = await runProgram({ dataHome, timeoutMs: 8000 });
    assert.equal(run.timedOut, true);
    assert.equal(run.windowShown, true);
    // A stop signal goes through the page, which closes the window; the
    // program then ends normally.
    assert.deepEqual(run.stopped, { code: 0, signal: null });
    assert.equal(run.stderr.includes('error while running Tendrix'), false);
  });
});
