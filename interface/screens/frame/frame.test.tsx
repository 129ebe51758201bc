// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import * as platform from './fake-platform';
import { LanguageProvider } from '../language/language';
import { greeting_key } from './greeting';
import { Frame } from './frame';
import { shortcut_action } from './shortcuts';

vi.mock('../../platform', () => import('./fake-platform'));

const { pendingSave } = vi.hoisted(() => ({ pendingSave: vi.fn(async () => {}) }));

// The real pages belong to other screens; this one shows what the frame hands a page.
vi.mock('./pages', async () => {
  const { useFrame } = await import('./frame-state');
  const { Dashboard } = await import('./dashboard');
  return {
    FrameSession: ({ children }: { children: unknown }) => children,
    PageArea: ({ page, hour }: { page: string; hour: number }) => {
      const frame = useFrame();
      if (page === 'Dashboard') return <Dashboard hour={hour} />;
      return (
        <div>
          <p>page {page}</p>
          <button type="button" onClick={() => frame.setBusy(!frame.busy)}>
            toggle processing
          </button>
          <button type="button" onClick={() => frame.registerBeforeClose(pendingSave)}>
            keep a pending save
          </button>
          <button type="button" onClick={() => frame.openPage('Result')}>
            show result
          </button>
          <button type="button" onClick={() => frame.setErrors([{ file: 'a.pdf', key: 'intake.noReadableText' }])}>
            fail import
          </button>
          <button type="button" onClick={() => frame.setLanguage('de')}>
            switch to German
          </button>
          <button type="button" onClick={() => void frame.reloadComparisons()}>
            reload the list
          </button>
          <p>listed {frame.comparisons.map((comparison) => comparison.id).join(' ')}</p>
        </div>
      );
    },
  };
});

const { handlers, commands, desktop_state } = platform;

function show_frame() {
  const desktop = desktop_state({
    hasAccount: true,
    onboarded: true,
    user: { name: 'Jana Nováková', username: 'jana' },
  });
  const refresh = vi.fn(async () => desktop);
  render(
    <LanguageProvider initial="en">
      <Frame desktop={desktop} refresh={refresh} />
    </LanguageProvider>,
  );
}

const title = () => screen.getByRole('heading', { level: 1 }).textContent;
const at = (hours: number, minutes = 0, seconds = 0) => new Date(2026, 11, 14, hours, minutes, seconds);

beforeEach(() => {
  platform.reset_platform();
  handlers.set('comparison_summaries', () => []);
  handlers.set('pilot_ping', () => null);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('the greeting', () => {
  it.each([
    [at(11), 'Good morning,'],
    [at(12), 'Good afternoon,'],
    [at(17), 'Good afternoon,'],
    [at(18), 'Good evening,'],
    [at(0, 30), 'Good morning,'],
    [at(23, 59), 'Good evening,'],
  ])('at %s says %s', (time, greeting) => {
    vi.useFakeTimers({ toFake: ['Date', 'setInterval', 'clearInterval'] });
    vi.setSystemTime(time);
    show_frame();
    expect(screen.getByText(greeting)).toBeTruthy();
    expect(screen.getByText('Jana Nováková')).toBeTruthy();
  });

  it('changes within a minute when the clock passes noon', () => {
    vi.useFakeTimers({ toFake: ['Date', 'setInterval', 'clearInterval'] });
    vi.setSystemTime(at(11, 59, 1));
    show_frame();
    expect(screen.getByText('Good morning,')).toBeTruthy();
    act(() => vi.advanceTimersByTime(60_000));
    expect(screen.getByText('Good afternoon,')).toBeTruthy();
  });

  it('uses the hour boundaries 12 and 18', () => {
    expect([0, 11, 12, 17, 18, 23].map(greeting_key)).toEqual([
      'home.morning',
      'home.morning',
      'home.afternoon',
      'home.afternoon',
      'home.evening',
      'home.evening',
    ]);
  });
});

describe('keyboard', () => {
  it.each([
    [{ key: 'k', ctrlKey: true }, false, 'open-search'],
    [{ key: 'K', ctrlKey: true }, false, 'open-search'],
    [{ key: 'k', metaKey: true }, false, 'open-search'],
    [{ key: 'k', ctrlKey: true }, true, null],
    [{ key: 'k' }, false, null],
    [{ key: 'k', ctrlKey: true, altKey: true }, false, null],
    [{ key: 'Escape' }, true, 'dismiss'],
  ])('%j while processing %s → %s', (key, busy, action) => {
    expect(shortcut_action({ ctrlKey: false, metaKey: false, altKey: false, ...key }, busy)).toBe(action);
  });

  it('Ctrl+Shift+K opens the history search with the focus in the field; Escape closes it and the rail but keeps the query', async () => {
    const user = userEvent.setup();
    show_frame();
    await user.click(screen.getByRole('button', { name: 'Navigation' }));
    await user.keyboard('{Control>}{Shift>}K{/Shift}{/Control}');
    expect(title()).toBe('History');
    const field = await screen.findByRole('searchbox', { name: 'Search history' });
    await vi.waitFor(() => expect(document.activeElement).toBe(field));
    await user.keyboard('north');
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('searchbox')).toBeNull();
    expect(screen.getByRole('button', { name: 'Navigation' }).getAttribute('aria-expanded')).toBe('false');
    await user.click(screen.getByRole('button', { name: 'Search history' }));
    expect((screen.getByRole('searchbox') as HTMLInputElement).value).toBe('north');
  });

  it('the search button, like Ctrl+K, focuses the field when it is already open', async () => {
    const user = userEvent.setup();
    show_frame();
    await user.click(screen.getByRole('button', { name: 'Search history' }));
    const field = await screen.findByRole('searchbox', { name: 'Search history' });
    await vi.waitFor(() => expect(document.activeElement).toBe(field));
    act(() => field.blur());
    await user.click(screen.getByRole('button', { name: 'Search history' }));
    await vi.waitFor(() => expect(document.activeElement).toBe(field));
  });

  it('ignores Ctrl+K while quotes are being processed, and disables navigation and search', async () => {
    const user = userEvent.setup();
    show_frame();
    await user.click(screen.getByRole('button', { name: 'Settings' }));
    await user.click(screen.getByRole('button', { name: 'toggle processing' }));
    const ctrl_k = new KeyboardEvent('keydown', { key: 'k', ctrlKey: true, bubbles: true, cancelable: true });
    act(() => {
      window.dispatchEvent(ctrl_k);
    });
    expect(ctrl_k.defaultPrevented).toBe(false);
    expect(title()).toBe('Settings');
    expect((screen.getByRole('button', { name: 'Search history' }) as HTMLButtonElement).disabled).toBe(true);
    expect((screen.getByRole('button', { name: /New comparison/ }) as HTMLButtonElement).disabled).toBe(true);
    for (const item of screen
      .getAllByRole('button', { hidden: true })
      .filter((button) => button.classList.contains('rail-item'))) {
      expect((item as HTMLButtonElement).disabled).toBe(true);
    }
  });
});

describe('a close asked for outside the page', () => {
  it('saves pending work first, and keeps the window open when that save fails', async () => {
    const user = userEvent.setup();
    show_frame();
    await user.click(screen.getByRole('button', { name: 'Navigation' }));
    await user.click(screen.getByRole('button', { name: 'Comparisons' }));
    await user.click(screen.getByRole('button', { name: 'keep a pending save' }));

    await act(async () => platform.request_close());
    expect(pendingSave).toHaveBeenCalledTimes(1);
    expect(platform.window_controls.close).toHaveBeenCalledTimes(1);
    expect(pendingSave.mock.invocationCallOrder[0]).toBeLessThan(
      platform.window_controls.close.mock.invocationCallOrder[0],
    );

    pendingSave.mockRejectedValueOnce(new Error('error.storage'));
    await act(async () => platform.request_close());
    expect(platform.window_controls.close).toHaveBeenCalledTimes(1);
    expect(screen.getByText('Not saved. Try Save comparison again.')).toBeTruthy();
  });
});

describe('navigation', () => {
  it('starts collapsed and hidden from assistive technology, and opens with the menu button', async () => {
    const user = userEvent.setup();
    show_frame();
    expect(screen.queryByRole('navigation')).toBeNull();
    const rail = screen.getByRole('navigation', { hidden: true });
    expect(rail.getAttribute('aria-hidden')).toBe('true');
    expect(rail.hasAttribute('inert')).toBe(true);
    await user.click(screen.getByRole('button', { name: 'Navigation' }));
    expect(screen.getByRole('navigation')).toBe(rail);
    expect(rail.hasAttribute('inert')).toBe(false);
    expect(screen.getByRole('button', { name: 'Navigation' }).getAttribute('aria-expanded')).toBe('true');
    const items = screen.getAllByRole('button').filter((button) => rail.contains(button));
    expect(items.map((item) => item.getAttribute('aria-label'))).toEqual([
      'Dashboard',
      'Comparisons',
      'History',
      'Settings',
    ]);
    expect(items.map((item) => item.querySelector('svg') !== null)).toEqual([true, true, true, true]);
    expect(items[0].getAttribute('aria-current')).toBe('page');
  });

  it('marks Comparisons current on a result and opens the list of saved comparisons from it', async () => {
    const user = userEvent.setup();
    show_frame();
    await user.click(screen.getByRole('button', { name: 'Navigation' }));
    await user.click(screen.getByRole('button', { name: 'Comparisons' }));
    expect(title()).toBe('History');
    await user.click(screen.getByRole('button', { name: 'show result' }));
    expect(title()).toBe('Comparison result');
    expect(screen.getByRole('button', { name: 'Comparisons' }).getAttribute('aria-current')).toBe('page');
    expect(screen.getByRole('button', { name: '＋ New comparison' })).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Comparisons' }));
    expect(title()).toBe('History');
  });

  it('shows errors in the panel above the page until a navigation item is pressed', async () => {
    const user = userEvent.setup();
    show_frame();
    await user.click(screen.getByRole('button', { name: 'History' }));
    await user.click(screen.getByRole('button', { name: 'fail import' }));
    expect(screen.getByRole('alert').textContent).toBe(
      'a.pdf: No readable text found. Use a PDF with selectable text.',
    );
    await user.click(screen.getByRole('button', { name: 'Navigation' }));
    await user.click(screen.getByRole('button', { name: 'History' }));
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('shows the error panel in the language chosen after the errors came', async () => {
    const user = userEvent.setup();
    show_frame();
    await user.click(screen.getByRole('button', { name: 'History' }));
    await user.click(screen.getByRole('button', { name: 'fail import' }));
    await user.click(screen.getByRole('button', { name: 'switch to German' }));
    expect(screen.getByRole('alert').textContent).toBe(
      'a.pdf: Kein lesbarer Text gefunden. Verwenden Sie ein PDF mit markierbarem Text.',
    );
  });

  it('shows a failing list of saved comparisons in the error panel', async () => {
    handlers.set('comparison_summaries', () => {
      throw 'error.storage';
    });
    show_frame();
    expect((await screen.findByRole('alert')).textContent).toBe(
      'Could not access local storage. Check disk space and permissions.',
    );
  });

  it('keeps the newest list when an earlier read of it comes back last', async () => {
    const answers: ((list: unknown) => void)[] = [];
    handlers.set('comparison_summaries', () => new Promise((resolve) => answers.push(resolve)));
    const user = userEvent.setup();
    show_frame();
    await user.click(screen.getByRole('button', { name: 'History' }));
    await user.click(screen.getByRole('button', { name: 'reload the list' }));
    expect(answers).toHaveLength(2);
    await act(async () => answers[1]([{ id: 'saved-after' }]));
    await act(async () => answers[0]([{ id: 'saved-before' }]));
    expect(screen.getByText(/^listed/).textContent).toBe('listed saved-after');
  });

  it('has the dashboard buttons and the footer with the version', async () => {
    const user = userEvent.setup();
    show_frame();
    expect(title()).toBe('Tendrix');
    expect(screen.getByRole('contentinfo').textContent).toBe('Local workspaceTendrix · 0.3.3');
    expect(screen.getByRole('button', { name: 'Search history' }).getAttribute('title')).toBe(
      'Search history · Ctrl+K',
    );
    await user.click(screen.getByRole('button', { name: 'New comparison ↗' }));
    expect(title()).toBe('New comparison');
  });
});

describe('the usage ping', () => {
  it('is sent on first show, hourly while visible, and whenever the page becomes visible; failures are swallowed', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    let visibility: DocumentVisibilityState = 'visible';
    vi.spyOn(document, 'visibilityState', 'get').mockImplementation(() => visibility);
    handlers.set('pilot_ping', () => {
      throw 'pilot.offline';
    });
    show_frame();
    const pings = () => commands().filter((command) => command === 'pilot_ping').length;
    const settle = () => act(async () => {});
    await settle();
    expect(pings()).toBe(1);
    act(() => vi.advanceTimersByTime(3_600_000));
    await settle();
    expect(pings()).toBe(2);

    visibility = 'hidden';
    fireEvent(document, new Event('visibilitychange'));
    await settle();
    act(() => vi.advanceTimersByTime(3_600_000));
    await settle();
    expect(pings()).toBe(2);

    visibility = 'visible';
    fireEvent(document, new Event('visibilitychange'));
    await settle();
    expect(pings()).toBe(3);
    expect(screen.queryByRole('alert')).toBeNull();

    cleanup();
    act(() => vi.advanceTimersByTime(3_600_000));
    await settle();
    expect(pings()).toBe(3);
  });
});
