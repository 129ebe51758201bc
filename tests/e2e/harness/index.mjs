// Starts the real Tendrix window under a virtual display and drives it through
// WebKitWebDriver, as a user would, with its own temporary data folder.
//
//   const app = await launchTendrix();          // or launchTendrix({ resourceFolder })
//   await app.invoke('desktop_state');          // a command, through window.tendrix.invoke
//   await app.driver.findElement(...).click();  // a real click
//   await app.screenshot('first-start');        // tests/e2e/artifacts/first-start.png
//   await app.restart();                        // same data folder, new process
//   await app.stop();

import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { setTimeout as delay } from 'node:timers/promises';
import { Builder } from 'selenium-webdriver';

import { startDisplay, startDriverService, stopDisplay, stopProcess } from './processes.mjs';

export const repositoryRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const artifactsFolder = join(repositoryRoot, 'tests/e2e/artifacts');

/** The program under test: $TENDRIX_PROGRAM, else build/tendrix. */
export function programPath() {
  return process.env.TENDRIX_PROGRAM ? resolve(process.env.TENDRIX_PROGRAM) : join(repositoryRoot, 'build/tendrix');
}

/** The tools of these names that are not on the PATH. */
export function missingTools(names) {
  return names.filter((tool) => {
    try {
      execFileSync('which', [tool], { stdio: 'ignore' });
      return false;
    } catch {
      return true;
    }
  });
}

/** A fresh, empty XDG_DATA_HOME; the data folder is <it>/com.tendrix.desktop. */
export function temporaryDataHome() {
  return mkdtempSync(join(tmpdir(), 'tendrix-e2e-'));
}

export function dataFolder(dataHome) {
  return join(dataHome, 'com.tendrix.desktop');
}

/** A copy of the program in `folder` (created): one file, it carries its core library. Returns the copy's path. */
function copyProgram(folder) {
  mkdirSync(folder, { recursive: true });
  const program = join(folder, 'tendrix');
  copyFileSync(programPath(), program);
  return program;
}

// The program finds its resources beside its own file, so a chosen resource
// folder means a copy of the program with that folder beside it.
function programWithResources(resourceFolder, workFolder) {
  if (!resourceFolder) return programPath();
  const folder = join(workFolder, 'program');
  const program = copyProgram(folder);
  symlinkSync(resolve(resourceFolder), join(folder, 'resources'));
  return program;
}

// A launcher that runs the program and writes its exit status to a file,
// since WebKitWebDriver starts the program and keeps its status to itself.
function programRecordingExit(program, workFolder) {
  const launcher = join(workFolder, 'tendrix-recording-exit');
  const statusFile = join(workFolder, 'exit-status');
  const quoted = (text) => `'${text.replaceAll("'", "'\\''")}'`;
  const script = [
    '#!/bin/sh',
    `${quoted(program)} "$@" &`,
    'child=$!',
    // A stop meant for the program reaches it; the launcher waits for its end.
    "trap 'kill -TERM $child 2>/dev/null' TERM INT HUP",
    'while :; do wait $child; status=$?; kill -0 $child 2>/dev/null || break; done',
    `echo $status > ${quoted(statusFile)}`,
    '',
  ].join('\n');
  writeFileSync(launcher, script, { mode: 0o755 });
  return { launcher, statusFile };
}

function environmentFor(display, dataHome) {
  const env = { ...process.env, DISPLAY: display, XDG_DATA_HOME: dataHome, NO_AT_BRIDGE: '1' };
  delete env.WAYLAND_DISPLAY;
  return env;
}

const invokeScript = `
  const [command, args, done] = arguments;
  const call = () => window.tendrix.invoke(command, args).then(
    (value) => done({ ok: true, value: value === undefined ? null : value }),
    (error) => done({ ok: false, error: String(error) }));
  if (window.tendrix) { call(); return; }
  const started = Date.now();
  const wait = setInterval(() => {
    if (window.tendrix) { clearInterval(wait); call(); }
    else if (Date.now() - started > 10000) { clearInterval(wait); done({ ok: false, error: 'window.tendrix is missing' }); }
  }, 20);`;

const windowScript = `
  const [operation, done] = arguments;
  window.webkit.messageHandlers.tendrixWindow.postMessage({ operation }).then(
    (value) => done({ ok: true, value: value === undefined ? null : value }),
    (error) => done({ ok: false, error: String(error) }));`;

class Tendrix {
  constructor({ screen, dataHome, ownsDataHome, workFolder, program, args = [] }) {
    this.args = args;
    this.screen = screen;
    this.dataHome = dataHome;
    this.ownsDataHome = ownsDataHome;
    this.workFolder = workFolder;
    this.program = program;
    this.service = null;
    this.driver = null;
  }

  get display() {
    return this.screen.display;
  }

  get dataFolder() {
    return dataFolder(this.dataHome);
  }

  async open() {
    this.service = await startDriverService(environmentFor(this.screen.display, this.dataHome));
    this.driver = await new Builder()
      .usingServer(this.service.address)
      .withCapabilities({
        browserName: 'Tendrix',
        'webkitgtk:browserOptions': { binary: this.program, args: ['--automation', ...this.args] },
      })
      .build();
    await this.driver.manage().setTimeouts({ script: 30000, implicit: 0 });
    await this.waitForPage();
  }

  /**
   * Waits until the interface has loaded, exposes its command bridge and its
   * start-up splash has gone (so clicks reach the interface). Call it again
   * after a reload.
   */
  async waitForPage(timeoutMs = 20000) {
    await this.driver.wait(
      async () => this.driver.executeScript('return document.readyState === "complete" && !!window.tendrix'),
      timeoutMs,
      'the interface did not load',
    );
    await this.waitForInterface(timeoutMs);
  }

  /** Waits until the start-up splash has gone and the interface is what the user sees. */
  async waitForInterface(timeoutMs = 20000) {
    await this.driver.wait(
      async () =>
        this.driver.executeScript(`
          const classes = document.body.classList;
          return !document.getElementById('splash') && !classes.contains('starting') && !classes.contains('revealing');`),
      timeoutMs,
      'the start-up splash did not end',
    );
  }

  /** Calls a command; resolves with { ok, value } or { ok: false, error }. */
  async call(command, args = {}) {
    return this.driver.executeAsyncScript(invokeScript, command, args);
  }

  /** Calls a command; resolves with its result or throws its error string. */
  async invoke(command, args = {}) {
    const outcome = await this.call(command, args);
    if (!outcome.ok) throw new Error(outcome.error);
    return outcome.value;
  }

  /** One of the window operations the title bar uses. */
  async windowOperation(operation) {
    const outcome = await this.driver.executeAsyncScript(windowScript, operation);
    if (!outcome.ok) throw new Error(outcome.error);
    return outcome.value;
  }

  /**
   * Saves the picture of the whole virtual screen (window frame included) as
   * tests/e2e/artifacts/<name>.png with ImageMagick's import, and returns its path.
   * Not through WebDriver: WebKit cannot take a web view's picture when it paints
   * without compositing, as it does on a machine without a graphics processor.
   */
  async screenshot(name) {
    mkdirSync(artifactsFolder, { recursive: true });
    const file = join(artifactsFolder, `${name}.png`);
    await runToEnd('import', ['-window', 'root', file], { env: { ...process.env, DISPLAY: this.screen.display } });
    return file;
  }

  /** Ends the program the way a user does: the window closes itself. */
  async close() {
    if (!this.driver) return;
    try {
      await this.windowOperation('close');
    } catch {
      // the window may be gone already
    }
    try {
      await this.windowGone();
    } finally {
      await this.releaseDriver();
    }
  }

  /** Ends the driver's session, which may have ended with the window, and its service. */
  async releaseDriver() {
    try {
      await this.driver.quit();
    } catch {
      // the session ended with the window
    }
    this.driver = null;
    await stopProcess(this.service.service);
    this.service = null;
  }

  /**
   * Waits until the window has closed itself: WebDriver then finds no window to talk to.
   * Throws when it is still open after `timeoutMs`.
   */
  async windowGone(timeoutMs = 20000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const handles = await this.driver.getAllWindowHandles().catch(() => []);
      if (handles.length === 0) return;
      if (Date.now() > deadline) throw new Error(`the window did not close within ${timeoutMs} ms`);
      await delay(25);
    }
  }

  /**
   * Ends the program at once with SIGKILL, as a power cut or a crash would, and
   * lets the driver go; `open()` starts it again on the same data folder.
   */
  async kill() {
    const children = execFileSync('pgrep', ['-P', String(this.service.service.pid)], { encoding: 'utf8' })
      .split('\n')
      .filter(Boolean);
    for (const pid of children) process.kill(Number(pid), 'SIGKILL');
    await this.releaseDriver();
  }

  /** Closes the program and starts it again on the same data folder. */
  async restart() {
    await this.close();
    await this.open();
  }

  async stop() {
    try {
      await this.close();
    } finally {
      await stopDisplay(this.screen);
      if (this.ownsDataHome) rmSync(this.dataHome, { recursive: true, force: true });
      rmSync(this.workFolder, { recursive: true, force: true });
    }
  }
}

/**
 * Starts Xvfb, openbox, WebKitWebDriver and `tendrix --automation`.
 * dataHome: an XDG_DATA_HOME to use (kept afterwards); default a fresh temporary one (removed by stop).
 * resourceFolder: the folder the program sees as its "resources"; default build/resources.
 * recordExit: write the program's exit status to app.exitStatusFile when it ends.
 * program: the program (or a launcher of it) to start instead of the build's; args: more arguments after --automation.
 * screenSize: { width, height } of the virtual screen; default the display's own.
 */
export async function launchTendrix({
  dataHome,
  resourceFolder,
  recordExit = false,
  program: chosen,
  args = [],
  screenSize,
} = {}) {
  if (!chosen && !existsSync(programPath())) throw new Error(`${programPath()} is missing: build first`);
  const workFolder = mkdtempSync(join(tmpdir(), 'tendrix-e2e-work-'));
  const screen = await startDisplay(screenSize);
  let program = chosen ?? programWithResources(resourceFolder, workFolder);
  let exitStatusFile = null;
  if (recordExit) ({ launcher: program, statusFile: exitStatusFile } = programRecordingExit(program, workFolder));
  const app = new Tendrix({
    screen,
    dataHome: dataHome ?? temporaryDataHome(),
    ownsDataHome: !dataHome,
    workFolder,
    program,
    args,
  });
  // With recordExit: the file that receives the program's exit status once it has ended.
  app.exitStatusFile = exitStatusFile;
  try {
    await app.open();
  } catch (error) {
    await app.stop();
    throw error;
  }
  return app;
}

function runToEnd(command, args, options) {
  return new Promise((resolvePromise, reject) => {
    const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'], ...options });
    let stdout = '';
    let stderr = '';
    child.stdout.on('data', (chunk) => (stdout += chunk));
    child.stderr.on('data', (chunk) => (stderr += chunk));
    child.once('error', reject);
    child.once('exit', (code, signal) => resolvePromise({ code, signal, stdout, stderr }));
  });
}

/**
 * Runs the program directly (no WebDriver) on its own virtual display until it
 * ends or `timeoutMs` passes; for start-up failures. Resolves with the exit
 * code, its output, and whether a window named "Tendrix" was on the screen.
 */
export async function runProgram({ dataHome, args = [], timeoutMs = 15000 } = {}) {
  const screen = await startDisplay();
  try {
    const env = environmentFor(screen.display, dataHome ?? temporaryDataHome());
    const child = spawn(programPath(), args, { env, stdio: ['ignore', 'pipe', 'pipe'] });
    let stdout = '';
    let stderr = '';
    child.stdout.on('data', (chunk) => (stdout += chunk));
    child.stderr.on('data', (chunk) => (stderr += chunk));
    const exited = new Promise((resolvePromise) =>
      child.once('exit', (code, signal) => resolvePromise({ code, signal })),
    );
    child.exited = exited;
    // Look for a window named "Tendrix" on the screen for as long as the program runs.
    let windowShown = false;
    let ended = null;
    exited.then((result) => (ended = result));
    const deadline = Date.now() + timeoutMs;
    while (!ended && Date.now() < deadline) {
      const windows = await runToEnd('xwininfo', ['-root', '-tree'], {
        env: { ...process.env, DISPLAY: screen.display },
      });
      // Lines read: 0x… "window title": ("name" "Class") …
      if (/0x[0-9a-f]+ "Tendrix":/.test(windows.stdout)) windowShown = true;
      await delay(25);
    }
    if (!ended) {
      // Still running: ask it to stop as the system would, and report how it ended.
      await stopProcess(child, 10000);
      const stopped = await exited;
      return { code: null, signal: null, stdout, stderr, windowShown, timedOut: true, stopped };
    }
    return { ...ended, stdout, stderr, windowShown, timedOut: false };
  } finally {
    await stopDisplay(screen);
  }
}
