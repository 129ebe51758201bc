import { describe, expect, it } from 'vitest';
import { not_set_up_notes, reading_method_key, reading_method_of } from './reading-method';

describe('how a quote was read', () => {
  it.each([
    [undefined, 'model', 'reading.byModel'],
    [null, 'model', 'reading.byModel'],
    ['error.engineNotSetUp', 'unset', 'reading.byTextAlone'],
    ['error.engineModelGone', 'unset', 'reading.byTextAlone'],
    // A damaged installation or a failing model is a failure, told as such.
    ['error.engineMissing', 'document', 'reading.byDocument'],
    ['error.engineStart', 'document', 'reading.byDocument'],
    ['Error: mapping failed', 'document', 'reading.byDocument'],
  ] as const)('processing issue %s', (processing_issue, method, key) => {
    expect(reading_method_of({ processingIssue: processing_issue })).toBe(method);
    expect(reading_method_key(reading_method_of({ processingIssue: processing_issue }))).toBe(key);
  });

  // Whatever the model did, an offer of which nothing could be read says so, not why the model failed.
  it.each([undefined, 'error.engineNotSetUp', 'error.engineStart', 'intake.noVerifiableFields'])(
    'an offer of which nothing was read, with processing issue %s',
    (processing_issue) => {
      const quote = { processingIssue: processing_issue, warnings: ['review.nothingRead'] };
      expect(reading_method_key(reading_method_of(quote))).toBe('reading.nothingRead');
    },
  );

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
