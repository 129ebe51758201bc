// The page side of the desktop shell: how calls and window operations reach
// the two message handlers, and what the page sees outside the desktop window.

import { deflateSync } from 'node:zlib';
import { afterEach, describe, expect, it, vi } from 'vitest';

type Post = (message: unknown) => Promise<unknown>;

function install_shell(command: Post, window_operation: Post = async () => null) {
  (globalThis as Record<string, unknown>).webkit = {
    messageHandlers: {
      tendrix: { postMessage: vi.fn(command) },
      tendrixWindow: { postMessage: vi.fn(window_operation) },
    },
  };
}

async function platform() {
  vi.resetModules();
  return import('./index');
}

afterEach(() => {
  delete (globalThis as Record<string, unknown>).webkit;
  vi.unstubAllGlobals();
});

describe('invoke', () => {
  it('posts the command with its arguments as JSON text, an empty object when there are none', async () => {
    const posted: unknown[] = [];
    install_shell(async (message) => {
      posted.push(message);
      return '{"hasAccount":false,"user":null}';
    });
    const { invoke, in_desktop_shell } = await platform();
    expect(in_desktop_shell()).toBe(true);
    await expect(invoke('desktop_state')).resolves.toEqual({ hasAccount: false, user: null });
    await invoke('login', { username: 'dana', password: 'x' });
    expect(posted).toEqual([
      '{"command":"desktop_state","args":{}}',
      '{"command":"login","args":{"username":"dana","password":"x"}}',
    ]);
  });

  it('rejects with exactly the error string, whatever form the rejection takes', async () => {
    for (const rejection of ['error.rateLimit', new Error('error.rateLimit')]) {
      install_shell(async () => {
        throw rejection;
      });
      const { invoke } = await platform();
      await expect(invoke('login', { username: 'dana', password: 'x' })).rejects.toBe('error.rateLimit');
    }
  });

  it("turns the engine's own words into error.unexpected and logs them, never showing them", async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const engine_texts = [
      new RangeError('Maximum call stack size exceeded.'),
      'Unknown command "X".',
      'TypeError: Load failed',
      '',
      42,
      null,
    ];
    for (const rejection of engine_texts) {
      install_shell(async () => {
        throw rejection;
      });
      const { invoke } = await platform();
      await expect(invoke('login', { username: 'dana', password: 'x' })).rejects.toBe('error.unexpected');
    }
    expect(logged).toHaveBeenCalledTimes(engine_texts.length);
    logged.mockRestore();
  });

  it('outside the desktop window rejects with error.desktop', async () => {
    const { invoke, in_desktop_shell } = await platform();
    expect(in_desktop_shell()).toBe(false);
    await expect(invoke('desktop_state')).rejects.toBe('error.desktop');
  });

  it('sends object members in the order the caller wrote them', async () => {
    const posted: unknown[] = [];
    install_shell(async (message) => {
      posted.push(message);
      return 'null';
    });
    const { invoke } = await platform();
    await invoke('save_comparison', { data: { title: 'T', id: 'c1', quotes: [{ unit_price: 2, supplier: 'Z' }] } });
    expect(posted).toEqual([
      '{"command":"save_comparison","args":{"data":{"title":"T","id":"c1","quotes":[{"unit_price":2,"supplier":"Z"}]}}}',
    ]);
  });

  it('keeps the order of object members as the core wrote them', async () => {
    install_shell(async () => '{"quote_validity":null,"supplier_legal_name":"Acme","10":1,"currency_code":"EUR"}');
    const { invoke } = await platform();
    const fields = await invoke<Record<string, unknown>>('extract_quote', { text: 'x' });
    // Integer-like keys aside, members stay in the order of the text.
    expect(Object.keys(fields).filter((key) => !/^\d+$/.test(key))).toEqual([
      'quote_validity',
      'supplier_legal_name',
      'currency_code',
    ]);
  });
});

describe('a long answer', () => {
  // The shell names where the page fetches it, compressed in zlib's format.
  const long_answer = JSON.stringify({ title: 'Dřevo a ocel', id: 'c1', quotes: [{ source: 'x'.repeat(70_000) }] });
  const served = (status: number, body: Uint8Array | null) =>
    vi.fn(async () => new Response(body === null ? null : new Blob([new Uint8Array(body)]), { status }));

  it('is fetched from the path the reply names and read with its members in order', async () => {
    const fetched = served(200, deflateSync(Buffer.from(long_answer, 'utf8')));
    vi.stubGlobal('fetch', fetched);
    install_shell(async () => ({ answer: '/answers/0a1b' }));
    const { invoke } = await platform();
    const document = await invoke<Record<string, unknown>>('load_comparison', { id: 'c1' });
    expect(JSON.stringify(document)).toBe(long_answer);
    expect(fetched).toHaveBeenCalledWith('/answers/0a1b', { cache: 'no-store' });
  });

  it.each([
    ['the shell no longer holds it', served(404, null)],
    ['its body is not compressed', served(200, new TextEncoder().encode(long_answer))],
  ])('rejects with an error key when %s', async (_case, fetched) => {
    vi.stubGlobal('fetch', fetched);
    install_shell(async () => ({ answer: '/answers/0a1b' }));
    const { invoke } = await platform();
    await expect(invoke('comparison_summaries')).rejects.toBe('error.unexpected');
  });
});

describe('windowControls', () => {
  it('names each operation for the shell and reads the maximised state', async () => {
    const operations: unknown[] = [];
    install_shell(
      async () => null,
      async (message) => {
        operations.push(message);
        return (message as { operation: string }).operation === 'isMaximised' ? true : null;
      },
    );
    const { window_controls } = await platform();
    await window_controls.minimise();
    await window_controls.toggleMaximise();
    await window_controls.close();
    await expect(window_controls.isMaximised()).resolves.toBe(true);
    window_controls.startDrag({ button: 0 } as MouseEvent);
    window_controls.startDrag({ button: 2 } as MouseEvent);
    expect(operations).toEqual([
      { operation: 'minimise' },
      { operation: 'toggleMaximise' },
      { operation: 'close' },
      { operation: 'isMaximised' },
      { operation: 'startDrag' },
    ]);
  });

  it('rejects a failed operation so the title bar can say so', async () => {
    install_shell(
      async () => null,
      async () => {
        throw 'error.unknownCommand';
      },
    );
    const { window_controls } = await platform();
    await expect(window_controls.minimise()).rejects.toBe('error.unknownCommand');
  });

  it('does nothing outside the desktop window', async () => {
    const { window_controls } = await platform();
    await expect(window_controls.close()).resolves.toBeUndefined();
    await expect(window_controls.isMaximised()).resolves.toBe(false);
  });

  it('tells resize listeners until they unsubscribe', async () => {
    const target = new EventTarget();
    vi.stubGlobal('window', target);
    try {
      const { window_controls, RESIZED_EVENT } = await platform();
      const listener = vi.fn();
      const stop = window_controls.onResized(listener);
      target.dispatchEvent(new Event(RESIZED_EVENT));
      stop();
      target.dispatchEvent(new Event(RESIZED_EVENT));
      expect(listener).toHaveBeenCalledTimes(1);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});

describe('a close asked for outside the page', () => {
  it('closes at once without a handler, and goes to the handler while one is set', async () => {
    const target = new EventTarget();
    vi.stubGlobal('window', target);
    const operations: unknown[] = [];
    install_shell(
      async () => null,
      async (message) => {
        operations.push(message);
        return null;
      },
    );
    try {
      const { window_controls, CLOSE_REQUESTED_EVENT } = await platform();
      target.dispatchEvent(new Event(CLOSE_REQUESTED_EVENT));
      await Promise.resolve();
      expect(operations).toEqual([{ operation: 'close' }]);

      const before_close = vi.fn();
      const give_back = window_controls.onCloseRequested(before_close);
      target.dispatchEvent(new Event(CLOSE_REQUESTED_EVENT));
      expect(before_close).toHaveBeenCalledTimes(1);
      expect(operations).toHaveLength(1);

      give_back();
      target.dispatchEvent(new Event(CLOSE_REQUESTED_EVENT));
      await Promise.resolve();
      expect(operations).toHaveLength(2);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});
