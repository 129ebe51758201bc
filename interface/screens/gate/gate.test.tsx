// @vitest-environment jsdom
import { act, cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { text_of } from '../../catalogue';
import * as platform from '../frame/fake-platform';
import { LanguageProvider } from '../language/language';
import { Gate } from './gate';

vi.mock('../../platform', () => import('../frame/fake-platform'));

const { handlers, commands, desktop_state, calls } = platform;

/** A small in-memory core with one possible account, as the gate sees it. */
function fake_core(start: Partial<ReturnType<typeof desktop_state>> = {}) {
  const state = desktop_state(start);
  const account = { name: '', username: '', password: '' };
  handlers.set('desktop_state', () => structuredClone(state));
  handlers.set('set_preference', ({ key, value }) => {
    if (key === 'language') state.language = value as never;
    return null;
  });
  handlers.set('create_account', ({ name, username, password }) => {
    if (state.hasAccount) throw 'error.accountExists';
    Object.assign(account, { name, username, password });
    state.hasAccount = true;
    state.user = { name: name as string, username: username as string };
    return null;
  });
  handlers.set('login', ({ username, password }) => {
    if (username !== account.username || password !== account.password) throw 'error.login';
    state.user = { name: account.name, username: account.username };
    return null;
  });
  handlers.set('finish_onboarding', () => {
    if (!state.user) throw 'error.loginRequired';
    state.onboarded = true;
    return null;
  });
  handlers.set('comparison_summaries', () => []);
  handlers.set('pilot_ping', () => null);
  return { state, account };
}

function show_gate() {
  const user = userEvent.setup();
  render(
    <LanguageProvider initial="en">
      <Gate />
    </LanguageProvider>,
  );
  return user;
}

const submit_button = () => screen.getByRole('button', { name: /→$/ });

beforeEach(() => {
  platform.reset_platform();
  localStorage.clear();
});
afterEach(cleanup);

describe('loading', () => {
  it('outside the desktop window shows error.desktop with a retry and sends nothing', async () => {
    platform.in_desktop_shell.mockImplementation(() => false);
    const user = show_gate();
    expect(
      await screen.findByRole('heading', { name: 'Open the installed Tendrix desktop application.' }),
    ).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Try again' }));
    expect(
      await screen.findByRole('heading', { name: 'Open the installed Tendrix desktop application.' }),
    ).toBeTruthy();
    expect(calls).toHaveLength(0);
  });

  it('shows the failure of desktop_state and loads again on retry', async () => {
    fake_core();
    const working = handlers.get('desktop_state')!;
    handlers.set('desktop_state', () => {
      throw 'error.storage';
    });
    const user = show_gate();
    expect(
      await screen.findByRole('heading', { name: 'Could not access local storage. Check disk space and permissions.' }),
    ).toBeTruthy();
    handlers.set('desktop_state', working);
    await user.click(screen.getByRole('button', { name: 'Try again' }));
    expect(await screen.findByRole('heading', { name: 'Select your language' })).toBeTruthy();
  });

  it('takes the language of the core once the desktop state arrives', async () => {
    fake_core({ language: 'de' });
    show_gate();
    expect(await screen.findByRole('heading', { name: text_of('de', 'onboard.language') })).toBeTruthy();
    expect(document.documentElement.lang).toBe('de');
    expect(localStorage.getItem('tendrix.language')).toBe('de');
  });
});

describe('first start', () => {
  it('goes 01 → 02 → 03 → 04 → frame, marking earlier steps done', async () => {
    const { state } = fake_core();
    const user = show_gate();

    expect(await screen.findByRole('heading', { name: 'Select your language' })).toBeTruthy();
    expect(screen.getByText(/TENDRIX \/ 01/)).toBeTruthy();
    const steps = () => within(screen.getByRole('list')).getAllByRole('listitem');
    expect(steps().map((step) => step.textContent)).toEqual([
      '1Select your language',
      '2Create your local account',
      '3Your data. On this device.',
      '4Your workspace is ready',
    ]);
    expect(steps()[0].getAttribute('aria-current')).toBe('step');
    await user.click(submit_button());

    expect(await screen.findByRole('heading', { name: 'Create your local account' })).toBeTruthy();
    expect(steps()[0].textContent).toBe('✓Select your language');
    expect(calls.find((call) => call.command === 'set_preference')?.args).toEqual({ key: 'language', value: 'en' });
    await user.type(screen.getByLabelText('Your name'), 'Jana Nováková');
    await user.type(screen.getByLabelText('Username or email'), 'jana');
    await user.type(screen.getByLabelText('Password'), 'correct horse battery');
    await user.type(screen.getByLabelText('Confirm password'), 'correct horse battery');
    await user.click(submit_button());

    expect(await screen.findByRole('heading', { name: 'Your data. On this device.' })).toBeTruthy();
    expect(screen.getByText(state.database)).toBeTruthy();
    expect(
      steps()
        .slice(0, 2)
        .map((step) => step.textContent?.[0]),
    ).toEqual(['✓', '✓']);
    await user.click(submit_button());

    expect(await screen.findByRole('heading', { name: 'Your workspace is ready' })).toBeTruthy();
    expect(submit_button().textContent).toBe('Open workspace →');
    await user.click(submit_button());

    expect(await screen.findByRole('heading', { level: 1, name: 'Tendrix' })).toBeTruthy();
    expect(screen.getByText('Jana Nováková')).toBeTruthy();
    expect(commands()).toContain('finish_onboarding');
  });

  it('refuses different passwords itself, keeping the name and emptying both password fields', async () => {
    fake_core({});
    const user = show_gate();
    await user.click(await screen.findByRole('button', { name: 'Continue →' }));
    await screen.findByRole('heading', { name: 'Create your local account' });
    await user.type(screen.getByLabelText('Your name'), 'Jana');
    await user.type(screen.getByLabelText('Username or email'), 'jana');
    await user.type(screen.getByLabelText('Password'), 'correct horse battery');
    await user.type(screen.getByLabelText('Confirm password'), 'correct horse batterx');
    await user.click(submit_button());

    expect((await screen.findByRole('alert')).textContent).toBe('Passwords do not match.');
    expect(commands()).not.toContain('create_account');
    expect((screen.getByLabelText('Your name') as HTMLInputElement).value).toBe('Jana');
    expect((screen.getByLabelText('Username or email') as HTMLInputElement).value).toBe('jana');
    expect((screen.getByLabelText('Password') as HTMLInputElement).value).toBe('');
    expect((screen.getByLabelText('Confirm password') as HTMLInputElement).value).toBe('');
  });

  it('cannot submit a password of 11 characters when creating the account', async () => {
    fake_core();
    const user = show_gate();
    await user.click(await screen.findByRole('button', { name: 'Continue →' }));
    await screen.findByRole('heading', { name: 'Create your local account' });
    await user.type(screen.getByLabelText('Your name'), 'Jana');
    await user.type(screen.getByLabelText('Username or email'), 'jana');
    await user.type(screen.getByLabelText('Password'), 'elevenchars');
    await user.type(screen.getByLabelText('Confirm password'), 'elevenchars');
    await user.click(submit_button());
    expect(commands()).not.toContain('create_account');
    expect(screen.getByRole('heading', { name: 'Create your local account' })).toBeTruthy();
  });

  it('shows "Processing…" and a disabled button while a step runs, and the core error afterwards', async () => {
    fake_core();
    let answer!: (value: unknown) => void;
    handlers.set('set_preference', () =>
      new Promise((resolve) => (answer = resolve)).then(() => Promise.reject('error.storage')),
    );
    const user = show_gate();
    await user.click(await screen.findByRole('button', { name: 'Continue →' }));
    const busy = screen.getByRole('button', { name: 'Processing… →' }) as HTMLButtonElement;
    expect(busy.disabled).toBe(true);
    await act(async () => answer(null));
    expect((await screen.findByRole('alert')).textContent).toBe(
      'Could not access local storage. Check disk space and permissions.',
    );
    expect(screen.getByRole('heading', { name: 'Select your language' })).toBeTruthy();
    expect((submit_button() as HTMLButtonElement).disabled).toBe(false);
  });

  it('switches language from the corner at once and stores it; a storing failure shows error.storage and keeps the choice', async () => {
    fake_core({ hasAccount: true, user: { name: 'Jana', username: 'jana' } });
    const user = show_gate();
    await screen.findByRole('heading', { name: 'Your data. On this device.' });
    handlers.set('set_preference', () => {
      throw 'error.input';
    });
    await user.click(screen.getByRole('button', { name: 'Language' }));
    await user.click(screen.getByRole('option', { name: /Deutsch/ }));
    expect(screen.getByRole('heading', { name: text_of('de', 'onboard.privacy') })).toBeTruthy();
    expect(calls.at(-1)).toEqual({ command: 'set_preference', args: { key: 'language', value: 'de' } });
    expect((await screen.findByRole('alert')).textContent).toBe(text_of('de', 'error.storage'));
    expect(document.documentElement.lang).toBe('de');
  });
});

describe('sign-in', () => {
  it('accepts a short password, shows the recovery note, and keeps the username after a failure', async () => {
    const { account } = fake_core({ hasAccount: true, onboarded: true });
    Object.assign(account, { name: 'Jana', username: 'jana', password: 'short' });
    const user = show_gate();
    expect(await screen.findByRole('heading', { name: 'Welcome — Tendrix' })).toBeTruthy();
    expect(screen.getByText(/There is no email recovery/)).toBeTruthy();
    expect(screen.getByText(/TENDRIX \/ Sign in/)).toBeTruthy();
    expect(within(screen.getByRole('list')).queryByText('✓')).toBeNull();

    await user.type(screen.getByLabelText('Username or email'), 'jana');
    await user.type(screen.getByLabelText('Password'), 'wrong');
    await user.click(submit_button());
    expect((await screen.findByRole('alert')).textContent).toBe('Incorrect username or password.');
    expect((screen.getByLabelText('Username or email') as HTMLInputElement).value).toBe('jana');
    expect((screen.getByLabelText('Password') as HTMLInputElement).value).toBe('');

    await user.type(screen.getByLabelText('Password'), 'short');
    await user.click(submit_button());
    await waitFor(() => expect(screen.queryByRole('heading', { name: 'Welcome — Tendrix' })).toBeNull());
    expect(screen.getByText('Jana')).toBeTruthy();
  });
});
