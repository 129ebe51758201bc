// A stand-in for interface/platform in component tests: commands go to handlers that a
// test sets, window operations are spies. Use with
//   vi.mock('../../platform', () => import('../frame/fake-platform'));

import { vi } from 'vitest';
import type { DesktopState } from './desktop-state';

type Handler = (args: Record<string, unknown>) => unknown;

export const handlers = new Map<string, Handler>();
export const calls: { command: string; args: Record<string, unknown> }[] = [];

export const invoke = vi.fn(async <T>(command: string, args: Record<string, unknown> = {}): Promise<T> => {
  calls.push({ command, args });
  const handler = handlers.get(command);
  if (!handler) throw `unknown command ${command}`;
  return (await handler(args)) as T;
});

export const inDesktopShell = vi.fn(() => true);

const resizeListeners = new Set<() => void>();
export const windowState = { maximised: false };

export const windowControls = {
  minimise: vi.fn(async () => {}),
  toggleMaximise: vi.fn(async () => {
    windowState.maximised = !windowState.maximised;
    resizeListeners.forEach((listener) => listener());
  }),
  close: vi.fn(async () => {}),
  isMaximised: vi.fn(async () => windowState.maximised),
  startDrag: vi.fn(),
  onResized: vi.fn((listener: () => void) => {
    resizeListeners.add(listener);
    return () => resizeListeners.delete(listener);
  }),
  onCloseRequested: vi.fn((handler: () => void) => {
    closeRequestHandler = handler;
    return () => {
      if (closeRequestHandler === handler) closeRequestHandler = null;
    };
  }),
};

let closeRequestHandler: (() => void) | null = null;

/** A close asked for by the window manager, as the core announces it. */
export function requestClose(): void {
  if (closeRequestHandler) closeRequestHandler();
  else void windowControls.close();
}

export function resize(): void {
  resizeListeners.forEach((listener) => listener());
}

export function commands(): string[] {
  return calls.map((call) => call.command);
}

export function desktop_state(overrides: Partial<DesktopState> = {}): DesktopState {
  return {
    language: 'en',
    hasAccount: false,
    onboarded: false,
    user: null,
    database: '/home/buyer/.local/share/com.tendrix.desktop/tendrix.sqlite3',
    defaults: { currency: 'EUR', rates: {} },
    version: '0.3.3',
    build: '20261001.1',
    ...overrides,
  };
}

/** Back to a fresh platform: no handlers, no calls, a normal-size window inside the desktop shell. */
export function reset_platform(): void {
  handlers.clear();
  calls.length = 0;
  resizeListeners.clear();
  closeRequestHandler = null;
  windowState.maximised = false;
  inDesktopShell.mockImplementation(() => true);
  invoke.mockClear();
  Object.values(windowControls).forEach((spy) => spy.mockClear());
  windowControls.close.mockImplementation(async () => {});
  windowControls.minimise.mockImplementation(async () => {});
}

/** The model file chooser: cancelled unless a test gives it an answer (mockResolvedValueOnce). */
export const chooseModelFile = vi.fn(async (_title: string, _filterName: string): Promise<string | null> => null);

/** Scanned pages: this machine reads them in English unless a test says otherwise. */
export const recognitionSupport = vi.fn(async () => ({ available: true, installed: ['eng'] }));
export const recognisePageImage = vi.fn(async (): Promise<unknown> => {
  throw 'error.recognitionMissing';
});
