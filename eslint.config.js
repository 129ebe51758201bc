// Names follow one rule (see "Names" in the README): functions, variables and
// parameters are snake_case; types are PascalCase; React components are
// PascalCase and hooks are `use` + PascalCase; module-level constants may be
// UPPER_CASE. Object properties are data shapes and are not ruled.
import { defineConfig } from 'eslint/config';
import tseslint from 'typescript-eslint';

/** The naming rule; `components` allows PascalCase functions and constants, as React components are. */
function naming_rule({ components }) {
  const function_formats = components ? ['snake_case', 'PascalCase'] : ['snake_case'];
  return [
    'error',
    { selector: 'function', format: function_formats },
    // A leading underscore marks a value left out on purpose (`{ raw: _rules, ...notes }`).
    { selector: 'variable', format: function_formats, leadingUnderscore: 'allow' },
    { selector: 'variable', modifiers: ['const', 'global'], format: [...function_formats, 'UPPER_CASE'] },
    { selector: 'parameter', format: ['snake_case'], leadingUnderscore: 'allow' },
    // A destructured name is the property's own name.
    { selector: ['variable', 'parameter'], modifiers: ['destructured'], format: null },
    { selector: 'variable', modifiers: ['const', 'global', 'destructured'], format: null },
    // Hooks, as React names them.
    {
      selector: ['function', 'variable'],
      filter: { regex: '^use[A-Z]', match: true },
      format: null,
      custom: { regex: '^use([A-Z][a-z0-9]*)+$', match: true },
    },
    // A React context is named as a component, for `<FrameContext.Provider>`.
    { selector: 'variable', filter: { regex: 'Context$', match: true }, format: ['PascalCase'] },
    { selector: 'typeLike', format: ['PascalCase'] },
    // Imported names keep the library's spelling.
    { selector: 'import', format: null },
  ];
}

export default defineConfig(
  { ignores: ['interface/dist/**', 'build/**', 'node_modules/**'] },
  {
    files: ['interface/**/*.{ts,tsx}', 'tests/**/*.{ts,tsx}', 'bench/**/*.{ts,tsx}', '*.ts'],
    languageOptions: { parser: tseslint.parser },
    plugins: { '@typescript-eslint': tseslint.plugin },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: { '@typescript-eslint/naming-convention': naming_rule({ components: false }) },
  },
  {
    files: ['**/*.tsx'],
    rules: { '@typescript-eslint/naming-convention': naming_rule({ components: true }) },
  },
);
