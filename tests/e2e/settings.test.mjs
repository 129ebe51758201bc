// The settings page in the real window: the consent boxes against the stand-in pilot
// service over HTTPS, a language chosen on the page that switches every visible text and
// survives a restart, and sign-out with an unsaved comparison edit, which is saved first.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix) and the stand-in pilot
// service (TENDRIX_PILOT_SERVICE, default build/tests/doubles/pilot-service/pilot-service).
// Screenshots of the whole page, scrolled, go to tests/e2e/artifacts/settings-*.png.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { By, until } from 'selenium-webdriver';

import { launchTendrix, programPath, repositoryRoot } from './harness/index.mjs';
import { saved_comparison, storedQuote } from './harness/interface-fixtures.mjs';
import { openSettingsPage } from './harness/reading.mjs';
import { openFromRail } from './harness/workspace.mjs';
import { animationsFinished } from './harness/waits.mjs';

const pilotServiceProgram =
  process.env.TENDRIX_PILOT_SERVICE ?? join(repositoryRoot, 'build/tests/doubles/pilot-service/pilot-service');
const absent = [programPath(), pilotServiceProgram].filter((path) => !existsSync(path));
const skip = absent.length > 0 ? `missing ${absent.join(', ')}` : false;

const account = { name: 'Jana Nováková', username: 'jana', password: 'correct horse battery' };
const COMPARISON_ID = '3c1e2a4e-5b7d-4c3a-9e55-0d2f8a7b1c77';

// Saved as the workspace saves it: with the analysis the interface's evaluation gives.
const comparison = saved_comparison({
  id: COMPARISON_ID,
  title: 'Oak boards',
  quotes: [
    storedQuote('Alpha s.r.o.', 2, { item: 'Oak boards 27 mm' }),
    storedQuote('Beta GmbH', 2.2, { item: 'Oak boards 27 mm' }),
  ],
});

/** A certificate authority and a server certificate for 127.0.0.1, made with openssl. */
function makeAuthority(folder) {
  const run = (args) => execFileSync('openssl', args, { cwd: folder, stdio: 'ignore' });
  // Both keys: a new P-256 key, unencrypted, written to the file that follows.
  const newKey = ['-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-keyout'];
  run([
    'req',
    '-x509',
    ...newKey,
    'authority.key',
    '-out',
    'authority.pem',
    '-days',
    '2',
    '-subj',
    '/CN=Tendrix test authority',
  ]);
  run(['req', ...newKey, 'server.key', '-out', 'server.csr', '-subj', '/CN=127.0.0.1']);
  writeFileSync(join(folder, 'server.ext'), 'subjectAltName=IP:127.0.0.1,DNS:localhost\n');
  run([
    'x509',
    '-req',
    '-in',
    'server.csr',
    '-CA',
    'authority.pem',
    '-CAkey',
    'authority.key',
    '-CAcreateserial',
    '-out',
    'server.pem',
    '-days',
    '2',
    '-extfile',
    'server.ext',
  ]);
}

async function startPilotService(folder) {
  const portFile = join(folder, 'port');
  const recordFile = join(folder, 'requests.jsonl');
  const child = spawn(
    pilotServiceProgram,
    [join(folder, 'server.pem'), join(folder, 'server.key'), portFile, recordFile],
    { stdio: 'ignore' },
  );
  for (let waited = 0; !existsSync(portFile) || readFileSync(portFile, 'utf8').trim() === ''; waited += 50) {
    if (waited > 10_000) throw new Error('the pilot service did not start');
    await delay(50);
  }
  const port = Number(readFileSync(portFile, 'utf8').trim());
  const requests = () =>
    existsSync(recordFile)
      ? readFileSync(recordFile, 'utf8')
          .trim()
          .split('\n')
          .filter(Boolean)
          .map((line) => {
            const entry = JSON.parse(line);
            return { method: entry.method, path: entry.path, body: JSON.parse(entry.body) };
          })
      : [];
  return { child, endpoint: `https://127.0.0.1:${port}`, requests };
}

describe('settings page', { skip, timeout: 300_000 }, () => {
  let app;
  let driver;
  let folder;
  let service;

  const page = () => driver.findElement(By.css('.settings-page'));
  const region = (name) => driver.findElement(By.xpath(`//section[h2[normalize-space()='${name}']]`));
  const checkbox = (label) =>
    driver.findElement(
      By.xpath(`//label[contains(@class,'settings-check')][span[normalize-space()='${label}']]/input`),
    );
  const isChecked = async (label) => (await checkbox(label)).isSelected();
  const isEnabled = async (label) => (await checkbox(label)).isEnabled();

  const openSettings = () => openSettingsPage(driver);

  /** Screenshots of the whole page, scrolled from top to bottom. */
  async function screenshotsOfPage(name) {
    const area = await driver.findElement(By.css('.shell-page-area'));
    for (let part = 1; part <= 10; part += 1) {
      // Each step moves one view less a little overlap; the last one ends at the bottom.
      const [top, view, height] = await driver.executeScript(
        `const area = arguments[0];
         area.scrollTo({ top: arguments[1] === 1 ? 0 : area.scrollTop + area.clientHeight - 40, behavior: 'instant' });
         return [area.scrollTop, area.clientHeight, area.scrollHeight];`,
        area,
        part,
      );
      await animationsFinished(driver);
      await app.screenshot(`settings-${name}-${part}`);
      if (top + view >= height - 1) break;
    }
    await driver.executeScript(`arguments[0].scrollTo({ top: 0, behavior: 'instant' })`, area);
  }

  before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'tendrix-settings-e2e-'));
    makeAuthority(folder);
    service = await startPilotService(folder);
    const resources = join(folder, 'resources');
    execFileSync('mkdir', ['-p', join(resources, 'runtime')]);
    writeFileSync(join(resources, 'cloud-config.json'), JSON.stringify({ endpoint: `${service.endpoint}/` }));
    // The program trusts the test authority the way curl does; verification stays on.
    process.env.CURL_CA_BUNDLE = join(folder, 'authority.pem');
    app = await launchTendrix({ resourceFolder: resources });
    driver = app.driver;
    await app.invoke('create_account', account);
    await app.invoke('finish_onboarding');
    await app.invoke('save_comparison', { data: comparison });
    await driver.navigate().refresh();
    await app.waitForPage();
  });

  after(async () => {
    await app?.stop();
    service?.child.kill('SIGTERM');
    delete process.env.CURL_CA_BUNDLE;
    if (folder) rmSync(folder, { recursive: true, force: true });
  });

  test('the consent boxes reach the stand-in pilot service', async () => {
    await openSettings();
    const statistics = 'Allow anonymous usage statistics';
    const country = 'Include my approximate connection country';
    await driver.wait(async () => isEnabled(statistics), 10_000, 'the pilot state did not load as configured');
    assert.equal(await isChecked(statistics), false);
    assert.equal(await isEnabled(country), false);
    const before = service.requests().length;

    await (await checkbox(statistics)).click();
    await driver.wait(async () => (await isChecked(statistics)) && (await isEnabled(country)), 15_000);
    await driver.wait(async () => service.requests().length > before, 10_000, 'no ping after consent');
    const ping = service.requests().at(-1);
    assert.equal(ping.method, 'POST');
    assert.equal(ping.path, '/events');
    assert.deepEqual(Object.keys(ping.body), ['countryConsent', 'id', 'version']);
    assert.equal(ping.body.countryConsent, false);

    await (await checkbox(country)).click();
    await driver.wait(async () => (await isChecked(country)) && (await isEnabled(country)), 15_000);
    await driver.wait(
      async () => service.requests().at(-1).body.countryConsent === true,
      10_000,
      'no ping with the country',
    );
    assert.deepEqual(await app.invoke('pilot_state'), { configured: true, consent: true, countryConsent: true });
    await screenshotsOfPage('en');

    const beforeWithdrawal = service.requests().length;
    await (await checkbox(statistics)).click();
    await driver.wait(async () => !(await isChecked(statistics)) && (await isEnabled(statistics)), 15_000);
    assert.equal(await isChecked(country), false);
    assert.equal(await isEnabled(country), false);
    const withdrawal = service.requests().slice(beforeWithdrawal);
    assert.deepEqual(
      withdrawal.map((request) => `${request.method} ${request.path} ${Object.keys(request.body)}`),
      ['DELETE /events id'],
    );
    assert.equal(
      (
        await driver.findElements(
          By.xpath(`//*[normalize-space()='Could not connect. Your message remains here; please retry later.']`),
        )
      ).length,
      0,
    );
  });

  test('a language chosen on the page switches every visible text and survives a restart', async () => {
    const english = [
      'Account',
      'Data & privacy',
      'Comparison defaults',
      'Anonymous usage statistics',
      'Send feedback',
      'Check for updates',
      'Open data folder',
      'Sign out',
      'Local workspace',
    ];
    const visible = () => driver.executeScript('return document.body.innerText');
    for (const text of english) assert.ok((await visible()).includes(text), text);

    const picker = await (await region('Language')).findElement(By.css('.language-picker-button'));
    await picker.click();
    await (
      await driver.wait(until.elementLocated(By.xpath(`//button[@role='option'][normalize-space()='Deutsch']`)), 5_000)
    ).click();
    await driver.wait(async () => !(await visible()).includes('Comparison defaults'), 10_000);
    const german = await visible();
    for (const text of english) assert.ok(!german.includes(text), `still English: ${text}`);
    assert.ok(german.includes('Testing Demo'));
    assert.ok(german.includes('Tendrix 0.3.3 · 20261001.1'));
    assert.equal(await driver.executeScript('return document.documentElement.lang'), 'de');
    assert.equal((await app.invoke('desktop_state')).language, 'de');
    await screenshotsOfPage('de');

    await app.restart();
    driver = app.driver;
    await openSettings();
    const afterRestart = await visible();
    for (const text of english) assert.ok(!afterRestart.includes(text), `English after the restart: ${text}`);
    assert.equal(await driver.executeScript('return document.documentElement.lang'), 'de');

    // Back to English through the same picker.
    await (await page()).findElement(By.css('.language-picker-button')).click();
    await (
      await driver.wait(until.elementLocated(By.xpath(`//button[@role='option'][normalize-space()='English']`)), 5_000)
    ).click();
    await driver.wait(async () => (await visible()).includes('Comparison defaults'), 10_000);
  });

  test('sign-out with an unsaved comparison edit saves the edit first and shows the sign-in form', async () => {
    const revisionsBefore = (await app.invoke('comparison_revisions', { id: COMPARISON_ID })).length;
    await driver.executeScript(`document.querySelector('.shell-page-area').scrollTo(0, 0)`);
    await openFromRail(driver, 3);
    const open = await driver.wait(
      until.elementLocated(By.css(`li.history-entry:not([hidden]) button[aria-label='Open comparison: Oak boards']`)),
      10_000,
    );
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', open);
    await driver.wait(until.elementIsVisible(open), 10_000);
    await open.click();
    await driver.wait(until.elementLocated(By.css('.workspace-title-field input')), 10_000);

    // The autosave would save the edit 250 ms after it; on a loaded machine the way to the
    // settings page can take longer than that, so its timer is held back here and only the
    // before-close step can save the edit.
    const outcome = await driver.executeAsyncScript(
      `
      const done = arguments[arguments.length - 1];
      const pause = () => new Promise((resolve) => setTimeout(resolve, 10));
      const realSetTimeout = window.setTimeout;
      window.setTimeout = (work, milliseconds, ...rest) => realSetTimeout(work, milliseconds === 250 ? 600000 : milliseconds, ...rest);
      (async () => {
        const field = document.querySelector('.workspace-title-field input');
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, 'Oak boards, second round');
        field.dispatchEvent(new Event('input', { bubbles: true }));
        document.querySelector('button.menu-button').click();
        while (!document.querySelector('nav.rail li:last-child button')) await pause();
        document.querySelector('nav.rail li:last-child button').click();
        let signOut;
        while (!(signOut = [...document.querySelectorAll('.settings-page button')].find((button) => button.textContent === 'Sign out'))) await pause();
        const revisions = await window.tendrix.invoke('comparison_revisions', { id: arguments[0] });
        signOut.click();
        done({ revisionsAtSignOut: revisions.length });
      })().catch((error) => done({ error: String(error) })).finally(() => { window.setTimeout = realSetTimeout; });`,
      COMPARISON_ID,
    );
    assert.equal(outcome.error, undefined);
    assert.equal(outcome.revisionsAtSignOut, revisionsBefore, 'the edit was saved before the sign-out');

    await driver.wait(until.elementLocated(By.css('form.gate-form input[autocomplete=current-password]')), 10_000);
    assert.equal((await app.invoke('desktop_state')).user, null);
    await app.screenshot('settings-signed-out');

    await app.invoke('login', { username: account.username, password: account.password });
    const revisions = await app.invoke('comparison_revisions', { id: COMPARISON_ID });
    assert.equal(revisions.length, revisionsBefore + 1);
    const saved = (await app.invoke('list_comparisons')).find((entry) => entry.id === COMPARISON_ID);
    assert.equal(saved.title, 'Oak boards, second round');
  });
});
