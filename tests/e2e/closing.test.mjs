// Closing the window while a background command runs: the program stops the
// model server, which ends the extraction, and exits cleanly with status 0,
// leaving no server behind and the database intact.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix), the stand-in
// model server (TENDRIX_MODEL_SERVER) and sqlite3.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { statSync } from 'node:fs';
import { join } from 'node:path';

import { programExited, waitUntil } from './harness/waits.mjs';
import { ended, missingForImport, recorded, startApplication } from './harness/workspace.mjs';

const skip = missingForImport.length ? `missing ${missingForImport.join(', ')}` : false;

const quoteText = [
  'Beta GmbH    QUOTATION',
  'Quote number: B-200',
  'Unit price: EUR 2.40 / pcs',
  'Valid until: 2099-12-31',
].join('\n');

describe('closing the window during an extraction', { skip, timeout: 180000 }, () => {
  let app;
  let stop;
  let record;

  before(async () => {
    // The stand-in answers only after four minutes, as a slow model would.
    ({
      app,
      stop,
      recordFile: record,
    } = await startApplication({ delay: 240000, record: 'record.jsonl', recordExit: true }));
  });

  after(async () => {
    await stop?.();
  });

  test('exits with status 0, stops the server and leaves the database intact', async () => {
    await app.invoke('create_account', { name: 'Jana Nováková', username: 'jana', password: 'correct horse battery' });
    await app.invoke('save_comparison', {
      data: { id: 'c-closing', title: 'Saved before closing', quotes: [{ supplier: 'Beta GmbH' }], options: {} },
    });
    // The extraction is left running; its answer never comes.
    await app.driver.executeScript(
      `window.tendrix.invoke('extract_quote', { text: arguments[0] }).catch(() => undefined); return true;`,
      quoteText,
    );
    await waitUntil(() => recorded(record, 'request').some((request) => request.path === '/v1/chat/completions'), {
      timeout: 60000,
      message: 'the extraction request did not reach the server',
    });
    const server = recorded(record, 'start')[0].pid;
    assert.equal(ended(server), false);

    // The window may be gone before WebDriver has read the answer.
    await app.windowOperation('close').catch(() => undefined);
    // A clean exit takes a moment; a hang lasts as long as the extraction.
    assert.equal(await programExited(app, 20000), '0');
    assert.equal(ended(server), true, 'the model server outlived the program');

    const database = join(app.dataFolder, 'tendrix.sqlite3');
    const check = execFileSync('sqlite3', [database, 'PRAGMA integrity_check'], { encoding: 'utf8' });
    assert.equal(check.trim(), 'ok');
    const titles = execFileSync('sqlite3', [database, 'SELECT title FROM comparisons'], { encoding: 'utf8' });
    assert.equal(titles.trim(), 'Saved before closing');
    // What the program made is its user's alone.
    assert.equal(statSync(app.dataFolder).mode & 0o777, 0o700);
    assert.equal(statSync(database).mode & 0o777, 0o600);
  });
});
