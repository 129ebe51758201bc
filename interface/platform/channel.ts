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

/**
 * The message key of a failure. The shell rejects with its error text: keep exactly that
 * string; an interface error carries its key as message; anything else has no text of its own.
 */
export function rejection_key(reason: unknown): string {
  if (typeof reason === 'string') return reason;
  if (reason instanceof Error) return reason.message;
  return 'error.unexpected';
}
