import { describe, expect, it } from 'vitest';
import { make_options } from '../quote_fixture';
import { line_changes } from './line_changes';

const BOLT = { item: 'Bolt', quantity: 1, unit: 'pcs', unit_price: 2, amount: 2 };

describe('line changes between revisions', () => {
  it.each([
    ['nothing', {}, {}, []],
    ['a first pairing', {}, { linePairs: [{ 0: 0, 1: 0 }] }, ['revision.linePairs']],
    ['a line unpaired', { linePairs: [{ 0: 0, 1: 0 }] }, { linePairs: [{ 0: 0 }, { 1: 0 }] }, ['revision.linePairs']],
    ['a line entered', {}, { enteredLines: { 0: { 2: BOLT } } }, ['revision.enteredLines']],
    ['damaged entries both times', { enteredLines: 'x' }, { enteredLines: 7 }, []],
  ] as [string, object, object, string[]][])('%s', (_case, before, after, changes) => {
    expect(line_changes({ options: make_options(before as never) }, { options: make_options(after as never) })).toEqual(
      changes,
    );
  });
});
