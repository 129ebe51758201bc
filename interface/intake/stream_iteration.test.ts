import { describe, expect, it } from 'vitest';
import { install_stream_iteration } from './stream_iteration';

/** A stand-in for a ReadableStream prototype that lacks async iteration. */
class PlainStream {
  constructor(private readonly stream: ReadableStream<number>) {}
  getReader() {
    return this.stream.getReader();
  }
}

function numbers(count: number, cancelled: { value: boolean }) {
  let next = 0;
  return new ReadableStream<number>({
    pull(controller) {
      if (next < count) controller.enqueue(next++);
      else controller.close();
    },
    cancel() {
      cancelled.value = true;
    },
  });
}

describe('install_stream_iteration', () => {
  install_stream_iteration(PlainStream.prototype);
  const iterable = (stream: ReadableStream<number>) => new PlainStream(stream) as unknown as AsyncIterable<number>;

  it('yields every chunk in order', async () => {
    const cancelled = { value: false };
    const seen: number[] = [];
    for await (const value of iterable(numbers(4, cancelled))) seen.push(value);
    expect(seen).toEqual([0, 1, 2, 3]);
    expect(cancelled.value).toBe(false);
  });

  it('cancels the stream and frees it when the loop ends early', async () => {
    const cancelled = { value: false };
    const stream = numbers(10, cancelled);
    for await (const value of iterable(stream)) if (value === 1) break;
    expect(cancelled.value).toBe(true);
    expect(stream.locked).toBe(false);
  });

  it('leaves a native iteration in place', () => {
    const iterator_of = () => (ReadableStream.prototype as { [Symbol.asyncIterator]?: unknown })[Symbol.asyncIterator];
    const native = iterator_of();
    install_stream_iteration();
    expect(iterator_of()).toBe(native);
  });
});
