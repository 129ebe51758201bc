// The two message handlers the desktop shell registers on the page. Each
// postMessage returns a promise that the shell settles with its answer.

export interface ShellHandler {
  postMessage(message: unknown): Promise<unknown>;
}

interface ShellHandlers {
  tendrix?: ShellHandler;
  tendrixWindow?: ShellHandler;
}

function handlers(): ShellHandlers | undefined {
  const page = globalThis as { webkit?: { messageHandlers?: ShellHandlers } };
  return page.webkit?.messageHandlers;
}

export function command_handler(): ShellHandler | undefined {
  return handlers()?.tendrix;
}

export function window_handler(): ShellHandler | undefined {
  return handlers()?.tendrixWindow;
}

// A message key is dotted and has no spaces: "error.storage", "pilot.offline".
const MESSAGE_KEY = /^[a-z][\w-]*(?:\.[\w-]+)+$/u;

/**
 * The message key of a failure. The shell rejects with its error key: keep exactly that
 * string; an interface error carries its key as message. Anything else (the engine's own
 * words, such as a script error's message) is no text for the purchaser: it goes to the
 * log and the failure becomes "error.unexpected".
 */
export function rejection_key(reason: unknown): string {
  const text = typeof reason === 'string' ? reason : reason instanceof Error ? reason.message : null;
  if (text !== null && MESSAGE_KEY.test(text)) return text;
  console.error('A call failed without a message key', reason);
  return 'error.unexpected';
}
