// Small helpers shared by the workspace tests.
import { make_quote } from '../../analysis/quote_fixture';
import type { ExtractedQuote, FileLike } from '../../intake';

export function quoteOf(fields: Partial<ExtractedQuote> & { filename: string }): ExtractedQuote {
  return make_quote(fields);
}

export function fileOf(name: string, text: string): FileLike {
  const bytes = new TextEncoder().encode(text);
  return { name, size: bytes.byteLength, arrayBuffer: async () => bytes.buffer.slice(0) as ArrayBuffer };
}
