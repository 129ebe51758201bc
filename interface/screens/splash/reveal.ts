// The splash is part of the page markup. After the interface's first render it is revealed
// once: never sooner than 720 ms after the page started loading (so it does not flash),
// and gone at the end of its fade or 350 ms after the reveal, whichever comes first.

const SPLASH_MINIMUM_MS = 720;
const SPLASH_REMOVAL_MS = 350;

export interface RevealEnvironment {
  document: Document;
  /** Milliseconds since the page started loading. */
  now: () => number;
  reducedMotion: () => boolean;
  setTimeout: (work: () => void, delay: number) => unknown;
}

/** How long to wait before the reveal, from the time since the page started loading. */
export function reveal_delay(elapsed_ms: number, reduced_motion: boolean): number {
  return reduced_motion ? 0 : Math.max(0, SPLASH_MINIMUM_MS - elapsed_ms);
}

let scheduled = false;

/** Schedules the reveal; later calls within the same page load do nothing. */
export function schedule_reveal(environment: RevealEnvironment = browser_environment()): void {
  if (scheduled) return;
  scheduled = true;
  const delay = reveal_delay(environment.now(), environment.reducedMotion());
  environment.setTimeout(() => reveal(environment), delay);
}

function reveal({ document, setTimeout }: RevealEnvironment) {
  const body = document.body;
  body.classList.replace('starting', 'revealing') || body.classList.add('revealing');
  const splash = document.getElementById('splash');
  let finished = false;
  const finish = () => {
    if (finished) return;
    finished = true;
    splash?.remove();
    body.classList.remove('revealing');
  };
  splash?.addEventListener('animationend', (event) => {
    if (event.target === splash) finish();
  });
  setTimeout(finish, SPLASH_REMOVAL_MS);
}

function browser_environment(): RevealEnvironment {
  return {
    document,
    now: () => performance.now(),
    reducedMotion: () => window.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false,
    setTimeout: (work, delay) => window.setTimeout(work, delay),
  };
}

/** Lets a test start a fresh page load. */
export function forget_reveal_for_tests(): void {
  scheduled = false;
}
