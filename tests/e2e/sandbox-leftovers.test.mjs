// WebKit's sandbox makes a folder for each helper process of the program under
// ".flatpak" in the runtime folder and never removes it: the program removes
// its own when it ends, so a day of starts leaves nothing behind.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchTendrix, programPath } from './harness/index.mjs';
import { programExited, waitUntil } from './harness/waits.mjs';

const skip = existsSync(programPath()) ? false : `missing ${programPath()}`;

describe("the sandbox's folders", { skip, timeout: 120000 }, () => {
  let app;
  let runtime;
  const earlierRuntime = process.env.XDG_RUNTIME_DIR;

  before(async () => {
    // A runtime folder of this test alone: what is in it is this program's.
    runtime = mkdtempSync(join(tmpdir(), 'tendrix-runtime-'));
    process.env.XDG_RUNTIME_DIR = runtime;
    app = await launchTendrix({ recordExit: true });
  });

  after(async () => {
    await app?.stop();
    if (earlierRuntime === undefined) delete process.env.XDG_RUNTIME_DIR;
    else process.env.XDG_RUNTIME_DIR = earlierRuntime;
    rmSync(runtime, { recursive: true, force: true });
  });

  const sandboxFolders = () => {
    const instances = join(runtime, '.flatpak');
    return existsSync(instances) ? readdirSync(instances).filter((name) => name.startsWith('webkit-')) : [];
  };

  test('are made while the program runs and gone once it has ended', async () => {
    await waitUntil(() => sandboxFolders().length > 0, {
      timeout: 20000,
      message: "WebKit's sandbox made no folder in the runtime folder",
    });
    await app.windowOperation('close').catch(() => undefined);
    assert.equal(await programExited(app, 20000), '0');
    assert.deepEqual(sandboxFolders(), []);
  });
});
