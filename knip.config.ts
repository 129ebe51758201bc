// What knip starts from: the window's entry, the Vite and Vitest configuration (found
// by knip's own plugins), the end-to-end tests and their harness, the benchmarks, and
// every interface module those plain-node files load through Vite's module loader
// (`ssrLoadModule('/interface/…')`), which knip cannot follow by itself.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { KnipConfig } from 'knip';

const plain_node_folders = ['bench', 'tests/e2e', 'tests/e2e/harness'];

function loaded_interface_modules(): string[] {
  const loaded = new Set<string>();
  for (const folder of plain_node_folders) {
    for (const file of readdirSync(folder).filter((name) => name.endsWith('.mjs'))) {
      const text = readFileSync(join(folder, file), 'utf8');
      for (const [, path] of text.matchAll(/ssrLoadModule\(\s*['"]\/(interface\/[^'"]+\.tsx?)['"]/g)) loaded.add(path);
    }
  }
  return [...loaded].sort();
}

const config: KnipConfig = {
  entry: ['interface/main.tsx', 'bench/*.mjs', 'tests/e2e/*.test.mjs', ...loaded_interface_modules()],
  project: ['interface/**/*.{ts,tsx}', 'bench/**/*.mjs', 'tests/**/*.mjs', '*.ts'],
  // The typeface packages are copied by file path (vite.config.ts); prettier runs from
  // scripts/check-format.sh.
  ignoreDependencies: ['@fontsource-variable/dm-sans', '@tamagui/font-dm-sans', 'prettier'],
  // Tools from Debian packages, installed by scripts/install-deps.sh.
  ignoreBinaries: [
    'Xvfb',
    'cpack',
    'dpkg',
    'dpkg-deb',
    'openssl',
    'pdfinfo',
    'pdftoppm',
    'pdftotext',
    'readelf',
    'sqlite3',
  ],
};

export default config;
