// Waiting for what a test needs before it looks: the page's animations done and
// painted, an element settled, a condition true. Nothing here waits a fixed time; the
// time-outs are generous, since a condition that comes quickly costs nothing.

import { existsSync, readFileSync } from 'node:fs';
import { setTimeout as delay } from 'node:timers/promises';

/** Resolves once `condition()` gives a truthy value (returned); polls every `interval` ms. */
export async function waitUntil(
  condition,
  { timeout = 20_000, interval = 50, message = 'the condition did not come true' } = {},
) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`${message} within ${timeout} ms`);
    await delay(interval);
  }
}

/** Two rendering updates: what the page changed has been laid out and painted. */
export async function painted(driver) {
  await driver.executeAsyncScript(
    `const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));`,
  );
}

/**
 * Waits until no animation or transition of the page is running (endless ones, such
 * as a spinner, aside), then until it is painted.
 */
export async function animationsFinished(driver, timeout = 20_000) {
  await driver.wait(
    () =>
      driver.executeScript(
        `return document.getAnimations().every((animation) =>
           animation.playState !== 'running' || animation.effect?.getComputedTiming().iterations === Infinity)`,
      ),
    timeout,
    'the page kept animating',
  );
  await painted(driver);
}

/** Waits until the element stops moving (a scroll or a layout change has come to rest), then until painted. */
export async function positionSettled(driver, element, timeout = 10_000) {
  let last = null;
  await driver.wait(
    async () => {
      const now = await driver.executeAsyncScript(
        `const [element, done] = arguments;
         requestAnimationFrame(() => { const box = element.getBoundingClientRect(); done([box.top, box.left, box.width, box.height].join(' ')); });`,
        element,
      );
      const still = now === last;
      last = now;
      return still;
    },
    timeout,
    'the element kept moving',
  );
  await animationsFinished(driver, timeout);
}

/**
 * Waits until the clock has moved into the next second: saves within one second share
 * their time stamp, and a test that needs a later one waits for it.
 */
export async function nextSecond() {
  const second = Math.floor(Date.now() / 1000);
  await waitUntil(() => Math.floor(Date.now() / 1000) > second, { timeout: 5_000, interval: 20 });
}

/** Waits until a program launched with `recordExit` has ended; gives its exit status as text. */
export async function programExited(app, timeout = 30_000) {
  const status = () => existsSync(app.exitStatusFile) && readFileSync(app.exitStatusFile, 'utf8').trim();
  return waitUntil(status, { timeout, message: 'the program did not end' });
}
