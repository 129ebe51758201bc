// The Debian package as a purchaser gets it: built from this build by CPack, unpacked
// into a scratch root, its desktop entry and metainfo checked with the desktop's own
// tools, and the installed program started from that root with the repository (and so
// the build folder) out of its reach. "Open with Tendrix" on two quote PDFs starts a
// comparison with them.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { By, until } from 'selenium-webdriver';

import { launchTendrix, repositoryRoot } from './harness/index.mjs';
import { quotePdfBytes } from './harness/quote-pdf.mjs';
import { signIn, waitForResult } from './harness/workspace.mjs';

const buildFolder = join(repositoryRoot, 'build');
const cpackConfig = join(buildFolder, 'CPackConfig.cmake');
const scratch = mkdtempSync(join(tmpdir(), 'tendrix-package-'));
const root = join(scratch, 'root');
let packageFile = null;

/** Width and height of a PNG, from its header. */
function pngSize(file) {
  const bytes = readFileSync(file);
  assert.equal(bytes.subarray(1, 4).toString(), 'PNG', `${file} is no PNG`);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

function run(command, args) {
  const result = spawnSync(command, args, { encoding: 'utf8' });
  return { status: result.status, output: `${result.stdout}${result.stderr}` };
}

// A private mount namespace in which an empty folder lies over the repository: the
// installed program cannot reach the build folder, and nothing else on the machine
// sees the change. As root a mount namespace is enough; otherwise a user namespace
// lends the right to mount.
function launcherOutOfReach() {
  const asRoot = process.getuid?.() === 0;
  const unshare = ['unshare', '--mount', '--propagation', 'private', ...(asRoot ? [] : ['--map-root-user'])];
  const probe = run(unshare[0], [...unshare.slice(1), 'true']);
  if (probe.status !== 0) return { skip: `no private mount namespace here: ${probe.output.trim()}` };
  const launcher = join(scratch, 'tendrix-out-of-reach');
  const quoted = (text) => `'${text.replaceAll("'", "'\\''")}'`;
  writeFileSync(
    launcher,
    [
      '#!/bin/sh',
      `exec ${unshare.map(quoted).join(' ')} sh -c ${quoted(
        `mount -t tmpfs -o size=1m,mode=0755 tendrix-hidden ${quoted(repositoryRoot)} && ` +
          `test ! -e ${quoted(cpackConfig)} && exec ${quoted(join(root, 'usr/bin/tendrix'))} "$@"`,
      )} tendrix "$@"`,
      '',
    ].join('\n'),
    { mode: 0o755 },
  );
  return { launcher };
}

const missingBuild = existsSync(cpackConfig) ? false : `${cpackConfig} is missing: build first`;
// Tesseract is linked only when the build found it.
const coreLibrary = join(buildFolder, 'core/libtendrix-core.so');
const tesseractLinked =
  existsSync(coreLibrary) &&
  /NEEDED.*libtesseract/.test(execFileSync('readelf', ['-d', coreLibrary], { encoding: 'utf8' }));

describe('the Debian package', { skip: missingBuild }, () => {
  before(() => {
    execFileSync('cpack', ['--config', cpackConfig, '-G', 'DEB', '-B', join(scratch, 'package')], {
      stdio: 'pipe',
      timeout: 300_000,
    });
    const built = readdirSync(join(scratch, 'package')).filter((name) => /^tendrix_.*\.deb$/.test(name));
    assert.equal(built.length, 1, `one package, not ${built.join(', ')}`);
    packageFile = join(scratch, 'package', built[0]);
    execFileSync('dpkg', ['-x', packageFile, root]);
  });

  after(() => rmSync(scratch, { recursive: true, force: true }));

  test('holds the program, its resources, the desktop entry, the icons and the metainfo', () => {
    for (const file of [
      'usr/bin/tendrix',
      'usr/share/tendrix/cloud-config.json',
      'usr/share/tendrix/package-managed',
      'usr/share/tendrix/runtime/llama-server',
      'usr/share/tendrix/models.json',
      'usr/share/applications/tendrix.desktop',
      'usr/share/metainfo/com.tendrix.desktop.metainfo.xml',
      'usr/share/icons/hicolor/scalable/apps/tendrix.svg',
    ]) {
      assert.ok(existsSync(join(root, file)), `${file} is missing`);
    }
    for (const size of [48, 128, 256]) {
      assert.deepEqual(pngSize(join(root, `usr/share/icons/hicolor/${size}x${size}/apps/tendrix.png`)), [size, size]);
    }

    const control = execFileSync('dpkg-deb', ['-f', packageFile, 'Package', 'Depends'], { encoding: 'utf8' });
    assert.match(control, /^Package: tendrix$/m);
    // The program carries its core library, so the core's own libraries are declared too.
    for (const dependency of [
      'libwebkit2gtk-4.1-0',
      'libgtk-3-0',
      'libsqlite3-0',
      'libsodium23',
      'libcurl4',
      ...(tesseractLinked ? ['libtesseract5'] : []),
      'xdg-utils',
      // The model server this build made.
      'libgomp1',
    ]) {
      assert.match(control, new RegExp(`\\b${dependency.replaceAll('.', '\\.')}\\b`), `Depends lacks ${dependency}`);
    }
    // The model server ships as a program of its own that tells its version.
    const server = join(root, 'usr/share/tendrix/runtime/llama-server');
    assert.equal(statSync(server).mode & 0o111, 0o111, 'the model server is not executable');
    const version = run(server, ['--version']);
    assert.equal(version.status, 0, version.output);
    assert.match(version.output, /version: \S+/);
    // Only the tests drive the window through WebDriver.
    assert.doesNotMatch(control, /webkit2gtk-driver/);
    // The program shows its window before it loads WebKit, SQLite and the rest from the core library it
    // carries, in a section of its own that the package's strip kept; there is no library beside it.
    const program = join(root, 'usr/bin/tendrix');
    const linked = execFileSync('readelf', ['-d', program], { encoding: 'utf8' });
    assert.match(linked, /NEEDED.*libgtk-3/);
    assert.doesNotMatch(linked, /NEEDED.*(webkit|sqlite|curl|sodium|tesseract)/);
    assert.match(execFileSync('readelf', ['-S', '-W', program], { encoding: 'utf8' }), /\.tendrix_core\s+PROGBITS/);
    assert.ok(!existsSync(join(root, 'usr/lib/tendrix')), 'a separate core library was installed');

    const entry = readFileSync(join(root, 'usr/share/applications/tendrix.desktop'), 'utf8');
    for (const line of ['Exec=tendrix %F', 'Icon=tendrix', 'Categories=Office;', 'MimeType=application/pdf;']) {
      assert.ok(entry.split('\n').includes(line), `the desktop entry lacks ${line}`);
    }
    for (const language of ['cs', 'sk', 'de', 'it', 'es']) {
      assert.match(entry, new RegExp(`^Name\\[${language}\\]=`, 'm'));
      assert.match(entry, new RegExp(`^Comment\\[${language}\\]=`, 'm'));
    }
  });

  test('its desktop entry and metainfo pass the desktop’s own validators', () => {
    const entry = run('desktop-file-validate', [join(root, 'usr/share/applications/tendrix.desktop')]);
    assert.equal(entry.status, 0, entry.output);
    const metainfo = run('appstreamcli', [
      'validate',
      '--no-net',
      '--pedantic',
      join(root, 'usr/share/metainfo/com.tendrix.desktop.metainfo.xml'),
    ]);
    assert.equal(metainfo.status, 0, metainfo.output);
  });

  describe('installed, with the repository out of reach', () => {
    const reach = launcherOutOfReach();

    test('starts to its dashboard and knows its package manager updates it', { skip: reach.skip }, async () => {
      const app = await launchTendrix({ program: reach.launcher });
      try {
        await signIn(app.driver);
        await app.driver.wait(until.elementLocated(By.css('.shell')), 20_000);
        // The package's mark among the resources it found under ../share/tendrix.
        assert.deepEqual(await app.invoke('update_installation'), { packageManaged: true });
        await app.waitForInterface();
        await app.driver.wait(until.elementIsVisible(app.driver.findElement(By.css('.shell-title'))), 20_000);
        await app.screenshot('package-dashboard');
      } finally {
        await app.stop();
      }
    });

    test('“Open with Tendrix” on two quote PDFs starts a comparison with them', { skip: reach.skip }, async () => {
      const quotes = join(scratch, 'quotes');
      execFileSync('mkdir', ['-p', quotes]);
      const files = [
        [
          'Alfa quote.pdf',
          { supplier: 'Alfa s.r.o.', number: 'A-1', unitPrice: '2.00', total: '1,050.00', lead: '10 working days' },
        ],
        [
          'Beta quote.pdf',
          { supplier: 'Beta GmbH', number: 'B-1', unitPrice: '2.20', total: '1,150.00', lead: '12 working days' },
        ],
      ];
      for (const [name, quote] of files) writeFileSync(join(quotes, name), await quotePdfBytes(quote));
      const app = await launchTendrix({ program: reach.launcher, args: files.map(([name]) => join(quotes, name)) });
      try {
        await signIn(app.driver);
        await waitForResult(app.driver);
        const brief = await app.driver.findElement(By.css('.shell')).getText();
        assert.match(brief, /Alfa s\.r\.o\./);
        assert.match(brief, /Beta GmbH/);
        await app.screenshot('package-open-with');
        // Handed over once: the files are not compared again.
        assert.deepEqual(await app.invoke('take_launch_files'), { files: [] });
      } finally {
        await app.stop();
      }
    });

    test(
      '“Open with Tendrix” on one PDF and a text file says why nothing was compared',
      { skip: reach.skip },
      async () => {
        const quotes = join(scratch, 'mixed');
        execFileSync('mkdir', ['-p', quotes]);
        writeFileSync(
          join(quotes, 'Alfa quote.pdf'),
          await quotePdfBytes({
            supplier: 'Alfa s.r.o.',
            number: 'A-1',
            unitPrice: '2.00',
            total: '1,050.00',
            lead: '10 working days',
          }),
        );
        writeFileSync(join(quotes, 'notes.txt'), 'call Alfa on Monday');
        const app = await launchTendrix({
          program: reach.launcher,
          args: [join(quotes, 'Alfa quote.pdf'), join(quotes, 'notes.txt')],
        });
        try {
          await signIn(app.driver);
          const panel = await app.driver.wait(until.elementLocated(By.css('.error-panel')), 20_000);
          await app.waitForInterface();
          await app.driver.wait(until.elementTextMatches(panel, /notes\.txt/), 20_000);
          const text = await panel.getText();
          assert.match(text, /notes\.txt: Only PDF files can be selected\./);
          assert.match(text, /A comparison needs two to five PDF quotes/);
          await app.waitForInterface();
          await app.screenshot('package-open-with-one');
          const rows = await app.driver.executeScript(
            `return [...document.querySelectorAll('.workspace-file-name')].map((row) => row.textContent)`,
          );
          assert.deepEqual(rows, ['Alfa quote.pdf']);
        } finally {
          await app.stop();
        }
      },
    );
  });
});
