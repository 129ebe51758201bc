import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import { copyFileSync, mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { dirname, resolve } from 'node:path';

const top = dirname(fileURLToPath(import.meta.url));

// The typeface and its licence are served under fixed names beside the bundle.
function fonts() {
  return {
    name: 'tendrix-fonts',
    writeBundle() {
      const target = resolve(top, 'interface/dist/fonts');
      mkdirSync(target, { recursive: true });
      copyFileSync(
        resolve(top, 'node_modules/@tamagui/font-dm-sans/fonts/DMSans-VariableFont_opsz,wght.ttf'),
        resolve(target, 'DM-Sans.ttf'),
      );
      copyFileSync(resolve(top, 'node_modules/@fontsource-variable/dm-sans/LICENSE'), resolve(target, 'OFL.txt'));
    },
  };
}

export default defineConfig({
  root: resolve(top, 'interface'),
  base: '/',
  plugins: [react(), fonts()],
  build: {
    outDir: resolve(top, 'interface/dist'),
    emptyOutDir: true,
    assetsDir: 'assets',
    target: 'es2022',
    modulePreload: { polyfill: false },
  },
  test: {
    root: top,
    include: ['interface/**/*.test.{ts,tsx}'],
    environment: 'node',
    testTimeout: 20000,
  },
});
