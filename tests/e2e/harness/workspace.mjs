// The comparison workspace as end-to-end files drive it: quote PDFs made from text
// lines, the program started with the stand-in model server beside it, signing in,
// dropping files on the new-comparison page and waiting for the result page.

import assert from 'node:assert/strict';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { By, Key, until } from 'selenium-webdriver';
import { launchTendrix, programPath, repositoryRoot } from './index.mjs';
import { picture } from './page.mjs';
import { quotePdfBytes } from './quote-pdf.mjs';
import { animationsFinished, painted, positionSettled } from './waits.mjs';

export const modelServer =
  process.env.TENDRIX_MODEL_SERVER ?? join(repositoryRoot, 'build/tests/doubles/model-server/llama-server');
/** What an import test needs and lacks; empty when it can run. */
export const missingForImport = [programPath(), modelServer].filter((path) => !existsSync(path));

/** A one-page PDF, base64, of a quote or of the text lines given (see quotePdfBytes). */
export async function quotePdf(quoteOrLines) {
  return Buffer.from(await quotePdfBytes(quoteOrLines)).toString('base64');
}

// ---- The program in a virtual display ----

/** A resource folder holding the stand-in model server and, unless told otherwise, an empty model file. */
export function resourceFolder({ model = true } = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'tendrix-workspace-resources-'));
  mkdirSync(join(folder, 'runtime'), { recursive: true });
  copyFileSync(modelServer, join(folder, 'runtime', 'llama-server'));
  if (model) writeFileSync(join(folder, 'workspace.gguf'), '');
  return folder;
}

/** The stand-in model server's record (TENDRIX_MODEL_SERVER_RECORD): its events of one kind. */
export function recorded(file, kind) {
  if (!existsSync(file)) return [];
  return readFileSync(file, 'utf8')
    .split('\n')
    .filter(Boolean)
    .map((line) => JSON.parse(line))
    .filter((event) => event.event === kind);
}

/** True once the process is gone or a zombie. */
export function ended(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2, stat.lastIndexOf(')') + 3) === 'Z';
  } catch {
    return true;
  }
}

/**
 * Starts the program with a stand-in model server answering as told, or with no model file at all.
 * With `record`, the server's events go to the file `record` names in the
 * resource folder (read them with recorded); `recordExit` as launchTendrix.
 */
export async function startApplication({
  answer = 'quote',
  delay = 0,
  dataHome,
  record = null,
  recordExit = false,
  model = true,
} = {}) {
  // The program passes its environment on to the model server it starts.
  process.env.TENDRIX_MODEL_SERVER_ANSWER = answer;
  process.env.TENDRIX_MODEL_SERVER_ANSWER_DELAY_MS = String(delay);
  const resources = resourceFolder({ model });
  const recordFile = record ? join(resources, record) : null;
  if (recordFile) process.env.TENDRIX_MODEL_SERVER_RECORD = recordFile;
  const app = await launchTendrix({ dataHome, resourceFolder: resources, recordExit });
  const stop = async () => {
    await app.stop();
    if (recordFile) delete process.env.TENDRIX_MODEL_SERVER_RECORD;
    rmSync(resources, { recursive: true, force: true });
  };
  return { app, driver: app.driver, stop, recordFile };
}

/** Starts the program as startApplication does and signs in; the application to drive and stop. */
/**
 * The signed-in window without a model at 1,400 × 900, its exports written into a
 * fresh folder (TENDRIX_EXPORT_DIR); `stop()` ends the program and removes the folder.
 */
export async function startWithExportFolder(prefix) {
  const exportFolder = mkdtempSync(join(tmpdir(), prefix));
  process.env.TENDRIX_EXPORT_DIR = exportFolder;
  const application = await startSignedIn({ model: false });
  await application.driver.manage().window().setRect({ width: 1400, height: 900 });
  return {
    application,
    exportFolder,
    async stop() {
      await application.stop();
      delete process.env.TENDRIX_EXPORT_DIR;
      rmSync(exportFolder, { recursive: true, force: true });
    },
  };
}

export async function startSignedIn(options) {
  const application = await startApplication(options);
  await signIn(application.driver);
  return application;
}

export async function command(driver, name, args = {}) {
  const outcome = await driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     window.tendrix.invoke(arguments[0], arguments[1]).then((value) => done({ value }), (error) => done({ error: String(error) }));`,
    name,
    args,
  );
  if ('error' in outcome) throw new Error(`${name}: ${outcome.error}`);
  return outcome.value;
}

export async function signIn(driver) {
  const state = await command(driver, 'desktop_state');
  if (!state.user) {
    if (!state.hasAccount)
      await command(driver, 'create_account', {
        name: 'Jana Nováková',
        username: 'jana',
        password: 'correct horse battery',
      });
    await command(driver, 'login', { username: 'jana', password: 'correct horse battery' }).catch(() => {});
  }
  if (!state.onboarded) await command(driver, 'finish_onboarding');
  await driver.navigate().refresh();
  await driver.wait(until.elementLocated(By.css('.shell')), 20_000);
}

/**
 * A picture of the web view once its animations have finished and it is painted; with
 * `animations: false` at once (painted), for a state the page is about to leave.
 */
export async function screenshot(app, name, { prefix = 'workspace', animations = true } = {}) {
  if (animations) {
    await picture(app, `${prefix}-${name}`);
    return;
  }
  await painted(app.driver);
  await app.screenshot(`${prefix}-${name}`);
}

export async function newComparison(driver) {
  await driver.executeScript(`document.querySelector('.shell-page-area')?.scrollTo(0, 0)`);
  if ((await driver.findElements(By.css('[data-testid=drop-area]'))).length > 0) {
    // Already there: start from an empty choice.
    for (const remove of await driver.findElements(By.css('.workspace-file-remove'))) await remove.click();
    return;
  }
  const button = await driver.wait(
    until.elementLocated(
      By.xpath(
        `//button[@aria-label='＋ New comparison' or normalize-space()='＋ New comparison' or normalize-space()='New comparison ↗']`,
      ),
    ),
    10_000,
  );
  await driver.wait(until.elementIsEnabled(button), 10_000);
  // The start-up splash covers the page until it is revealed.
  await driver.wait(async () => driver.executeScript(`return !document.getElementById('splash')`), 10_000);
  await button.click();
  await driver.wait(until.elementLocated(By.css('[data-testid=drop-area]')), 10_000);
}

/**
 * Opens the rail, clicks its entry at `position` (a CSS `:nth-child` argument or
 * `last-child`) once the rail has finished sliding open, and closes the rail again.
 * A click while the rail still moves is refused as not interactable.
 */
export async function openFromRail(driver, position) {
  await driver.wait(until.elementLocated(By.css('.shell')), 20_000);
  const menu = await driver.findElement(By.css('button.menu-button'));
  if ((await menu.getAttribute('aria-expanded')) !== 'true') await menu.click();
  const entry = await driver.wait(
    until.elementLocated(
      By.css(position === 'last-child' ? 'nav.rail li:last-child button' : `nav.rail li:nth-child(${position}) button`),
    ),
    20_000,
  );
  await driver.wait(until.elementIsVisible(entry), 20_000);
  await animationsFinished(driver);
  await entry.click();
  await menu.click();
  await animationsFinished(driver);
}

export async function comparisonIds(driver) {
  return new Set((await command(driver, 'list_comparisons')).map((comparison) => comparison.id));
}

/** The comparison that an import created: the one id that was not there before. */
export async function importedComparison(driver, before) {
  const created = (await command(driver, 'list_comparisons')).filter((comparison) => !before.has(comparison.id));
  assert.equal(created.length, 1, 'one new comparison');
  return created[0];
}

export async function fileRows(driver, count) {
  await driver.wait(async () => (await driver.findElements(By.css('.workspace-file'))).length === count, 5_000);
}

/** Drops files on the drop area as the system's drag and drop would. */
export async function dropFiles(driver, files) {
  await driver.executeScript(
    `const files = arguments[0].map((file) => new File([Uint8Array.from(atob(file.data), (c) => c.charCodeAt(0))], file.name, { type: 'application/pdf' }));
     const transfer = new DataTransfer();
     for (const file of files) transfer.items.add(file);
     document.querySelector('[data-testid=drop-area]').dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: transfer }));`,
    files,
  );
}

export async function compare(driver) {
  await driver.findElement(By.css('.workspace-compare')).click();
}

export async function waitForResult(driver) {
  await driver.wait(until.elementLocated(By.css('.workspace-brief')), 60_000);
  await driver.wait(async () => (await autosaveStatus(driver)) === 'Automatically saved', 10_000);
}

/**
 * Imports quote files as a purchaser does: a new comparison, the files dropped and listed,
 * Compare pressed, and the saved result page. Gives the ids of the comparisons there were
 * before, for importedComparison.
 */
export async function importQuotes(driver, files) {
  await newComparison(driver);
  const before = await comparisonIds(driver);
  await dropFiles(driver, files);
  await fileRows(driver, files.length);
  await compare(driver);
  await waitForResult(driver);
  return before;
}

export async function autosaveStatus(driver) {
  return driver.findElement(By.css('[data-testid=autosave-status]')).getText();
}

/** Scrolls the page so that the element starts at the top of the view. */
export async function scrollPageTo(driver, element) {
  await driver.executeScript(`arguments[0].scrollIntoView({ block: 'start' })`, element);
  await positionSettled(driver, element);
}

export async function openDisclosures(driver) {
  await driver.executeScript(
    `document.querySelectorAll('.workspace-result details').forEach((section) => { section.open = true; })`,
  );
}

/** The rendered text of an element, its white space joined. */
const joinedText = async (element) => (await element.getAttribute('textContent')).replace(/\s+/g, ' ').trim();

/** Opens the result page's detailed table, when it is closed. */
export async function openDetailTable(driver) {
  const summary = await driver.findElement(
    By.xpath(`//summary[normalize-space()='Detailed comparison & adjustments']`),
  );
  const table = await summary.findElement(By.xpath('..'));
  if ((await table.getAttribute('open')) === null) {
    await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', summary);
    await summary.click();
  }
}

/**
 * Opens the value control named `name` ("Supplier · letter.pdf") by keyboard, checks that
 * its field has the focus, types `value` and presses Enter.
 */
export async function enterValue(driver, name, value) {
  const opener = await driver.wait(until.elementLocated(By.css(`button[aria-label="${name}"]`)), 10_000);
  await driver.executeScript('arguments[0].scrollIntoView({ block: "center" })', opener);
  await opener.sendKeys(Key.ENTER);
  const field = await driver.wait(until.elementLocated(By.css(`input[aria-label="${name}"]`)), 5_000);
  assert.equal(await driver.switchTo().activeElement().getAttribute('aria-label'), name, 'the field has the focus');
  await field.sendKeys(value, Key.ENTER);
  await driver.wait(until.stalenessOf(field), 5_000);
}

/**
 * Saves the result page as a PDF (the button named `label`) or, with `format` ("csv",
 * "xlsx"), exports its table; the program started with --automation writes the file
 * into TENDRIX_EXPORT_DIR. Gives the file's path.
 */
export async function exportResult(driver, label, format) {
  const section = `//section[contains(@class,'sharing-actions')]`;
  const status = await driver.findElement(By.css('[data-testid=sharing-status]'));
  if (format) {
    await driver.findElement(By.xpath(`${section}//button[normalize-space()='Export table…']`)).click();
    await (
      await driver.wait(until.elementLocated(By.css(`[role=menu] [role=menuitem][data-format=${format}]`)), 10_000)
    ).click();
  } else {
    const button = await driver.findElement(By.xpath(`${section}//button[normalize-space()='${label}']`));
    await driver.wait(until.elementIsEnabled(button), 30_000);
    await button.click();
  }
  const wanted = format ? `.${format}` : '.pdf';
  await driver.wait(
    async () => (await joinedText(status)).startsWith('File saved:') && (await joinedText(status)).endsWith(wanted),
    60_000,
  );
  return (await joinedText(status)).slice('File saved: '.length);
}
