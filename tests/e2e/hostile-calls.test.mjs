// Every command of the real window under hostile calls: wrong types, long and
// hostile strings, deep values and bursts without waiting. Every call gets its
// answer, every refusal is a message key that never repeats the caller's text,
// nothing the calls carried is stored, and the window still answers afterwards.
// Then bursts of saves are cut by SIGKILL: after a new start every saved
// comparison loads whole.
//
// Needs the program (TENDRIX_PROGRAM, default build/tendrix) and pgrep. The
// slowest answer is printed as a figure, not asserted: bench/channel.mjs times
// the channel.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchTendrix, missingTools, programPath } from './harness/index.mjs';
import { saved_comparison, storedQuote } from './harness/interface-fixtures.mjs';

const missing = [...(existsSync(programPath()) ? [] : [programPath()]), ...missingTools(['pgrep'])];

// Commands left out: they end the program, open another program or a print
// dialog, end the session the other calls need, or would lock sign-in after
// many wrong passwords, as it should (each is tested on its own).
const LEFT_OUT = new Set([
  'update_close',
  'update_install',
  'update_installation',
  'open_data_folder',
  'print_page',
  'logout',
  'login',
  'take_launch_files',
  'update_check',
]);

const COMMANDS = [
  'cancel_model_download',
  'comparison_revisions',
  'comparison_summaries',
  'create_account',
  'desktop_state',
  'download_model',
  'engine_status',
  'extract_quote',
  'finish_onboarding',
  'list_comparisons',
  'load_comparison',
  'login',
  'model_download_status',
  'model_offers',
  'pause_model_download',
  'pilot_consent',
  'pilot_country_consent',
  'pilot_feedback',
  'pilot_ping',
  'pilot_state',
  'recognise_page',
  'recognition_languages',
  'save_comparison',
  'save_export',
  'set_preference',
  'supplier_history',
  'update_check',
].filter((command) => !LEFT_OUT.has(command));

// The argument names the commands take, each filled with every hostile value.
const ARGUMENT_NAMES = ['id', 'data', 'key', 'value', 'name', 'username', 'password', 'image', 'languages', 'text'];

// Built in the page: a marker that a refusal must never repeat, and values of
// every type, size and kind of character a caller could send.
const HOSTILE_VALUES = `
  const marker = 'ZQXJ-caller-text';
  return [null, true, false, 0, -1, 1e308, -1e308, 2 ** 63, 0.1, '', ' ', marker,
    marker + '\\u0000', marker + '\\u202e', marker + '\\u2028', marker + '\\u0085', '\\ud800',
    marker.repeat(10000), '../../../../etc/passwd', '/etc/shadow', 'x.gguf', "'; DROP TABLE comparisons; --",
    [], {}, [marker], { [marker]: marker }, JSON.parse('['.repeat(60) + ']'.repeat(60)),
    Object.fromEntries(Array.from({ length: 2000 }, (_, index) => [String(index), index]))];`;

const account = { name: 'Eva Nákupčí', username: 'eva', password: 'correct horse battery' };

describe(
  'hostile calls to every command',
  { skip: missing.length ? `missing ${missing.join(', ')}` : false, timeout: 600_000 },
  () => {
    let app;
    let exportFolder;
    const kept = saved_comparison({
      id: '8e3b1f52-4c7a-4d09-a6e1-2f5c8b9d0e14',
      title: 'Kept comparison',
      quotes: [storedQuote('Alpha s.r.o.', 2.1), storedQuote('Beta GmbH', 2.3)],
    });

    before(async () => {
      exportFolder = mkdtempSync(join(tmpdir(), 'tendrix-hostile-exports-'));
      process.env.TENDRIX_EXPORT_DIR = exportFolder;
      app = await launchTendrix();
      await app.invoke('create_account', account);
      await app.invoke('finish_onboarding');
      await app.invoke('save_comparison', { data: kept });
    });

    after(async () => {
      await app?.stop();
      delete process.env.TENDRIX_EXPORT_DIR;
      if (exportFolder) rmSync(exportFolder, { recursive: true, force: true });
    });

    test("every call is answered, every refusal a key without the caller's text, nothing stored", async (t) => {
      const stateBefore = await app.invoke('desktop_state');
      const engineBefore = await app.invoke('engine_status');
      const outcome = await app.driver.executeAsyncScript(
        `const [commands, names, done] = arguments;
       const values = (() => { ${HOSTILE_VALUES} })();
       const calls = [];
       for (const command of commands) {
         for (const value of values) {
           calls.push([command, value]);
           for (const name of names) calls.push([command, { [name]: value }]);
           calls.push([command, Object.fromEntries(names.map((name) => [name, value]))]);
         }
       }
       // Every setting the page keeps, with every value.
       for (const key of ['language', 'comparison', 'engine.model'])
         for (const value of values) calls.push(['set_preference', { key, value }]);
       const results = [];
       let slowest = 0;
       const burst = 50;
       const run = async () => {
         for (let first = 0; first < calls.length; first += burst) {
           const settled = await Promise.all(calls.slice(first, first + burst).map(async ([command, args]) => {
             const start = performance.now();
             const answer = await window.tendrix.invoke(command, args).then(
               () => ({ ok: true }), (error) => ({ ok: false, error: error instanceof Error ? error.message : String(error) }));
             slowest = Math.max(slowest, performance.now() - start);
             return { command, ...answer };
           }));
           results.push(...settled);
         }
         done({ count: calls.length, results, slowest });
       };
       run().catch((error) => done({ failed: String(error) }));`,
        COMMANDS,
        ARGUMENT_NAMES,
      );
      assert.equal(outcome.failed, undefined, outcome.failed);
      t.diagnostic(`${outcome.count} calls, the slowest answered in ${outcome.slowest.toFixed(0)} ms`);
      assert.equal(outcome.results.length, outcome.count, 'every call has its answer');
      const refusals = outcome.results.filter((result) => !result.ok);
      for (const refusal of refusals) {
        assert.match(refusal.error, /^[a-z]+(?:\.[A-Za-z]+)+$/u, `${refusal.command}: ${refusal.error.slice(0, 80)}`);
        assert.ok(!refusal.error.includes('ZQXJ'), `${refusal.command} repeats the caller's text`);
      }
      assert.ok(
        refusals.every((refusal) => refusal.error !== 'error.unexpected'),
        refusals
          .filter((refusal) => refusal.error === 'error.unexpected')
          .map((refusal) => refusal.command)
          .join(', '),
      );

      // The calls may have made and signed in another account: the purchaser signs in again.
      await app.invoke('login', { username: account.username, password: account.password });
      // Nothing the calls carried was stored: the one comparison is as saved, the settings as they were.
      const stored = await app.invoke('list_comparisons');
      assert.deepEqual(
        stored.map((document) => document.id),
        [kept.id],
      );
      assert.equal(stored[0].title, kept.title);
      assert.deepEqual(stored[0].quotes, kept.quotes);
      const stateAfter = await app.invoke('desktop_state');
      assert.deepEqual(stateAfter.preferences ?? null, stateBefore.preferences ?? null);
      assert.equal(stateAfter.language, stateBefore.language);
      assert.equal(JSON.stringify(stateAfter).includes('ZQXJ'), false, 'no hostile value came back as state');
      for (const name of readdirSync(exportFolder)) assert.ok(!name.includes('/'), name);
    });

    test('bursts of saves cut by SIGKILL leave every saved comparison whole', async () => {
      const documents = Array.from({ length: 8 }, (_, index) =>
        saved_comparison({
          id: `4f0c2a61-9b3d-4e7a-8c5f-${String(index).padStart(12, '0')}`,
          title: `Burst ${index}`,
          quotes: [
            storedQuote('Alpha s.r.o.', 2 + index / 10, { source: 'Alpha s.r.o.\n'.repeat(4000) }),
            storedQuote('Beta GmbH', 2.3),
          ],
        }),
      );
      for (let round = 0; round < 3; round += 1) {
        // Fired without waiting; the program is killed while they are written.
        await app.driver.executeScript(
          `for (const data of arguments[0]) window.tendrix.invoke('save_comparison', { data }).catch(() => {});`,
          documents.map((document) => ({ ...document, title: `${document.title} · round ${round}` })),
        );
        await app.kill();
        await app.open();
        if ((await app.call('login', { username: account.username, password: account.password })).ok === false) {
          // Still signed in from before the kill.
        }
        const stored = await app.invoke('list_comparisons');
        for (const document of stored) {
          const loaded = await app.invoke('load_comparison', { id: document.id });
          assert.ok(loaded && Array.isArray(loaded.quotes) && loaded.quotes.length === 2, `${document.id} loads whole`);
          assert.match(loaded.title, /^(?:Kept comparison|Burst \d · round \d)$/u);
        }
        assert.ok(
          stored.some((document) => document.id === kept.id),
          'the comparison saved before is still there',
        );
      }
      assert.equal((await app.invoke('desktop_state')) !== null, true);
    });
  },
);
