// The desktop's own file chooser, for a model file. The page cannot read a
// local path itself; the shell answers with the chosen absolute path.

import { rejection_key, type ShellHandler } from './channel';

function dialog_handler(): ShellHandler | undefined {
  const page = globalThis as { webkit?: { messageHandlers?: { tendrixOpenDialog?: ShellHandler } } };
  return page.webkit?.messageHandlers?.tendrixOpenDialog;
}

/**
 * Opens the chooser for ".gguf" files with the given (translated) title and filter name.
 * Resolves with the chosen file's absolute path, or null when the user cancelled or the
 * page runs outside the desktop window.
 */
export async function choose_model_file(title: string, filter_name: string): Promise<string | null> {
  const handler = dialog_handler();
  if (!handler) return null;
  try {
    const chosen = await handler.postMessage({ title, filterName: filter_name });
    return typeof chosen === 'string' ? chosen : null;
  } catch (reason) {
    throw rejection_key(reason);
  }
}
