// The labels of the quote members are catalogue keys kept in data, which the check of
// translated literals does not see; a mistyped one would show bare on every screen.

import { describe, expect, it } from 'vitest';
import { catalogue_keys } from '../catalogue/all_entries';
import { FIELD_NAMES, LABEL_KEYS, ROW_MEMBERS } from './fields';

describe('the field vocabulary', () => {
  it('labels every member with a key the catalogue holds', () => {
    const keys = catalogue_keys();
    expect(Object.values(LABEL_KEYS).filter((key) => !keys.has(key))).toEqual([]);
  });

  it('shows every field as a row once, but the supplier (the column) and the other costs (the fees)', () => {
    const shown = ROW_MEMBERS.filter((member) => member !== 'quantity_unit');
    expect(new Set(shown).size).toBe(shown.length);
    expect(FIELD_NAMES.filter((field) => !(shown as readonly string[]).includes(field))).toEqual([
      'supplier',
      'other_costs',
    ]);
  });
});
