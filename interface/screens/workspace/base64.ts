// Bytes as base64 text, as the core takes files and page images. Built in parts:
// a whole file passed to String.fromCharCode at once overflows the call stack.

const PART = 0x8000;

export function base64_of(bytes: Uint8Array): string {
  let text = '';
  for (let start = 0; start < bytes.length; start += PART) {
    text += String.fromCharCode(...bytes.subarray(start, start + PART));
  }
  return btoa(text);
}
