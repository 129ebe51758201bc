// @vitest-environment jsdom
import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import * as platform from '../frame/fake-platform';
import { LanguageProvider } from '../language/language';
import { DocumentReadingSection } from './document-reading-section';
import type { EngineStatus } from './document-reading-rules';
import type { DownloadStatus, ModelOffer } from './model-download-rules';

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

const small: ModelOffer = {
  name: 'Qwen2.5 1.5B Instruct',
  url: 'https://models.example.com/qwen2.5-1.5b-instruct-q4_k_m.gguf',
  sizeBytes: 1_117_320_736,
  memoryGb: 2,
  licence: 'Apache-2.0',
  languages: ['en', 'de'],
  source: 'https://models.example.com/qwen',
  secondsPerQuote: 25,
};
const large: ModelOffer = {
  ...small,
  name: 'Qwen2.5 7B Instruct',
  url: 'https://models.example.com/7b.gguf',
  sizeBytes: 4_683_073_952,
};
const idle: DownloadStatus = {
  state: 'idle',
  name: '',
  url: '',
  received: 0,
  total: 0,
  bytesPerSecond: 0,
  failure: null,
  file: null,
};

beforeEach(() => {
  platform.reset_platform();
  handlers.set('model_offers', () => ({ offers: [small, large], folder: '/home/jana/models', freeBytes: 40e9 }));
  handlers.set('model_download_status', () => idle);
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
      'Not found: the model server that comes with Tendrix is missing. Reinstall Tendrix.',
      'workspace.gguf/opt/tendrix/resources/workspace.ggufNo model yet: download one above, or choose a model file.',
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
      'm.gguf/home/jana/m.ggufNo model yet: download one above, or choose a model file.',
      'The model file chosen under Settings → Document reading is no longer there, so values are read from the document text alone. Choose the model file again to read more.',
    ],
    [
      'a damaged installation',
      { server: null, model: { ...installed.model!, bytes: null }, missing: 'error.engineMissing' },
      'Not found: the model server that comes with Tendrix is missing. Reinstall Tendrix.',
      'workspace.gguf/opt/tendrix/resources/workspace.ggufNo model yet: download one above, or choose a model file.',
      'Processing files are missing. Reinstall Tendrix using the complete installer.',
    ],
  ])('says why model reading is not available: %s', async (_label, status, server_text, model_text, state_text) => {
    handlers.set('engine_status', () => status);
    show();
    await waitFor(() => expect(text('reading-state')).toBe(state_text));
    expect(text('reading-server')).toBe(server_text);
    expect(text('reading-model')).toBe(model_text);
  });

  it('explains what a model is for in plain words, and keeps the technical facts under Details', async () => {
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
    const details = screen.getByTestId('reading-details');
    expect(details.hasAttribute('open')).toBe(false);
    const whole = screen.getByTestId('document-reading').textContent ?? '';
    const main = whole.replace(details.textContent ?? '', '');
    for (const words of ['finds much less', 'No document ever leaves this computer', 'only when you click Download']) {
      expect(main).toContain(words);
    }
    // File formats, quantisation and folders are for those who open Details.
    for (const words of ['GGUF', 'Q4_K_M', 'llama-server', 'PATH', 'sudo apt']) {
      expect(main).not.toContain(words);
    }
    expect(details.textContent).toContain('Q4_K_M');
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

describe('downloading a model', () => {
  const offer_facts = () =>
    Array.from(screen.getAllByTestId('model-offer')[0]!.querySelectorAll('dd'), (term) => term.textContent);

  it('shows the recommended model with its facts and one button, the others folded away', async () => {
    handlers.set('engine_status', () => ({ ...installed, model: null, missing: 'error.engineNotSetUp' }));
    show();
    await screen.findByRole('button', { name: 'Download · 1.1 GB' });
    expect(offer_facts()).toEqual([
      '1.1 GB',
      '2 min',
      '2 GB',
      '25 sec',
      'English and German',
      'Apache-2.0',
      'https://models.example.com/qwen',
    ]);
    expect(screen.getAllByRole('button', { name: /^Download/ })).toHaveLength(2);
    expect(screen.getByText('Other models').closest('details')?.hasAttribute('open')).toBe(false);
  });

  it('starts the download of the list’s address, shows bytes, speed and time left, and chooses the model when done', async () => {
    const user = userEvent.setup();
    let chosen = false;
    handlers.set('engine_status', () =>
      chosen
        ? { ...installed, model: { path: '/home/jana/models/q.gguf', name: 'q.gguf', bytes: 1_117_320_736, chosen } }
        : { ...installed, model: null, missing: 'error.engineNotSetUp' },
    );
    let status: DownloadStatus = idle;
    handlers.set('download_model', () => {
      status = { ...idle, state: 'downloading', name: small.name, url: small.url, received: 0, total: small.sizeBytes };
      return status;
    });
    handlers.set('model_download_status', () => status);
    show();
    await user.click(await screen.findByRole('button', { name: 'Download · 1.1 GB' }));
    expect(calls.find((call) => call.command === 'download_model')?.args).toEqual({ url: small.url });

    status = { ...status, received: 558_660_368, bytesPerSecond: 10_000_000 };
    await waitFor(() =>
      expect(text('model-download-line')).toBe('Downloading: 558.7 MB / 1.1 GB · 10 MB/s · 56 sec time left'),
    );
    expect(screen.getByRole('progressbar', { name: 'Downloading' }).getAttribute('aria-valuenow')).toBe('50');

    chosen = true;
    status = { ...status, state: 'done', received: small.sizeBytes, file: '/home/jana/models/q.gguf' };
    await waitFor(() =>
      expect(text('model-download-line')).toBe(
        'Downloaded, checked and chosen as the reading model. “Test reading” tries it on a sample quote.',
      ),
    );
    await waitFor(() => expect(text('reading-state')).toBe('Ready: quotes are read by the local model.'));
  });

  it.each<[string, DownloadStatus, string[]]>([
    ['a forged hash', { ...idle, state: 'failed', url: small.url, failure: 'models.hashMismatch' }, ['Download']],
    [
      'a cut connection with half the file kept',
      { ...idle, state: 'failed', url: small.url, received: 500, total: 1000, failure: 'models.noConnection' },
      ['Resume download', 'Cancel download'],
    ],
  ])('says what went wrong in words: %s', async (_label, status, buttons) => {
    handlers.set('engine_status', () => installed);
    handlers.set('model_download_status', () => status);
    show();
    const alert = await screen.findByTestId('model-download-failure');
    expect(alert.textContent).toBe(
      status.failure === 'models.hashMismatch'
        ? 'The downloaded file is not the one its source names: its checksum differs. The file was deleted; download it again.'
        : 'The download could not reach its source. Check the internet connection, then resume the download.',
    );
    const shown = screen.getAllByTestId('model-offer')[0]!.querySelectorAll('.model-download button');
    expect([...shown].map((item) => item.textContent)).toEqual(buttons);
  });

  it('pauses and cancels through the core, and offers the choice of a file when no models are listed', async () => {
    const user = userEvent.setup();
    handlers.set('engine_status', () => installed);
    let current: DownloadStatus = { ...idle, state: 'downloading', url: small.url, received: 1e7, total: 1e8 };
    handlers.set('model_download_status', () => current);
    handlers.set('pause_model_download', () => (current = { ...current, state: 'paused' }));
    show();
    await user.click(await screen.findByRole('button', { name: 'Pause' }));
    await waitFor(() => expect(text('model-download-line')).toBe('Download paused at 10 MB / 100 MB'));
    handlers.set('cancel_model_download', () => (current = idle));
    await user.click(button('Cancel download'));
    await screen.findByRole('button', { name: 'Download · 1.1 GB' });
    cleanup();

    handlers.set('model_offers', () => ({ offers: [], folder: '/home/jana/models', freeBytes: null }));
    handlers.set('model_download_status', () => idle);
    show();
    expect((await screen.findByTestId('model-no-offers')).textContent).toContain('Choose a model file');
    expect(button('Choose model file…')).toBeTruthy();
  });
});
