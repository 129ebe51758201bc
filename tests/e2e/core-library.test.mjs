// The program's first stage shows the window, then loads the core library it
// carries in its own file (the section .tendrix_core). A copy of the program
// whose carried library was damaged, or is another program's library, ends
// with a clear sentence and status 1, not a crash, and leaves nothing in the
// data folder.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix).

import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import {
  closeSync,
  copyFileSync,
  existsSync,
  mkdtempSync,
  openSync,
  readFileSync,
  readdirSync,
  rmSync,
  writeSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { dataFolder, programPath, temporaryDataHome } from './harness/index.mjs';
import { startDisplay, stopDisplay } from './harness/processes.mjs';

const skip = existsSync(programPath()) ? false : `${programPath()} is missing: build first`;

/** Where the program file holds its core library: the section's offset and size in bytes. */
function carriedLibrary(program) {
  const sections = execFileSync('readelf', ['-S', '-W', program], { encoding: 'utf8' });
  const found = sections.match(/\.tendrix_core\s+PROGBITS\s+[0-9a-f]+\s+([0-9a-f]+)\s+([0-9a-f]+)/);
  assert.ok(found, 'the program carries no core library');
  return { offset: parseInt(found[1], 16), size: parseInt(found[2], 16) };
}

/** Writes `bytes` over the start of the program's carried core library. */
function overwriteCarriedLibrary(program, bytes) {
  const { offset, size } = carriedLibrary(program);
  assert.ok(bytes.length <= size, 'the replacement is larger than the carried library');
  const file = openSync(program, 'r+');
  try {
    writeSync(file, bytes, 0, bytes.length, offset);
  } finally {
    closeSync(file);
  }
}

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
      name: 'a carried library that is no library any more',
      // Its ELF header overwritten, as a damaged download or disk would.
      lay: (program) => overwriteCarriedLibrary(program, Buffer.alloc(256, 'not a library ')),
      says: /its core library could not be loaded \(.+\); reinstall Tendrix/,
    },
    {
      name: 'another program’s library carried',
      // A real shared library without the core's entry point, laid over the start of the carried one.
      lay: (program) => overwriteCarriedLibrary(program, readFileSync('/lib/x86_64-linux-gnu/libz.so.1')),
      says: /its core library belongs to another version of Tendrix; reinstall Tendrix/,
      skip: !existsSync('/lib/x86_64-linux-gnu/libz.so.1') && 'no libz.so.1 at the Debian place',
    },
  ];
  for (const { name, lay, says, skip: skipCase } of cases) {
    test(`${name}: a clear message and status 1`, { skip: skipCase }, async () => {
      const folder = mkdtempSync(join(tmpdir(), 'tendrix-core-library-'));
      folders.push(folder);
      const program = join(folder, 'tendrix');
      copyFileSync(programPath(), program);
      lay(program);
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
