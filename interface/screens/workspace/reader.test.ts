import { describe, expect, it } from 'vitest';
import { not_set_up_notes, readerKey, readerOf } from './reader';

describe('the reader of a quote', () => {
  it.each([
    [undefined, 'model', 'reading.byModel'],
    [null, 'model', 'reading.byModel'],
    ['error.engineNotSetUp', 'unset', 'reading.byTextAlone'],
    ['error.engineModelGone', 'unset', 'reading.byTextAlone'],
    // A damaged installation or a failing model is a failure, told as such.
    ['error.engineMissing', 'document', 'reading.byDocument'],
    ['error.engineStart', 'document', 'reading.byDocument'],
    ['Error: mapping failed', 'document', 'reading.byDocument'],
  ] as const)('processing issue %s', (processingIssue, reader, key) => {
    expect(readerOf({ processingIssue })).toBe(reader);
    expect(readerKey(readerOf({ processingIssue }))).toBe(key);
  });

  it('tells each reason for reading without a model once, in order', () => {
    expect(
      not_set_up_notes([
        'error.engineNotSetUp',
        undefined,
        'error.engineStart',
        'error.engineNotSetUp',
        'error.engineModelGone',
      ]),
    ).toEqual(['error.engineNotSetUp', 'error.engineModelGone']);
    expect(not_set_up_notes([undefined, 'error.engineMissing'])).toEqual([]);
  });
});
