import { Buffer } from 'node:buffer';
import { describe, expect, it } from 'vitest';
import { base64_of } from './base64';

describe('bytes as base64', () => {
  it.each([
    ['nothing', 0],
    ['one part', 10],
    ['exactly one part', 0x8000],
    ['several parts with a rest', 3 * 0x8000 + 7],
    ['a file of a few megabytes', 3_000_000],
  ])('%s', (_case, length) => {
    const bytes = Uint8Array.from({ length }, (_, index) => (index * 31 + 7) % 256);
    expect(base64_of(bytes)).toBe(Buffer.from(bytes).toString('base64'));
  });
});
