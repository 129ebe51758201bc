// The helper processes of one end-to-end run: a virtual display, a window
// manager and WebKitWebDriver. Each is started on something free (display,
// port) so that runs never meet each other.

import { execFile, spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { setTimeout as delay } from 'node:timers/promises';
import { promisify } from 'node:util';
import { waitUntil } from './waits.mjs';

/** True once a window manager has announced itself on the display's root window. */
async function windowManagerRunning(display) {
  const answer = await promisify(execFile)('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'], {
    env: { ...process.env, DISPLAY: display },
  }).catch(() => ({ stdout: '' }));
  return answer.stdout.includes('window id');
}

/** Starts a child and remembers its output, for the error when it fails. */
function startProcess(command, args, options = {}) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'], ...options });
  child.output = '';
  const keep = (chunk) => {
    child.output = (child.output + chunk.toString()).slice(-8000);
  };
  child.stdout?.on('data', keep);
  child.stderr?.on('data', keep);
  child.exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  return child;
}

/** Ends a child we started: SIGTERM, then SIGKILL after a grace period. */
export async function stopProcess(child, graceMs = 3000) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return;
  child.kill('SIGTERM');
  const ended = await Promise.race([child.exited.then(() => true), delay(graceMs).then(() => false)]);
  if (!ended) {
    child.kill('SIGKILL');
    await child.exited;
  }
}

/** Xvfb on the first free display number, which it reports itself. */
export async function startDisplay({ width = 1440, height = 900 } = {}) {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  xvfb.exited = new Promise((resolve) => xvfb.once('exit', (code, signal) => resolve({ code, signal })));
  const number = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('Xvfb did not report a display')), 15000);
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk.toString();
      if (text.includes('\n')) {
        clearTimeout(timer);
        resolve(text.trim());
      }
    });
    xvfb.once('exit', () => reject(new Error('Xvfb ended at start')));
  });
  const display = `:${number}`;
  // Maximise and minimise need a window manager. One that ended before it took the
  // display (it happens on a busy machine) is started again.
  const screen = { display, xvfb, openbox: null };
  const startWindowManager = () => {
    screen.openbox = startProcess('openbox', [], { env: { ...process.env, DISPLAY: display } });
  };
  startWindowManager();
  let starts = 1;
  try {
    await waitUntil(
      async () => {
        if (await windowManagerRunning(display)) return true;
        if (screen.openbox.exitCode !== null || screen.openbox.signalCode !== null) {
          if (starts === 3) throw new Error(`openbox ended at start: ${screen.openbox.output}`);
          starts += 1;
          startWindowManager();
        }
        return false;
      },
      { timeout: 20_000, interval: 25, message: 'openbox did not take the display' },
    );
  } catch (failure) {
    // A display left running would keep the test file from ending.
    await stopDisplay(screen);
    throw failure;
  }
  return screen;
}

export async function stopDisplay(screen) {
  if (!screen) return;
  await stopProcess(screen.openbox);
  await stopProcess(screen.xvfb);
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.unref();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

/** WebKitWebDriver on a free port; the programs it starts inherit `env`. */
export async function startDriverService(env) {
  for (let attempt = 0; attempt < 3; attempt += 1) {
    const port = await freePort();
    const service = startProcess('WebKitWebDriver', [`--port=${port}`], { env });
    const address = `http://127.0.0.1:${port}`;
    const deadline = Date.now() + 10000;
    while (Date.now() < deadline && service.exitCode === null) {
      try {
        const answer = await fetch(`${address}/status`);
        if (answer.ok) return { service, address };
      } catch {
        // not listening yet
      }
      await delay(100);
    }
    await stopProcess(service);
  }
  throw new Error('WebKitWebDriver did not start');
}
