// The program's first stage shows the window, then loads its core library
// from beside itself (or from ../lib/tendrix). A copy whose core library is
// missing, or is no library, ends with a clear sentence and status 1, not a
// crash, and leaves nothing in the data folder.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix).

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { dataFolder, programPath, temporaryDataHome } from './harness/index.mjs';
import { startDisplay, stopDisplay } from './harness/processes.mjs';

const skip = existsSync(programPath()) ? false : `${programPath()} is missing: build first`;

/** Runs the program to its end; its exit status and what it wrote to the terminal. */
function runToEnd(program, display, dataHome) {
  const env = { ...process.env, DISPLAY: display, XDG_DATA_HOME: dataHome, NO_AT_BRIDGE: '1' };
  delete env.WAYLAND_DISPLAY;
  return new Promise((resolve, reject) => {
    const child = spawn(program, [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let errors = '';
    child.stderr.on('data', (chunk) => (errors += chunk));
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      reject(new Error(`the program did not end: ${errors}`));
    }, 30_000);
    child.once('exit', (status, signal) => {
      clearTimeout(timer);
      resolve({ status, signal, errors });
    });
  });
}

describe('a damaged core library', { skip }, () => {
  let screen;
  const folders = [];
  before(async () => {
    screen = await startDisplay();
  });
  after(async () => {
    await stopDisplay(screen);
    folders.forEach((folder) => rmSync(folder, { recursive: true, force: true }));
  });

  const cases = [
    {
      name: 'missing',
      lay: () => {},
      says: /its core library is missing: neither .*libtendrix-core\.so nor .*lib\/tendrix\/libtendrix-core\.so exists; reinstall Tendrix/,
    },
    {
      name: 'not a library',
      lay: (folder) => writeFileSync(join(folder, 'libtendrix-core.so'), 'not a library'),
      says: /its core library .*libtendrix-core\.so could not be loaded \(.+\); reinstall Tendrix/,
    },
    {
      name: 'another program’s library',
      // A real shared library without the core's entry point.
      lay: (folder) => copyFileSync('/lib/x86_64-linux-gnu/libz.so.1', join(folder, 'libtendrix-core.so')),
      says: /its core library .*libtendrix-core\.so belongs to another version of Tendrix; reinstall Tendrix/,
      skip: !existsSync('/lib/x86_64-linux-gnu/libz.so.1') && 'no libz.so.1 at the Debian place',
    },
  ];
  for (const { name, lay, says, skip: skipCase } of cases) {
    test(`${name}: a clear message and status 1`, { skip: skipCase }, async () => {
      const folder = mkdtempSync(join(tmpdir(), 'tendrix-core-library-'));
      folders.push(folder);
      const programFolder = join(folder, 'bin');
      mkdirSync(programFolder);
      const program = join(programFolder, 'tendrix');
      copyFileSync(programPath(), program);
      lay(programFolder);
      const dataHome = temporaryDataHome();
      folders.push(dataHome);

      const { status, signal, errors } = await runToEnd(program, screen.display, dataHome);
      assert.equal(signal, null, `ended by ${signal}: ${errors}`);
      assert.equal(status, 1, errors);
      assert.match(errors, /^error while running Tendrix: /);
      assert.match(errors, says);
      assert.ok(
        !existsSync(dataFolder(dataHome)) || readdirSync(dataFolder(dataHome)).length === 0,
        'the data folder was written',
      );
    });
  }
});
