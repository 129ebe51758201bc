// A stand-in for a model's download source (Hugging Face or an organisation's mirror):
// serves one model file under several addresses over plain HTTP on 127.0.0.1, with the
// X-Linked-Etag Hugging Face sends (the file's SHA-256) and HTTP Range. Each address
// behaves as its last folder says:
//   /good/…    the file, sent in slices so that progress can be seen
//   /cut/…     the first request breaks off halfway; a resumed request (Range) completes
//   /forged/…  the file with another hash in X-Linked-Etag
//   /missing/… 404
// `closedAddress` names a port on which nothing listens.

import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { setTimeout as delay } from 'node:timers/promises';

const SLICE_BYTES = 32 * 1024;

function listen(server) {
  return new Promise((resolvePromise) => server.listen(0, '127.0.0.1', () => resolvePromise(server.address().port)));
}

/** A port that was free a moment ago and on which nothing listens now. */
async function closedPort() {
  const server = createServer();
  const port = await listen(server);
  await new Promise((resolvePromise) => server.close(resolvePromise));
  return port;
}

/** Starts the source for `file`; `sliceDelayMs` paces the slices of an answer. */
export async function startModelSource(file, { sliceDelayMs = 100 } = {}) {
  const bytes = readFileSync(file);
  const sha256 = createHash('sha256').update(bytes).digest('hex');
  const requests = [];
  const cutDone = new Set();

  const server = createServer(async (request, response) => {
    const [, kind] = request.url.split('/');
    requests.push({ url: request.url, range: request.headers.range ?? null });
    if (kind === 'missing') {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('Entry not found');
      return;
    }
    let start = 0;
    const range = /^bytes=(\d+)-$/.exec(request.headers.range ?? '');
    if (range) start = Number(range[1]);
    if (start >= bytes.length) {
      response.writeHead(416, { 'Content-Range': `bytes */${bytes.length}` });
      response.end();
      return;
    }
    const headers = {
      'Content-Type': 'application/octet-stream',
      'Content-Length': String(bytes.length - start),
      'Accept-Ranges': 'bytes',
      'X-Linked-Etag': `"${kind === 'forged' ? '0'.repeat(64) : sha256}"`,
      'X-Linked-Size': String(bytes.length),
    };
    if (range) headers['Content-Range'] = `bytes ${start}-${bytes.length - 1}/${bytes.length}`;
    response.writeHead(range ? 206 : 200, headers);
    const cutAt = kind === 'cut' && !cutDone.has(request.url) ? Math.floor(bytes.length / 2) : bytes.length;
    for (let offset = start; offset < cutAt; offset += SLICE_BYTES) {
      if (response.destroyed) return;
      response.write(bytes.subarray(offset, Math.min(offset + SLICE_BYTES, cutAt)));
      await delay(sliceDelayMs);
    }
    if (cutAt < bytes.length) {
      cutDone.add(request.url);
      response.socket.destroy();
      return;
    }
    response.end();
  });
  const port = await listen(server);
  const base = `http://127.0.0.1:${port}`;
  return {
    sha256,
    size: bytes.length,
    requests,
    address: (kind, name) => `${base}/${kind}/${name}`,
    closedAddress: async (name) => `http://127.0.0.1:${await closedPort()}/${name}`,
    close: () => new Promise((resolvePromise) => server.close(resolvePromise)),
  };
}
