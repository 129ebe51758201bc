// pdf.js reads its streams with `for await`; this web view's ReadableStream
// cannot be iterated that way, so the iteration is added where it is missing.

type IterablePrototype = { [Symbol.asyncIterator]?: unknown };

export function install_stream_iteration(prototype: object | undefined = globalThis.ReadableStream?.prototype): void {
  if (prototype === undefined || typeof (prototype as IterablePrototype)[Symbol.asyncIterator] === 'function') return;
  Object.defineProperty(prototype, Symbol.asyncIterator, {
    configurable: true,
    writable: true,
    value: async function* iterate(this: ReadableStream<unknown>) {
      const reader = this.getReader();
      let finished = false;
      try {
        for (;;) {
          const { done, value } = await reader.read();
          if (done) {
            finished = true;
            return;
          }
          yield value;
        }
      } finally {
        // Leaving the loop early cancels the stream, as the native iterator does.
        if (!finished) await reader.cancel();
        reader.releaseLock();
      }
    },
  });
}
