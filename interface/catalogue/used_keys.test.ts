// Every key the interface asks the catalogue for must be in it, and every key the catalogue
// holds must be asked for by the interface or reported by the core.
//
// The convention that makes a key visible to this check (screens follow it):
//   - translate with a literal key: `t('auth.login')`, `language.t('Dashboard')`,
//     `translate('risk.fx')`, `text_of(language, 'error.storage')`; a literal in a
//     `cond ? 'a' : 'b'`, `x ?? 'a'` or `x || 'a'` argument counts too;
//   - a message key kept in data (analysis results, tables of labels, error keys) is
//     written as a whole string literal, 'missing.price', never built from pieces;
//   - a key built at run time keeps a literal start (`t(\`brief.spec.${match}\`)`),
//     and every key it can make is in the catalogue;
//   - a dotted literal shaped like a message key of a catalogue group ('risk.', 'error.',
//     'history.' …) is taken as a message key, so other dotted names avoid those words.
// Sources scanned: interface/**/*.ts and *.tsx, except tests, the catalogue and the bundle.

import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { catalogue_keys } from './all_entries';
import { FEATURE_FILES } from './features';
import { key_uses } from './used_keys';

const interface_folder = resolve(__dirname, '..');
const core_folder = resolve(__dirname, '../../core');
const skipped_folders = new Set(['catalogue', 'dist', 'node_modules', 'public']);
const keys = catalogue_keys();
const group_words = new Set([...keys].filter((key) => /^[a-z]+\.[a-z]/.test(key)).map((key) => key.split('.')[0]!));

function interface_sources(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true }).flatMap((item) => {
    const path = join(folder, item.name);
    if (item.isDirectory())
      return skipped_folders.has(item.name) && folder === interface_folder ? [] : interface_sources(path);
    if (!/\.tsx?$/.test(item.name) || /\.test\.tsx?$/.test(item.name) || item.name.endsWith('.d.ts')) return [];
    return [path];
  });
}

function is_known(key: string, kind: 'call' | 'literal' | 'prefix'): boolean {
  return kind === 'prefix' ? [...keys].some((known) => known.startsWith(key)) : keys.has(key);
}

describe('keys used by the interface', () => {
  it('are all in the catalogue', () => {
    const sources = interface_sources(interface_folder);
    expect(sources.length).toBeGreaterThan(0);
    const missing: string[] = [];
    for (const path of sources) {
      for (const use of key_uses(path, readFileSync(path, 'utf8'), group_words)) {
        if (!is_known(use.key, use.kind))
          missing.push(`${relative(interface_folder, path)}:${use.line} ${JSON.stringify(use.key)}`);
      }
    }
    expect(missing).toEqual([]);
  });
});

// Files of the core, whose error keys reach the screens as command failures.
function core_sources(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true }).flatMap((item) => {
    const path = join(folder, item.name);
    if (item.isDirectory()) return core_sources(path);
    return /\.(cpp|hpp)$/.test(item.name) ? [path] : [];
  });
}

describe('catalogue entries', () => {
  it('are each used by the interface or the core, so none is kept that no one shows', () => {
    const interface_texts = interface_sources(interface_folder).map(
      (path) => [path, readFileSync(path, 'utf8')] as const,
    );
    const core_texts = core_sources(core_folder).map((path) => readFileSync(path, 'utf8'));
    const prefixes = interface_texts.flatMap(([path, source]) =>
      key_uses(path, source, group_words)
        .filter((use) => use.kind === 'prefix')
        .map((use) => use.key),
    );
    // A key written whole as a string literal anywhere, or made from a prefix a translating call builds.
    const written = (key: string, source: string) =>
      [`'${key}'`, `"${key}"`, `\`${key}\``].some((literal) => source.includes(literal));
    const unused = Object.entries(FEATURE_FILES).flatMap(([file, entries]) =>
      Object.keys(entries)
        .filter(
          (key) =>
            !prefixes.some((prefix) => key.startsWith(prefix)) &&
            !interface_texts.some(([, source]) => written(key, source)) &&
            !core_texts.some((source) => written(key, source)),
        )
        .map((key) => `${file}: ${key}`),
    );
    expect(unused).toEqual([]);
  });
});

describe('key_uses', () => {
  const source = `
    import { text_of } from '../catalogue';
    const RISKS = ['risk.fx', 'risk.fxx', 'review.multipleItems', 'tendrix.language', 'a.pdf'];
    export function View({ language, busy }: Props) {
      const t = translator(language);
      return <div title={t('Dashbord')} aria-label={language.t("auth.login")}>
        {t(busy ? 'Processing…' : 'Compare quotes')} {translate(label ?? 'common.none')}
        {text_of(language, 'error.storag')} {t(\`brief.spec.\${match}\`)} {t(dynamic)} {other('Not a key')}
        {/* t('in a comment') */}
      </div>;
    }
  `;
  const uses = key_uses('view.tsx', source, group_words);
  const found = uses.map((use) => `${use.kind} ${use.key}`);

  it('finds literal keys at translating calls, in conditional branches and in text_of', () => {
    expect(found).toEqual(
      expect.arrayContaining([
        'call Dashbord',
        'call auth.login',
        'call Processing…',
        'call Compare quotes',
        'call common.none',
        'call error.storag',
        'prefix brief.spec.',
      ]),
    );
  });

  it('finds message-key literals of catalogue groups anywhere, and nothing else', () => {
    expect(found.filter((use) => use.startsWith('literal'))).toEqual([
      'literal risk.fx',
      'literal risk.fxx',
      'literal auth.login',
      'literal common.none',
      'literal error.storag',
    ]);
    expect(found.join('\n')).not.toMatch(/Not a key|in a comment|review\.|tendrix\.|a\.pdf/);
  });

  it('tells the mistyped keys apart from the known ones', () => {
    const unknown = uses.filter((use) => !is_known(use.key, use.kind)).map((use) => use.key);
    expect(new Set(unknown)).toEqual(new Set(['Dashbord', 'risk.fxx', 'error.storag']));
  });

  it('gives the line of each use', () => {
    expect(uses.find((use) => use.key === 'Dashbord')?.line).toBe(6);
  });
});
