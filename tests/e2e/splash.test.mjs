// The window's own splash: the product mark on the splash background in the window's
// first frames, long before the web view paints, in the place where the page's splash
// will show it. The picture is saved as tests/e2e/artifacts/splash-native.png.

import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { promisify } from 'node:util';

import { artifactsFolder, programPath, temporaryDataHome } from './harness/index.mjs';
import { startDisplay, stopDisplay, stopProcess } from './harness/processes.mjs';
import { waitUntil } from './harness/waits.mjs';

const run = promisify(execFile);
const homes = [];
after(() => homes.forEach((home) => rmSync(home, { recursive: true, force: true })));

/** The window's place on the screen once it is shown, or null. */
async function windowGeometry(display) {
  const answer = await run('xwininfo', ['-name', 'Tendrix'], { env: { ...process.env, DISPLAY: display } }).catch(
    () => null,
  );
  if (!answer || !/Map State: IsViewable/.test(answer.stdout)) return null;
  const number = (label) => Number(new RegExp(`${label}:\\s+(-?\\d+)`).exec(answer.stdout)[1]);
  return {
    x: number('Absolute upper-left X'),
    y: number('Absolute upper-left Y'),
    width: number('Width'),
    height: number('Height'),
  };
}

/** The colours of the screen at these points, as [red, green, blue]. */
async function colours(display, file, points) {
  await run('import', ['-window', 'root', file], { env: { ...process.env, DISPLAY: display } });
  const found = [];
  for (const [x, y] of points) {
    const { stdout } = await run('convert', [
      file,
      '-crop',
      `1x1+${Math.round(x)}+${Math.round(y)}`,
      '-depth',
      '8',
      'txt:-',
    ]);
    found.push(/\((\d+),(\d+),(\d+)/.exec(stdout).slice(1, 4).map(Number));
  }
  return found;
}

const brightness = ([red, green, blue]) => (red + green + blue) / 3;

test('the window shows the product mark on the splash background before the page paints', async () => {
  const screen = await startDisplay();
  const dataHome = temporaryDataHome();
  homes.push(dataHome);
  const env = { ...process.env, DISPLAY: screen.display, XDG_DATA_HOME: dataHome, NO_AT_BRIDGE: '1' };
  delete env.WAYLAND_DISPLAY;
  const program = spawn(programPath(), [], { env, stdio: 'ignore' });
  program.exited = new Promise((resolve) => program.once('exit', resolve));
  try {
    mkdirSync(artifactsFolder, { recursive: true });
    const file = join(artifactsFolder, 'splash-native.png');
    const window = await waitUntil(() => windowGeometry(screen.display), {
      timeout: 20_000,
      interval: 10,
      message: 'no window',
    });
    // The page's splash centres the 60 px mark above a 16 px gap and a 26 px name line.
    const markLeft = window.x + (window.width - 60) / 2;
    const markTop = window.y + (window.height - 102) / 2;
    const points = [
      [markLeft + 14, markTop + 47], // the mark's light tile, away from its strokes
      [window.x + 4, window.y + 4], // a corner of the window: #14161b
      [window.x + window.width / 2, markTop - 40], // the glow just above the mark: #292d38 fading
    ];
    // The mark scales and fades in over 360 ms: wait until it stands.
    const [tile, corner, glow] = await waitUntil(
      async () => {
        const found = await colours(screen.display, file, points);
        return brightness(found[0]) > 180 ? found : null;
      },
      { timeout: 10_000, interval: 20, message: 'the mark did not appear' },
    );
    assert.ok(brightness(tile) > 180, `the mark's tile is ${tile}`);
    assert.ok(
      corner.every((value, index) => Math.abs(value - [0x14, 0x16, 0x1b][index]) <= 3),
      `the corner is ${corner}`,
    );
    assert.ok(brightness(glow) > brightness(corner) + 6, `the glow ${glow} is no lighter than the corner ${corner}`);
  } finally {
    await stopProcess(program, 8000);
    await stopDisplay(screen);
  }
});
