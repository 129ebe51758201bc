// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import * as platform from '../frame/fake-platform';
import { LanguageProvider } from '../language/language';
import { TitleBar } from './title-bar';

vi.mock('../../platform', () => import('../frame/fake-platform'));

const { window_controls, window_state } = platform;

function show_title_bar(before_close?: () => Promise<void>, language: 'en' | 'de' = 'en') {
  const user = userEvent.setup();
  const view = render(
    <LanguageProvider initial={language}>
      <TitleBar beforeClose={before_close} />
    </LanguageProvider>,
  );
  return { user, view };
}

beforeEach(() => platform.reset_platform());
afterEach(cleanup);

describe('the title bar', () => {
  it('names its buttons from the catalogue and shows the product with its caption', async () => {
    show_title_bar(undefined, 'de');
    await act(async () => {});
    expect(screen.getAllByRole('button').map((button) => button.getAttribute('aria-label'))).toEqual([
      'Minimieren',
      'Maximieren',
      'Schließen',
    ]);
    expect(screen.getByText('Tendrix')).toBeTruthy();
    expect(screen.getByText('Lokaler Arbeitsbereich')).toBeTruthy();
  });

  it('names the middle button "Restore window" while maximised, re-reading the state after every resize', async () => {
    const { user } = show_title_bar();
    expect(await screen.findByRole('button', { name: 'Maximize' })).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Maximize' }));
    expect(await screen.findByRole('button', { name: 'Restore window' })).toBeTruthy();
    // maximised by the window manager (say a double click on the frame)
    window_state.maximised = false;
    await act(async () => platform.resize());
    expect(screen.getByRole('button', { name: 'Maximize' })).toBeTruthy();
  });

  it('ends its resize subscription with it', async () => {
    const { view } = show_title_bar();
    await act(async () => {});
    const stop = window_controls.onResized.mock.results[0].value as () => boolean;
    view.unmount();
    expect(stop()).toBe(false);
  });

  it('runs the before-close step first and closes only when it succeeds', async () => {
    const order: string[] = [];
    window_controls.close.mockImplementation(async () => {
      order.push('close');
    });
    const { user } = show_title_bar(async () => {
      order.push('flush');
    });
    await user.click(screen.getByRole('button', { name: 'Close' }));
    expect(order).toEqual(['flush', 'close']);
  });

  it('stays open with "Not saved. Try Save comparison again." when the before-close step fails', async () => {
    const { user } = show_title_bar(() => Promise.reject('error.storage'));
    await user.click(screen.getByRole('button', { name: 'Close' }));
    expect((await screen.findByRole('alert')).textContent).toBe('Not saved. Try Save comparison again.');
    expect(window_controls.close).not.toHaveBeenCalled();
  });

  it('shows "Window action unavailable." when a window action fails', async () => {
    window_controls.minimise.mockImplementation(() => Promise.reject(new Error('no window manager')));
    const { user } = show_title_bar();
    await user.click(screen.getByRole('button', { name: 'Minimize' }));
    expect((await screen.findByRole('alert')).textContent).toBe('Window action unavailable.');
  });

  it('starts a window drag from the drag area with the main button only', async () => {
    show_title_bar();
    const drag = screen.getByText('Tendrix').parentElement!;
    fireEvent.mouseDown(drag, { button: 2 });
    fireEvent.mouseDown(drag, { button: 0 });
    expect(window_controls.startDrag).toHaveBeenCalledTimes(1);
  });

  it('does nothing outside the desktop window', async () => {
    platform.in_desktop_shell.mockImplementation(() => false);
    const { user } = show_title_bar(async () => {});
    for (const name of ['Minimize', 'Maximize', 'Close']) await user.click(screen.getByRole('button', { name }));
    expect(Object.values(window_controls).every((spy) => spy.mock.calls.length === 0)).toBe(true);
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
