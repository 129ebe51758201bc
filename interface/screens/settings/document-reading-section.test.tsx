// @vitest-environment jsdom
import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import * as platform from '../frame/fake-platform';
import { LanguageProvider } from '../language/language';
import { DocumentReadingSection } from './document-reading-section';
import type { EngineStatus } from './document-reading-rules';

vi.mock('../../platform', () => import('../frame/fake-platform'));

const { handlers, calls, choose_model_file } = platform;

const installed: EngineStatus = {
  server: { path: '/opt/tendrix/resources/runtime/llama-server', onSearchPath: false },
  model: { path: '/opt/tendrix/resources/workspace.gguf', name: 'workspace.gguf', bytes: 4_920_000_000, chosen: false },
};

function show() {
  render(
    <LanguageProvider initial="en">
      <DocumentReadingSection />
    </LanguageProvider>,
  );
}

const text = (test_id: string) => screen.getByTestId(test_id).textContent;
const button = (name: string | RegExp) => screen.getByRole('button', { name });

beforeEach(() => {
  platform.reset_platform();
  choose_model_file.mockReset();
  choose_model_file.mockResolvedValue(null);
});

afterEach(cleanup);

describe('document reading status', () => {
  it('names the server and the model with its size, and reports ready', async () => {
    handlers.set('engine_status', () => installed);
    show();
    await waitFor(() => expect(text('reading-state')).toBe('Ready: quotes are read by the local model.'));
    expect(text('reading-server')).toBe('/opt/tendrix/resources/runtime/llama-serverInstalled with Tendrix');
    expect(text('reading-model')).toBe(
      'workspace.gguf · 4.9 GB/opt/tendrix/resources/workspace.ggufInstalled with Tendrix',
    );
    expect(button('Use the installed model')).toHaveProperty('disabled', true);
  });

  it.each<[string, EngineStatus, string, string, string]>([
    [
      'nothing set up',
      { server: null, model: { ...installed.model!, bytes: null }, missing: 'error.engineNotSetUp' },
      'Not found. See “Setting up a model” below.',
      'workspace.gguf/opt/tendrix/resources/workspace.ggufThe model file was not found. Choose a GGUF model file.',
      'Not set up: quotes are read from the document text alone, which finds less.',
    ],
    [
      'the chosen model file is gone',
      {
        server: { path: '/usr/bin/llama-server', onSearchPath: true },
        model: { path: '/home/jana/m.gguf', name: 'm.gguf', bytes: null, chosen: true },
        missing: 'error.engineModelGone',
      },
      '/usr/bin/llama-serverYour own installation, found on the system path (PATH)',
      'm.gguf/home/jana/m.ggufThe model file was not found. Choose a GGUF model file.',
      'The model file chosen under Settings → Document reading is no longer there, so values are read from the document text alone. Choose the model file again to read more.',
    ],
    [
      'a damaged installation',
      { server: null, model: { ...installed.model!, bytes: null }, missing: 'error.engineMissing' },
      'Not found. See “Setting up a model” below.',
      'workspace.gguf/opt/tendrix/resources/workspace.ggufThe model file was not found. Choose a GGUF model file.',
      'Processing files are missing. Reinstall Tendrix using the complete installer.',
    ],
  ])('says why model reading is not available: %s', async (_label, status, server_text, model_text, state_text) => {
    handlers.set('engine_status', () => status);
    show();
    await waitFor(() => expect(text('reading-state')).toBe(state_text));
    expect(text('reading-server')).toBe(server_text);
    expect(text('reading-model')).toBe(model_text);
  });

  it('explains what a model is for and how to set one up, and shows where this program looks', async () => {
    handlers.set('engine_status', () => ({
      ...installed,
      looked: {
        server: '/home/jana/Tendrix/resources/runtime/llama-server',
        searchPath: ['/usr/local/bin', '/usr/bin'],
        model: '/home/jana/Tendrix/resources/workspace.gguf',
      },
    }));
    show();
    const section = await screen.findByTestId('reading-looked');
    expect(section.textContent).toBe(
      'Model server installed with Tendrix/home/jana/Tendrix/resources/runtime/llama-server' +
        'Model server on the system path (PATH)/usr/local/bin/usr/bin' +
        'Model file installed with Tendrix/home/jana/Tendrix/resources/workspace.gguf',
    );
    const whole = screen.getByTestId('document-reading').textContent ?? '';
    for (const words of [
      'finds much less',
      'never leave this computer',
      'sudo apt install llama.cpp-tools',
      'github.com/ggml-org/llama.cpp/releases',
      'Q4_K_M',
      'up to 90 seconds',
    ]) {
      expect(whole).toContain(words);
    }
    const rows = screen.getAllByRole('row').map((row) => row.textContent);
    expect(rows).toEqual([
      'Model sizeDownloadFree memory neededOne quote, on a typical laptop',
      '1.5 B1 GB2 GB15–30 sec',
      '3 B2 GB4 GB30–60 sec',
      '7–8 B4.7–4.9 GB6–8 GB1–3 min',
    ]);
  });
});

describe('choosing the model', () => {
  it('stores the chosen path, shows the new model, and goes back to the installed one', async () => {
    const user = userEvent.setup();
    let chosen: string | null = null;
    handlers.set('engine_status', () =>
      chosen ? { ...installed, model: { path: chosen, name: 'tiny.gguf', bytes: 1_750_560, chosen: true } } : installed,
    );
    handlers.set('set_preference', ({ value }) => {
      chosen = value as string | null;
      return null;
    });
    choose_model_file.mockResolvedValueOnce('/home/jana/models/tiny.gguf');
    show();
    await user.click(button('Choose model file…'));
    await waitFor(() =>
      expect(text('reading-model')).toBe('tiny.gguf · 1.8 MB/home/jana/models/tiny.ggufChosen by you'),
    );
    expect(choose_model_file).toHaveBeenCalledWith('Choose a model file', 'GGUF model files');
    expect(calls.find((call) => call.command === 'set_preference')?.args).toEqual({
      key: 'engine.model',
      value: '/home/jana/models/tiny.gguf',
    });

    await user.click(button('Use the installed model'));
    await waitFor(() => expect(text('reading-model')).toContain('Installed with Tendrix'));
    expect(calls.filter((call) => call.command === 'set_preference').at(-1)?.args).toEqual({
      key: 'engine.model',
      value: null,
    });
  });

  it('stores nothing when the chooser is cancelled, and shows a refusal', async () => {
    const user = userEvent.setup();
    handlers.set('engine_status', () => installed);
    handlers.set('set_preference', () => {
      throw 'error.input';
    });
    show();
    await user.click(button('Choose model file…'));
    expect(calls.map((call) => call.command)).not.toContain('set_preference');
    expect(screen.queryByRole('alert')).toBeNull();

    choose_model_file.mockResolvedValueOnce('/home/jana/models');
    await user.click(button('Choose model file…'));
    await waitFor(() => expect(screen.getByRole('alert').textContent).toBe('Please check the entered values.'));
    expect(text('reading-model')).toContain('Installed with Tendrix');
  });
});

describe('test reading', () => {
  it('stays busy while the model loads, then shows the supplier and unit price read', async () => {
    const user = userEvent.setup();
    handlers.set('engine_status', () => installed);
    let answer: (value: unknown) => void = () => {};
    handlers.set('extract_quote', () => new Promise((resolve) => (answer = resolve)));
    show();
    await user.click(button('Test reading'));
    const busy = button(/^Reading the sample quote… 0 s$/);
    expect(busy).toHaveProperty('disabled', true);
    expect(busy.getAttribute('aria-busy')).toBe('true');
    expect(screen.getByRole('progressbar', { name: 'Reading the sample quote…' })).toBeTruthy();
    expect(button('Choose model file…')).toHaveProperty('disabled', true);
    expect(
      (calls.find((call) => call.command === 'extract_quote')?.args.text as string).includes(
        'Supplier: Brno Steel Parts s.r.o.',
      ),
    ).toBe(true);

    answer({ supplier_legal_name: 'Brno Steel Parts s.r.o.', price_per_unit: 'EUR 1.25 / pcs' });
    await waitFor(() => expect(button('Test reading')).toHaveProperty('disabled', false));
    expect(text('reading-outcome')).toMatch(
      /^Sample quote read in \d+(\.\d)? s · Supplier: Brno Steel Parts s\.r\.o\. · Unit price: EUR 1\.25 \/ pcs$/,
    );
    expect(screen.queryByRole('progressbar')).toBeNull();
  });

  it('shows a failure in words', async () => {
    const user = userEvent.setup();
    handlers.set('engine_status', () => ({ ...installed, server: null }));
    handlers.set('extract_quote', () => {
      throw 'error.engineMissing';
    });
    show();
    await user.click(button('Test reading'));
    await waitFor(() =>
      expect(text('reading-outcome')).toMatch(
        /^Reading failed after \d+(\.\d)? s: Processing files are missing\. Reinstall Tendrix using the complete installer\.$/,
      ),
    );
    expect(screen.getByTestId('reading-outcome').className).toContain('settings-status-failed');
  });

  it('without a model says what reads instead, not that something failed', async () => {
    const user = userEvent.setup();
    handlers.set('engine_status', () => ({ ...installed, server: null, missing: 'error.engineNotSetUp' }));
    handlers.set('extract_quote', () => {
      throw 'error.engineNotSetUp';
    });
    show();
    await user.click(button('Test reading'));
    await waitFor(() =>
      expect(text('reading-outcome')).toBe(
        'No local model is set up, so values are read from the document text alone. A local model reads more of each quote: set one up under Settings → Document reading.',
      ),
    );
    expect(screen.getByTestId('reading-outcome').className).not.toContain('settings-status-failed');
  });
});
