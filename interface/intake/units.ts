import { trim_white_space } from './text';

const SYNONYMS: ReadonlyMap<string, string> = new Map([
  ...['pieces', 'piece', 'units', 'unit', 'ks', 'kus', 'stück'].map((word) => [word, 'pcs'] as const),
  ...['kilograms', 'kilogram'].map((word) => [word, 'kg'] as const),
  ...['tonnes', 'tonne'].map((word) => [word, 't'] as const),
  ...['hours', 'hour', 'hrs', 'hr', 'hod'].map((word) => [word, 'h'] as const),
  ...['litres', 'liters', 'litre', 'liter'].map((word) => [word, 'l'] as const),
  ['sqm', 'm2'],
  ['cbm', 'm3'],
]);

/** Canonical lower-case unit code of a unit word ("Stück." → "pcs", "box" stays "box"). */
export function canonical_unit(word: string): string {
  let unit = trim_white_space(word.normalize('NFKC')).toLowerCase();
  if (unit.endsWith('.')) unit = unit.slice(0, -1);
  return SYNONYMS.get(unit) ?? unit;
}

/** How a unit code is shown to the user. */
export function display_unit(code: string): string {
  if (code === 'm3') return 'm³';
  if (code === 'm2') return 'm²';
  return code;
}
