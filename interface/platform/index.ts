// The only way the interface reaches the desktop core: named commands and the
// operations on the application's one window.

import { command_handler, rejection_key, window_handler } from './channel';

export { rejection_key } from './channel';
export { updates, type AvailableUpdate } from './updates';
export { choose_model_file } from './open_dialog';
export { recognise_page_image, recognition_support, type RecognitionSupport } from './recognition';

/** True when the page runs inside the Tendrix window. */
export function in_desktop_shell(): boolean {
  return command_handler() !== undefined;
}

/**
 * Calls a core command. Resolves with its result; rejects with the error
 * string (an error key such as "error.storage", or the shell's refusal).
 */
export async function invoke<T>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const handler = command_handler();
  if (!handler) throw 'error.desktop';
  try {
    // Calls and results cross as JSON text: a structured value would lose the
    // order of object members, which a saved document must keep.
    const reply = await handler.postMessage(JSON.stringify({ command, args }));
    if (typeof reply === 'string') return JSON.parse(reply) as T;
    if (is_long_answer(reply)) return (await fetch_long_answer(reply.answer)) as T;
    return reply as T;
  } catch (reason) {
    throw rejection_key(reason);
  }
}

/** A long result is not sent in the reply: the shell names where the page fetches it, once. */
interface LongAnswer {
  answer: string;
}

function is_long_answer(reply: unknown): reply is LongAnswer {
  return typeof reply === 'object' && reply !== null && typeof (reply as { answer?: unknown }).answer === 'string';
}

async function fetch_long_answer(path: string): Promise<unknown> {
  let text: string;
  try {
    const response = await fetch(path, { cache: 'no-store' });
    if (!response.ok || response.body === null) throw new Error('not served');
    // The shell compresses long answers: they reach the page in far fewer pieces.
    text = await new Response(response.body.pipeThrough(new DecompressionStream('deflate'))).text();
  } catch {
    // The engine's own text (a network or zlib message) is no message for the purchaser.
    throw 'error.unexpected';
  }
  return JSON.parse(text);
}

/** The event the shell dispatches on every change of the window's size or maximised state. */
export const RESIZED_EVENT = 'tendrix:resized';

/** The event the shell dispatches when the window is asked to close from outside the page (window manager, stop signal). */
export const CLOSE_REQUESTED_EVENT = 'tendrix:close-requested';

let close_request_handler: (() => void) | null = null;

async function window_operation<T>(operation: string, fallback: T): Promise<T> {
  const handler = window_handler();
  // Outside the desktop window the window operations do nothing.
  if (!handler) return fallback;
  try {
    return (await handler.postMessage({ operation })) as T;
  } catch (reason) {
    throw rejection_key(reason);
  }
}

export const window_controls = {
  minimise: (): Promise<void> => window_operation('minimise', undefined),
  toggleMaximise: (): Promise<void> => window_operation('toggleMaximise', undefined),
  /** Closes the window once the shell has answered; the caller runs its own before-close step first. */
  close: (): Promise<void> => window_operation('close', undefined),
  isMaximised: async (): Promise<boolean> => (await window_operation<boolean | null>('isMaximised', false)) === true,
  /** Moves the window with the pointer; call from a primary-button mousedown on the drag area. */
  startDrag(event: MouseEvent): void {
    if (event.button !== 0) return;
    window_operation('startDrag', false).catch(() => undefined);
  },
  /** Calls the listener after every resize; returns the function that ends the subscription. */
  onResized(listener: () => void): () => void {
    const handle = () => listener();
    window.addEventListener(RESIZED_EVENT, handle);
    return () => window.removeEventListener(RESIZED_EVENT, handle);
  },
  /**
   * Takes over a close asked for outside the page: the handler runs the
   * before-close step and then calls close() (or keeps the window open).
   * Without a handler such a close goes ahead at once. Returns the function
   * that gives the close back.
   */
  onCloseRequested(handler: () => void): () => void {
    close_request_handler = handler;
    return () => {
      if (close_request_handler === handler) close_request_handler = null;
    };
  },
};

function close_requested(): void {
  if (close_request_handler) {
    close_request_handler();
  } else {
    window_controls.close().catch(() => undefined);
  }
}

declare global {
  interface Window {
    tendrix?: { invoke: typeof invoke };
  }
}

// End-to-end tests drive commands through this, exactly as the screens do.
if (typeof window !== 'undefined') {
  window.tendrix = Object.freeze({ invoke });
  window.addEventListener?.(CLOSE_REQUESTED_EVENT, close_requested);
}
