import { describe, expect, it } from 'vitest';
import { answer_value, file_size_text, reading_ready, test_reading, type EngineStatus } from './document-reading-rules';

const server = { path: '/usr/bin/llama-server', onSearchPath: true };
const model = { path: '/models/qwen.gguf', name: 'qwen.gguf', bytes: 1_750_560, chosen: true };

describe('reading_ready', () => {
  it.each<[string, EngineStatus | null, boolean]>([
    ['server and model found', { server, model }, true],
    ['an empty model file still counts as found', { server, model: { ...model, bytes: 0 } }, true],
    ['not loaded yet', null, false],
    ['no server', { server: null, model }, false],
    ['no model known', { server, model: null }, false],
    ['chosen model missing', { server, model: { ...model, bytes: null } }, false],
  ])('%s', (_label, status, ready) => {
    expect(reading_ready(status)).toBe(ready);
  });
});

describe('file_size_text', () => {
  it.each([
    [512, 'en', '512 byte'],
    [1_750_560, 'en', '1.8 MB'],
    [1_750_560, 'de', '1,8 MB'],
    [4_920_000_000, 'en', '4.9 GB'],
    [12_000, 'cs', '12 kB'],
  ] as const)('%d bytes in %s', (bytes, language, text) => {
    expect(file_size_text(bytes, language)).toBe(text);
  });
});

describe('answer_value', () => {
  it.each<[string, unknown, string | null]>([
    ['a text, trimmed', { price_per_unit: '  EUR 1.25 / pcs ' }, 'EUR 1.25 / pcs'],
    ['a number', { price_per_unit: 1.25 }, '1.25'],
    ['null', { price_per_unit: null }, null],
    ['blank text', { price_per_unit: '   ' }, null],
    ['absent', {}, null],
    ['an object value', { price_per_unit: { amount: 1 } }, null],
    ['an answer that is no object', ['EUR 1.25'], null],
  ])('%s', (_label, answer, value) => {
    expect(answer_value(answer, 'price_per_unit')).toBe(value);
  });
});

describe('test_reading', () => {
  it('reports the time taken and the supplier and unit price read', async () => {
    const clock = [1000, 4250];
    const sent: string[] = [];
    const outcome = await test_reading(
      async (text) => {
        sent.push(text);
        return { supplier_legal_name: 'Brno Steel Parts s.r.o.', price_per_unit: 'EUR 1.25 / pcs', other: 1 };
      },
      'the sample',
      () => clock.shift() ?? 0,
      String,
    );
    expect(sent).toEqual(['the sample']);
    expect(outcome).toEqual({ seconds: 3.25, supplier: 'Brno Steel Parts s.r.o.', unitPrice: 'EUR 1.25 / pcs' });
  });

  it('reports the failure as its text, with the time it took', async () => {
    const clock = [0, 400];
    const outcome = await test_reading(
      async () => {
        throw 'error.engineMissing';
      },
      'the sample',
      () => clock.shift() ?? 0,
      (failure) => `text of ${String(failure)}`,
    );
    expect(outcome).toEqual({ seconds: 0.4, failure: 'text of error.engineMissing' });
  });
});
