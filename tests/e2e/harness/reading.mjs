// Document reading as end-to-end files drive it: the settings section, the model
// server processes the program starts (found through /proc), and the real llama-server
// and tiny model kept outside the repository in ../shared/engine.

import { existsSync, readFileSync, readdirSync, readlinkSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { By, until } from 'selenium-webdriver';
import { repositoryRoot } from './index.mjs';
import { dropFiles, ended, fileRows, newComparison, openFromRail, quotePdf } from './workspace.mjs';

/** The real llama-server and tiny model, read at run time and never copied into the repository. */
export const sharedEngineFolder = process.env.TENDRIX_SHARED_ENGINE ?? resolve(repositoryRoot, '../shared/engine');
export const realServer = join(sharedEngineFolder, 'llama-server');
export const tinyModel = join(sharedEngineFolder, 'tiny-random-llama.gguf');
/** The same model with a Llama-2 chat template, with which the server accepts a schema. */
export const tinyChatModel = join(sharedEngineFolder, 'tiny-random-llama-chat.gguf');

/**
 * Opens the settings page afresh (a reload first, so the section reads the engine's
 * status anew) and waits for the document reading section's state.
 */
export async function openSettings(driver) {
  await driver.navigate().refresh();
  // The start-up splash covers the page until it is revealed.
  await driver.wait(
    async () =>
      driver.executeScript(`const classes = document.body.classList;
        return !!window.tendrix && !document.getElementById('splash') && !classes.contains('starting') && !classes.contains('revealing');`),
    30_000,
    'the start-up splash did not end',
  );
  await openSettingsPage(driver);
  await readingState(driver);
}

/** The settings page, reached through the rail as a user does. */
export async function openSettingsPage(driver) {
  await openFromRail(driver, 'last-child');
  await driver.wait(until.elementLocated(By.css('.settings-page')), 20_000);
}

/** Two quote PDFs, <first>.pdf and <second>.pdf, dropped on a new comparison, ready to compare. */
export async function importTwoQuotes(driver, [first, second]) {
  const named = (name) => name[0].toUpperCase() + name.slice(1);
  await newComparison(driver);
  await dropFiles(driver, [
    {
      name: `${first}.pdf`,
      data: await quotePdf({
        supplier: `${named(first)} s.r.o.`,
        number: 'A-1',
        unitPrice: '2.00',
        total: '1,050.00',
        lead: '10 working days',
      }),
    },
    {
      name: `${second}.pdf`,
      data: await quotePdf({
        supplier: `${named(second)} GmbH`,
        number: 'B-1',
        unitPrice: '2.20',
        total: '1,150.00',
        lead: '12 working days',
      }),
    },
  ]);
  await fileRows(driver, 2);
}

/** The section's three terms once the engine status has loaded, each line of a term on its own line. */
export async function readingState(driver) {
  const line = (id) =>
    driver.executeScript(
      `const term = document.querySelector('[data-testid=' + arguments[0] + ']');
       return term.children.length ? [...term.children].map((part) => part.textContent).join('\\n') : term.textContent;`,
      id,
    );
  await driver.wait(
    async () => (await line('reading-state')) !== '',
    10_000,
    'the document reading state did not load',
  );
  return {
    server: await line('reading-server'),
    model: await line('reading-model'),
    state: await line('reading-state'),
  };
}

/** The result page's list of files: for each, its name, its reader and the model step's failure if any. */
export async function readerRows(driver) {
  return driver.executeScript(
    `return [...document.querySelectorAll('[data-testid=readers] li')].map((row) => [...row.children].map((part) => part.textContent));`,
  );
}

/** Scrolls the document reading section to the top of the page area. */
export async function showReadingSection(driver) {
  await driver.executeScript(
    `document.querySelector('[data-testid=document-reading]').scrollIntoView({ block: 'start' })`,
  );
  await driver.executeAsyncScript(
    `const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));`,
  );
}

/** Processes whose program file is `executable` (links resolved), with their arguments and folder. */
export function processesOf(executable) {
  const wanted = resolve(executable);
  const found = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (readlinkSync(`/proc/${entry}/exe`) !== wanted) continue;
      const argv = readFileSync(`/proc/${entry}/cmdline`, 'utf8').split('\0').slice(0, -1);
      found.push({ pid: Number(entry), argv, cwd: readlinkSync(`/proc/${entry}/cwd`) });
    } catch {
      // ended meanwhile, or not ours to read
    }
  }
  return found;
}

export async function endsWithin(pid, milliseconds) {
  const deadline = Date.now() + milliseconds;
  while (!ended(pid)) {
    if (Date.now() > deadline) return false;
    await delay(20);
  }
  return true;
}

/** What a real-engine test lacks; empty when it can run. */
export function missingSharedEngine() {
  return [realServer, tinyModel, tinyChatModel].filter((path) => !existsSync(path));
}
