// Vite's module loader for files that run under plain node and need the interface's
// TypeScript as it stands (benchmarks, end-to-end fixtures): no build step, no server.

import { createServer } from 'vite';
import { repositoryRoot } from './index.mjs';

/** A loader whose `ssrLoadModule('/interface/…')` gives a module; close it when done. */
export function interfaceModuleLoader(options = {}) {
  return createServer({
    root: repositoryRoot,
    configFile: false,
    logLevel: 'error',
    appType: 'custom',
    server: { middlewareMode: true, hmr: false, ws: false, watch: null },
    ...options,
  });
}
