// A file as the import receives it, for the workspace tests.
import type { FileLike } from '../../intake';

export function file_of(name: string, text: string): FileLike {
  const bytes = new TextEncoder().encode(text);
  return { name, size: bytes.byteLength, arrayBuffer: async () => bytes.buffer.slice(0) as ArrayBuffer };
}
