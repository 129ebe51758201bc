// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { forget_reveal_for_tests, reveal_delay, schedule_reveal } from './reveal';

function page_with_splash() {
  document.body.className = 'starting';
  document.body.innerHTML = '<div id="splash" role="status" aria-label="Starting Tendrix"></div><div id="root"></div>';
}

function environment(elapsed_at_first_render: number, reduced_motion: boolean) {
  const start = Date.now() - elapsed_at_first_render;
  return {
    document,
    now: () => Date.now() - start,
    reducedMotion: () => reduced_motion,
    setTimeout: (work: () => void, delay: number) => setTimeout(work, delay),
  };
}

const splash = () => document.getElementById('splash');

beforeEach(() => {
  vi.useFakeTimers();
  forget_reveal_for_tests();
  page_with_splash();
});
afterEach(() => vi.useRealTimers());

describe('the reveal delay', () => {
  it.each([
    [0, false, 720],
    [300, false, 420],
    [720, false, 0],
    [1500, false, 0],
    [0, true, 0],
    [300, true, 0],
  ])('%i ms after loading started, reduced motion %s: %i ms', (elapsed, reduced, delay) => {
    expect(reveal_delay(elapsed, reduced)).toBe(delay);
  });
});

describe('the splash schedule', () => {
  it('keeps the splash until 720 ms after loading started, then removes it at the end of its fade', () => {
    schedule_reveal(environment(200, false));
    vi.advanceTimersByTime(519);
    expect(document.body.className).toBe('starting');
    vi.advanceTimersByTime(1);
    expect(document.body.className).toBe('revealing');
    expect(splash()).not.toBeNull();
    vi.advanceTimersByTime(280);
    splash()!.dispatchEvent(new Event('animationend'));
    expect(splash()).toBeNull();
    expect(document.body.className).toBe('');
  });

  it('removes the splash 350 ms after the reveal when no animation ends', () => {
    schedule_reveal(environment(900, false));
    vi.advanceTimersByTime(0);
    expect(document.body.classList.contains('revealing')).toBe(true);
    vi.advanceTimersByTime(349);
    expect(splash()).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(splash()).toBeNull();
    expect(document.body.className).toBe('');
  });

  it('ignores the end of an animation inside the splash', () => {
    schedule_reveal(environment(900, false));
    vi.advanceTimersByTime(0);
    const child = document.createElement('img');
    splash()!.append(child);
    child.dispatchEvent(new Event('animationend', { bubbles: true }));
    expect(splash()).not.toBeNull();
  });

  it('with reduced motion reveals at the first render and removes the splash 350 ms later', () => {
    schedule_reveal(environment(0, true));
    vi.advanceTimersByTime(0);
    expect(document.body.className).toBe('revealing');
    vi.advanceTimersByTime(349);
    expect(splash()).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(splash()).toBeNull();
  });

  it('is scheduled only once per page load', () => {
    schedule_reveal(environment(900, false));
    vi.advanceTimersByTime(400);
    expect(splash()).toBeNull();
    page_with_splash();
    schedule_reveal(environment(900, false));
    vi.advanceTimersByTime(1000);
    expect(document.body.className).toBe('starting');
  });
});
