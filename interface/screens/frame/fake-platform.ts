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

export const in_desktop_shell = vi.fn(() => true);

const resize_listeners = new Set<() => void>();
export const window_state = { maximised: false };

export const window_controls = {
  minimise: vi.fn(async () => {}),
  toggleMaximise: vi.fn(async () => {
    window_state.maximised = !window_state.maximised;
    resize_listeners.forEach((listener) => listener());
  }),
  close: vi.fn(async () => {}),
  isMaximised: vi.fn(async () => window_state.maximised),
  startDrag: vi.fn(),
  onResized: vi.fn((listener: () => void) => {
    resize_listeners.add(listener);
    return () => resize_listeners.delete(listener);
  }),
  onCloseRequested: vi.fn((handler: () => void) => {
    close_request_handler = handler;
    return () => {
      if (close_request_handler === handler) close_request_handler = null;
    };
  }),
};

let close_request_handler: (() => void) | null = null;

/** A close asked for by the window manager, as the core announces it. */
export function request_close(): void {
  if (close_request_handler) close_request_handler();
  else void window_controls.close();
}

export function resize(): void {
  resize_listeners.forEach((listener) => listener());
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
    rememberedRates: {},
    version: '0.3.3',
    build: '20261001.1',
    ...overrides,
  };
}

/** Back to a fresh platform: no handlers, no calls, a normal-size window inside the desktop shell. */
export function reset_platform(): void {
  handlers.clear();
  calls.length = 0;
  resize_listeners.clear();
  close_request_handler = null;
  window_state.maximised = false;
  in_desktop_shell.mockImplementation(() => true);
  invoke.mockClear();
  Object.values(window_controls).forEach((spy) => spy.mockClear());
  window_controls.close.mockImplementation(async () => {});
  window_controls.minimise.mockImplementation(async () => {});
}

/** The model file chooser: cancelled unless a test gives it an answer (mockResolvedValueOnce). */
export const choose_model_file = vi.fn(async (_title: string, _filter_name: string): Promise<string | null> => null);

/** Scanned pages: this machine reads them in English unless a test says otherwise. */
export const recognition_support = vi.fn(async () => ({ available: true, installed: ['eng'] }));
export const recognise_page_image = vi.fn(async (): Promise<unknown> => {
  throw 'error.recognitionMissing';
});
