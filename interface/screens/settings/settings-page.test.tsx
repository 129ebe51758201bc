// @vitest-environment jsdom
import { act, cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { formatters } from '../../catalogue';
import * as platform from '../frame/fake-platform';
import type { DesktopState } from '../frame/desktop-state';
import { LanguageProvider, useLanguage } from '../language/language';
import { FrameContext, type FrameContextValue } from '../frame/frame-state';
import { SettingsPage } from './settings-page';

vi.mock('../../platform', () => import('../frame/fake-platform'));

const { handlers, calls, commands, desktop_state } = platform;

const UNCONFIGURED = 'The online pilot service has not been configured yet.';
const OFFLINE = 'Could not connect. Your message remains here; please retry later.';

interface Shown {
  refresh: ReturnType<typeof vi.fn>;
  beforeClose: ReturnType<typeof vi.fn>;
  order: string[];
}

function show(overrides: Partial<DesktopState> = {}): Shown {
  const desktop = desktop_state({
    hasAccount: true,
    onboarded: true,
    user: { name: 'Jana Nováková', username: 'jana' },
    ...overrides,
  });
  const order: string[] = [];
  const refresh = vi.fn(async () => {
    order.push('refresh');
    return desktop;
  });
  const before_close = vi.fn(async () => {
    order.push('before close');
  });
  handlers.set('logout', () => {
    order.push('logout');
    return null;
  });
  function WithFrame() {
    const { language, setLanguage } = useLanguage();
    const value = {
      desktop,
      refresh,
      beforeClose: before_close,
      language,
      setLanguage,
    } as unknown as FrameContextValue;
    return (
      <FrameContext.Provider value={value}>
        <SettingsPage />
      </FrameContext.Provider>
    );
  }
  render(
    <LanguageProvider initial="en">
      <WithFrame />
    </LanguageProvider>,
  );
  return { refresh, beforeClose: before_close, order };
}

function pilot(configured: boolean, consent = false, country_consent = false) {
  return { configured, consent, countryConsent: country_consent };
}

const statistics_box = () => screen.getByRole('checkbox', { name: 'Allow anonymous usage statistics' });
const country_box = () => screen.getByRole('checkbox', { name: 'Include my approximate connection country' });
const send_button = () => screen.getByRole('button', { name: /Send feedback|Processing…/ });
const check_button = () => screen.getByRole('button', { name: 'Check for updates' });
const defaults_save = () =>
  within(screen.getByRole('region', { name: 'Comparison defaults' })).getByRole('button', {
    name: /^(Continue|Saved locally)$/,
  });
const pilot_loaded = () => waitFor(() => expect(commands()).toContain('pilot_state'));

beforeEach(() => {
  platform.reset_platform();
  handlers.set('pilot_state', () => pilot(true));
  handlers.set('engine_status', () => ({ server: null, model: null }));
  handlers.set('model_offers', () => ({
    offers: [],
    folder: '/home/jana/.local/share/com.tendrix.desktop/models',
    freeBytes: null,
  }));
  handlers.set('model_download_status', () => ({
    state: 'idle',
    name: '',
    url: '',
    received: 0,
    total: 0,
    bytesPerSecond: 0,
    failure: null,
    file: null,
  }));
  handlers.set('pilot_ping', () => null);
  handlers.set('set_preference', () => null);
});
afterEach(() => cleanup());

describe('the settings page', () => {
  it('shows the sections in order, the database path and the version with its build', async () => {
    show();
    await pilot_loaded();
    expect(screen.getAllByRole('heading', { level: 2 }).map((heading) => heading.textContent)).toEqual([
      'Account',
      'Language',
      'Data & privacy',
      'Document reading',
      'Scanned quotes',
      'Comparison defaults',
      'Testing Demo',
      'Anonymous usage statistics',
      'Send feedback',
      'Updates',
      'About',
    ]);
    expect(screen.getByText('Jana Nováková')).toBeTruthy();
    expect(screen.getByText('/home/buyer/.local/share/com.tendrix.desktop/tendrix.sqlite3').className).toContain(
      'selectable',
    );
    expect(screen.getByText('Tendrix 0.3.3 · 20261001.1')).toBeTruthy();
  });
});

describe('comparison defaults', () => {
  const stored = { currency: 'EUR', rates: { CZK: 0.0395, USD: 0.92 } };
  const MOMENT = /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/;

  it.each([42, 'CZK', [1, 2], { currency: '<b>', rates: { USD: 1 } }, { currency: 'CZK', rates: [25] }])(
    'start from EUR without rates, and no alert, when what was stored has the wrong shape: %j',
    (wrong) => {
      show({ defaults: wrong });
      expect((screen.getByLabelText('Base currency') as HTMLSelectElement).value).toBe('EUR');
      expect((screen.getByLabelText('1 CZK → EUR') as HTMLInputElement).value).toBe('');
      expect((screen.getByLabelText('1 USD → EUR') as HTMLInputElement).value).toBe('');
      expect(screen.queryByRole('alert')).toBeNull();
    },
  );

  it('empty both rates when the base changes, label them for the new base and read "Continue"', async () => {
    const user = userEvent.setup();
    show({ defaults: stored });
    expect((screen.getByLabelText('1 CZK → EUR') as HTMLInputElement).value).toBe('0.0395');
    await user.click(defaults_save());
    expect(defaults_save().textContent).toBe('Saved locally');

    await user.selectOptions(screen.getByLabelText('Base currency'), 'USD');
    expect((screen.getByLabelText('1 EUR → USD') as HTMLInputElement).value).toBe('');
    expect((screen.getByLabelText('1 CZK → USD') as HTMLInputElement).value).toBe('');
    expect(screen.queryByLabelText('1 CZK → EUR')).toBeNull();
    expect(defaults_save().textContent).toBe('Continue');
  });

  it('save the base and rates, then go back to "Continue" on the next keystroke', async () => {
    const user = userEvent.setup();
    const { refresh } = show({ defaults: stored });
    await user.clear(screen.getByLabelText('1 USD → EUR'));
    await user.type(screen.getByLabelText('1 USD → EUR'), '0.93');
    await user.click(defaults_save());
    // The changed rate is dated now; the one saved before dates were kept stays undated.
    expect(calls.find((call) => call.command === 'set_preference')?.args).toEqual({
      key: 'comparison',
      value: { currency: 'EUR', rates: { CZK: 0.0395, USD: 0.93 }, rateDates: { USD: expect.stringMatching(MOMENT) } },
    });
    expect(refresh).toHaveBeenCalled();
    expect(defaults_save().textContent).toBe('Saved locally');

    await user.type(screen.getByLabelText('1 CZK → EUR'), '1');
    expect(defaults_save().textContent).toBe('Continue');
  });

  it('take any ISO 4217 code as the base and add a rate for a code typed in, refusing one not in the list', async () => {
    const user = userEvent.setup();
    show({ defaults: stored });
    await user.selectOptions(screen.getByLabelText('Base currency'), 'CHF');
    await user.type(screen.getByLabelText('Add a rate for currency'), 'GBQ{Enter}');
    expect(screen.getByRole('alert').textContent).toContain('ISO 4217');
    expect(screen.queryByLabelText('1 GBQ → CHF')).toBeNull();
    await user.clear(screen.getByLabelText('Add a rate for currency'));
    await user.type(screen.getByLabelText('Add a rate for currency'), 'gbp');
    await user.click(screen.getByRole('button', { name: 'Add rate' }));
    expect(screen.queryByRole('alert')).toBeNull();
    await user.type(screen.getByLabelText('1 GBP → CHF'), '1.12');
    await user.click(defaults_save());
    expect(calls.find((call) => call.command === 'set_preference')?.args.value).toEqual({
      currency: 'CHF',
      rates: { GBP: 1.12 },
      rateDates: { GBP: expect.stringMatching(MOMENT) },
    });
  });

  it('say when a stored rate was saved, until it is changed', async () => {
    const user = userEvent.setup();
    const saved_at = '2026-12-14T09:30:00.000Z';
    show({ defaults: { ...stored, rateDates: { USD: saved_at } } });
    const usd = screen.getByLabelText('1 USD → EUR');
    const note = () => window.document.getElementById(usd.getAttribute('aria-describedby') ?? '')?.textContent;
    expect(note()).toBe(`entered on ${formatters('en').dateTime(new Date(saved_at))}`);
    expect(screen.getByLabelText('1 CZK → EUR').getAttribute('aria-describedby')).toBeNull();
    await user.type(usd, '1');
    expect(usd.getAttribute('aria-describedby')).toBeNull();
  });

  it('save an emptied rate as 0', async () => {
    const user = userEvent.setup();
    show({ defaults: stored });
    await user.clear(screen.getByLabelText('1 CZK → EUR'));
    await user.click(defaults_save());
    expect(calls.find((call) => call.command === 'set_preference')?.args.value).toEqual({
      currency: 'EUR',
      rates: { CZK: 0, USD: 0.92 },
      rateDates: {},
    });
  });

  it('keep "Continue" and show the failure at the bottom when saving fails', async () => {
    const user = userEvent.setup();
    handlers.set('set_preference', () => {
      throw 'error.storage';
    });
    show({ defaults: stored });
    await user.click(defaults_save());
    expect(defaults_save().textContent).toBe('Continue');
    const alert = screen.getByRole('alert');
    expect(alert.textContent).not.toBe('error.storage');
    expect(alert.textContent).not.toBe('');
  });
});

describe('account and language', () => {
  it('sign out runs the before-close step first, then logout, then the refresh', async () => {
    const user = userEvent.setup();
    const { order } = show();
    await user.click(screen.getByRole('button', { name: 'Sign out' }));
    await waitFor(() => expect(order).toEqual(['before close', 'logout', 'refresh']));
  });

  it('does not sign out when the open comparison cannot be saved', async () => {
    const user = userEvent.setup();
    const { beforeClose, order } = show();
    beforeClose.mockImplementation(async () => {
      throw 'error.storage';
    });
    await user.click(screen.getByRole('button', { name: 'Sign out' }));
    await screen.findByRole('alert');
    expect(order).not.toContain('logout');
  });

  it('stores a chosen language, then switches every text to it', async () => {
    const user = userEvent.setup();
    const { refresh } = show();
    await user.click(
      within(screen.getByRole('region', { name: 'Language' })).getByRole('button', { name: 'Language' }),
    );
    await user.click(screen.getByRole('option', { name: 'Deutsch' }));
    await waitFor(() => expect(refresh).toHaveBeenCalled());
    expect(calls.filter((call) => call.command === 'set_preference').map((call) => call.args)).toEqual([
      { key: 'language', value: 'de' },
    ]);
    expect(screen.queryByRole('heading', { name: 'Account' })).toBeNull();
    expect(screen.getByRole('heading', { name: 'Testing Demo' })).toBeTruthy();
  });

  it('keeps the language when storing it fails', async () => {
    const user = userEvent.setup();
    handlers.set('set_preference', () => {
      throw 'error.input';
    });
    show();
    await user.click(
      within(screen.getByRole('region', { name: 'Language' })).getByRole('button', { name: 'Language' }),
    );
    await user.click(screen.getByRole('option', { name: 'Čeština' }));
    await screen.findByRole('alert');
    expect(screen.getByRole('heading', { name: 'Account' })).toBeTruthy();
  });

  it('opens the data folder through the core', async () => {
    const user = userEvent.setup();
    handlers.set('open_data_folder', () => null);
    show();
    await user.click(screen.getByRole('button', { name: 'Open data folder' }));
    expect(commands()).toContain('open_data_folder');
  });
});

describe('usage statistics', () => {
  it('disables the boxes, feedback and the update check with three notes while the service is not configured', async () => {
    handlers.set('pilot_state', () => pilot(false));
    show();
    await pilot_loaded();
    expect(statistics_box()).toHaveProperty('disabled', true);
    expect(country_box()).toHaveProperty('disabled', true);
    expect(send_button()).toHaveProperty('disabled', true);
    expect(check_button()).toHaveProperty('disabled', true);
    expect(screen.getAllByText(UNCONFIGURED)).toHaveLength(3);
  });

  it('treats the service as not configured until the pilot state has loaded', () => {
    handlers.set('pilot_state', () => new Promise(() => {}));
    show();
    expect(statistics_box()).toHaveProperty('disabled', true);
    expect(check_button()).toHaveProperty('disabled', true);
    expect(screen.getAllByText(UNCONFIGURED)).toHaveLength(3);
  });

  it('shows "pilot.offline" in the feedback status when the pilot state cannot be loaded', async () => {
    handlers.set('pilot_state', () => {
      throw 'error.storage';
    });
    show();
    expect((await screen.findByText(OFFLINE)).getAttribute('role')).toBe('status');
    expect(send_button()).toHaveProperty('disabled', true);
  });

  it('keeps the country box disabled and unticked while statistics are off', async () => {
    handlers.set('pilot_state', () => pilot(true, false, false));
    show();
    await waitFor(() => expect(statistics_box()).toHaveProperty('disabled', false));
    expect(country_box()).toHaveProperty('disabled', true);
    expect(country_box()).toHaveProperty('checked', false);
  });

  it('turning statistics off while the country is shared leaves both unticked and pings once', async () => {
    const user = userEvent.setup();
    let state = pilot(true, true, true);
    handlers.set('pilot_state', () => state);
    handlers.set('pilot_consent', ({ enabled }) => {
      state = pilot(true, enabled as boolean, false);
      return null;
    });
    show();
    await waitFor(() => expect(country_box()).toHaveProperty('checked', true));
    await user.click(statistics_box());
    await waitFor(() => expect(statistics_box()).toHaveProperty('checked', false));
    expect(country_box()).toHaveProperty('checked', false);
    expect(country_box()).toHaveProperty('disabled', true);
    const reading = ['engine_status', 'model_offers', 'model_download_status', 'update_installation'];
    expect(commands().filter((name) => !reading.includes(name))).toEqual([
      'pilot_state',
      'pilot_consent',
      'pilot_state',
      'pilot_ping',
    ]);
    expect(calls.find((call) => call.command === 'pilot_consent')?.args).toEqual({ enabled: false });
  });

  it('shows "pilot.offline" with the reloaded state when the ping after a change fails', async () => {
    const user = userEvent.setup();
    let state = pilot(true, false, false);
    handlers.set('pilot_state', () => state);
    handlers.set('pilot_consent', () => {
      state = pilot(true, true, false);
      return null;
    });
    handlers.set('pilot_ping', () => {
      throw 'pilot.offline';
    });
    show();
    await waitFor(() => expect(statistics_box()).toHaveProperty('disabled', false));
    await user.click(statistics_box());
    await waitFor(() =>
      expect(
        within(screen.getByRole('region', { name: 'Anonymous usage statistics' })).getByRole('status').textContent,
      ).toBe(OFFLINE),
    );
    expect(statistics_box()).toHaveProperty('checked', true);
    expect(commands().slice(-2)).toEqual(['pilot_ping', 'pilot_state']);
  });

  it('ignores a change pressed while another runs', async () => {
    const user = userEvent.setup();
    let finish: (value: null) => void = () => {};
    handlers.set('pilot_state', () => pilot(true, true, false));
    handlers.set('pilot_country_consent', () => new Promise((resolve) => (finish = resolve)));
    show();
    await waitFor(() => expect(country_box()).toHaveProperty('disabled', false));
    await user.click(country_box());
    expect(statistics_box()).toHaveProperty('disabled', true);
    await user.click(statistics_box());
    await act(async () => finish(null));
    expect(commands().filter((command) => command === 'pilot_consent')).toEqual([]);
  });
});

describe('feedback', () => {
  const fill = async (user: ReturnType<typeof userEvent.setup>, message: string, email: string) => {
    await user.type(screen.getByLabelText('Your message'), message);
    if (email) await user.type(screen.getByLabelText('Email (optional)'), email);
  };

  it('sends the form, then empties message and email and keeps the category', async () => {
    const user = userEvent.setup();
    handlers.set('pilot_feedback', () => null);
    show();
    await waitFor(() => expect(send_button()).toHaveProperty('disabled', false));
    await user.selectOptions(screen.getByLabelText('Type'), 'Suggestion');
    await fill(user, 'Please add CSV export.', 'jana@firma.cz');
    await user.click(send_button());
    await screen.findByText('Thank you. Your feedback was sent.');
    expect(calls.find((call) => call.command === 'pilot_feedback')?.args).toEqual({
      message: 'Please add CSV export.',
      category: 'idea',
      email: 'jana@firma.cz',
    });
    expect((screen.getByLabelText('Your message') as HTMLTextAreaElement).value).toBe('');
    expect((screen.getByLabelText('Email (optional)') as HTMLInputElement).value).toBe('');
    expect((screen.getByLabelText('Type') as HTMLSelectElement).value).toBe('idea');
  });

  it('keeps the message when the service cannot be reached, and reads "Processing…" while sending', async () => {
    const user = userEvent.setup();
    let fail: (reason: string) => void = () => {};
    handlers.set('pilot_feedback', () => new Promise((_, reject) => (fail = reject)));
    show();
    await waitFor(() => expect(send_button()).toHaveProperty('disabled', false));
    await fill(user, 'The total of offer B looks wrong.', '');
    await user.click(send_button());
    expect(send_button().textContent).toBe('Processing…');
    expect(send_button()).toHaveProperty('disabled', true);
    await act(async () => fail('pilot.offline'));
    expect(screen.getByText(OFFLINE)).toBeTruthy();
    expect((screen.getByLabelText('Your message') as HTMLTextAreaElement).value).toBe(
      'The total of offer B looks wrong.',
    );
    expect(send_button().textContent).toBe('Send feedback');
  });

  it('sends nothing with a message under 10 characters or an address that is not one', async () => {
    const user = userEvent.setup();
    handlers.set('pilot_feedback', () => null);
    show();
    await waitFor(() => expect(send_button()).toHaveProperty('disabled', false));
    await fill(user, 'Too short', '');
    await user.click(send_button());
    await user.type(screen.getByLabelText('Your message'), ' but now long enough');
    await user.type(screen.getByLabelText('Email (optional)'), 'jana@firma');
    await user.click(send_button());
    expect(commands()).not.toContain('pilot_feedback');
  });
});

describe('updates', () => {
  it('a check that finds nothing says so and offers no install', async () => {
    const user = userEvent.setup();
    handlers.set('update_check', () => null);
    show();
    await waitFor(() => expect(check_button()).toHaveProperty('disabled', false));
    await user.click(check_button());
    await screen.findByText('You have the latest version.');
    expect(screen.queryByRole('button', { name: /Install/ })).toBeNull();
  });

  it('installs a found update after the before-close step and asks for a restart', async () => {
    const user = userEvent.setup();
    handlers.set('update_check', () => ({ version: '0.3.4', notes: '' }));
    handlers.set('update_install', () => null);
    const { beforeClose } = show();
    await waitFor(() => expect(check_button()).toHaveProperty('disabled', false));
    await user.click(check_button());
    await screen.findByText('An update is available. Save your work before installing.');
    await user.click(screen.getByRole('button', { name: /0\.3\.4$/ }));
    await screen.findByText('Update installed. Restart Tendrix.');
    expect(beforeClose).toHaveBeenCalledTimes(1);
    expect(calls.find((call) => call.command === 'update_install')?.args).toEqual({ version: '0.3.4' });
  });

  it('reports a refused installation, and installs nothing when the comparison cannot be saved', async () => {
    const user = userEvent.setup();
    handlers.set('update_check', () => ({ version: '0.3.4', notes: '' }));
    handlers.set('update_install', () => {
      throw 'update.signature';
    });
    const { beforeClose } = show();
    await waitFor(() => expect(check_button()).toHaveProperty('disabled', false));
    await user.click(check_button());
    const install = await screen.findByRole('button', { name: /0\.3\.4$/ });
    await user.click(install);
    await screen.findByText('Update check or installation failed. Please retry later.');
    expect(commands()).toContain('update_install');

    calls.length = 0;
    beforeClose.mockImplementation(async () => {
      throw 'error.storage';
    });
    await user.click(screen.getByRole('button', { name: /0\.3\.4$/ }));
    await waitFor(() => expect(beforeClose).toHaveBeenCalledTimes(2));
    expect(commands()).not.toContain('update_install');
    expect(screen.getByText('Update check or installation failed. Please retry later.')).toBeTruthy();
  });

  it('releases the update found before a new check', async () => {
    const user = userEvent.setup();
    const offered = [{ version: '0.3.4', notes: '' }, null];
    handlers.set('update_check', () => offered.shift());
    handlers.set('update_close', () => null);
    show();
    await waitFor(() => expect(check_button()).toHaveProperty('disabled', false));
    await user.click(check_button());
    await screen.findByRole('button', { name: /0\.3\.4$/ });
    await user.click(check_button());
    await screen.findByText('You have the latest version.');
    const actions = ['update_check', 'update_install', 'update_close'];
    expect(commands().filter((command) => actions.includes(command))).toEqual([
      'update_check',
      'update_close',
      'update_check',
    ]);
  });

  it('leaves a package-managed installation to its package manager: it says so and offers no install', async () => {
    const user = userEvent.setup();
    handlers.set('update_installation', () => ({ packageManaged: true }));
    handlers.set('update_check', () => ({ version: '0.3.4', notes: '' }));
    show();
    await screen.findByText('This installation is updated by the system’s package manager.');
    await waitFor(() => expect(check_button()).toHaveProperty('disabled', false));
    await user.click(check_button());
    await screen.findByText('An update is available. Install it with the system’s package manager.');
    expect(screen.queryByRole('button', { name: /0\.3\.4$/ })).toBeNull();
    expect(commands()).not.toContain('update_install');
  });

  it('reports a failed check', async () => {
    const user = userEvent.setup();
    handlers.set('update_check', () => {
      throw 'update.unreachable';
    });
    show();
    await waitFor(() => expect(check_button()).toHaveProperty('disabled', false));
    await user.click(check_button());
    await screen.findByText('Update check or installation failed. Please retry later.');
  });
});
