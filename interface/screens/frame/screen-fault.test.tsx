// @vitest-environment jsdom
// A fault planted in the drawing of a page: the panel says so, offers the way back, and the
// open comparison is saved and still open afterwards.
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { complete_quote, saved_comparison } from '../../analysis/quote_fixture';
import * as platform from './fake-platform';
import { LanguageProvider } from '../language/language';
import { Frame } from './frame';
import { ScreenFault } from './screen-fault';

vi.mock('../../platform', () => import('./fake-platform'));

const planted = vi.hoisted(() => ({ fault: false }));

// The result page's brief fails to draw while a fault is planted.
vi.mock('../workspace/brief', async (import_original) => {
  const real = await import_original<typeof import('../workspace/brief')>();
  return {
    ...real,
    Brief: (props: Parameters<typeof real.Brief>[0]) => {
      if (planted.fault) throw new TypeError("Cannot read properties of undefined (reading 'offers')");
      return real.Brief(props);
    },
  };
});

// The real pages, and on the dashboard a way to open a comparison as the history page does.
vi.mock('./pages', async (import_original) => {
  const real = await import_original<typeof import('./pages')>();
  const { useFrame } = await import('./frame-state');
  const { useWorkspace } = await import('../workspace');
  const { Dashboard } = await import('./dashboard');
  return {
    ...real,
    PageArea: ({ page, hour }: { page: string; hour: number }) => {
      const frame = useFrame();
      const workspace = useWorkspace();
      if (page !== 'Dashboard') return real.PageArea({ page: page as 'Result', hour });
      return (
        <>
          <Dashboard hour={hour} />
          <button type="button" onClick={() => (workspace.open(comparison()), frame.openPage('Result'))}>
            open the comparison
          </button>
          <button type="button" onClick={() => frame.openPage('Result')}>
            back to the result
          </button>
        </>
      );
    },
  };
});

function comparison() {
  return saved_comparison({
    title: 'Oak boards',
    quotes: [
      complete_quote({ supplier: 'Alpha s.r.o.', unit_price: 2, total_price: 1050 }),
      complete_quote({ supplier: 'Beta GmbH', unit_price: 2.2, total_price: 1150, quote_number: 'B-7' }),
    ],
  });
}

const saves = () => platform.calls.filter((call) => call.command === 'save_comparison');

beforeEach(() => {
  platform.reset_platform();
  planted.fault = false;
  platform.handlers.set('comparison_summaries', () => []);
  platform.handlers.set('pilot_ping', () => null);
  platform.handlers.set('save_comparison', () => null);
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function show_frame() {
  const desktop = platform.desktop_state({
    hasAccount: true,
    onboarded: true,
    user: { name: 'Jana', username: 'jana' },
  });
  render(
    <LanguageProvider initial="en">
      <Frame desktop={desktop} refresh={vi.fn(async () => desktop)} />
    </LanguageProvider>,
  );
}

describe('a fault while a page is drawn', () => {
  it('shows what happened and the way back, saves the edited comparison and keeps it open', async () => {
    show_frame();
    fireEvent.click(screen.getByRole('button', { name: 'open the comparison' }));
    const title = await screen.findByRole<HTMLInputElement>('textbox', { name: 'Comparison name' });

    // An edit waits for its autosave when the next drawing fails.
    planted.fault = true;
    fireEvent.change(title, { target: { value: 'Oak boards, second round' } });

    const panel = await screen.findByTestId('screen-fault');
    expect(panel.getAttribute('role')).toBe('alert');
    expect(panel.textContent).toContain('This page could not be shown');
    expect(panel.textContent).toContain('Your documents and saved comparisons are not affected.');
    await waitFor(() => expect(screen.getByTestId('screen-fault-saved').textContent).toBe('Your open work is saved.'));
    expect(saves().at(-1)?.args.data).toMatchObject({ title: 'Oak boards, second round' });
    // The frame around the page is still there.
    expect(screen.getByRole('button', { name: 'Close' })).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Back to the dashboard' }));
    expect(screen.queryByTestId('screen-fault')).toBeNull();
    expect(screen.getByText('What would you like to compare today?')).toBeTruthy();

    planted.fault = false;
    fireEvent.click(screen.getByRole('button', { name: 'back to the result' }));
    expect((await screen.findByRole<HTMLInputElement>('textbox', { name: 'Comparison name' })).value).toBe(
      'Oak boards, second round',
    );
  });

  it('says when the open work could not be saved, and holds the way back until the save has ended', async () => {
    const Failing = () => {
      throw new Error('drawing failed');
    };
    let refuse: (reason: unknown) => void = () => {};
    const save_work = () => new Promise<void>((_, reject) => (refuse = reject));
    render(
      <LanguageProvider initial="de">
        <ScreenFault t={(key) => key} recoverKey="fault.home" onRecover={() => {}} saveWork={save_work}>
          <Failing />
        </ScreenFault>
      </LanguageProvider>,
    );
    expect(screen.getByTestId('screen-fault-saved').textContent).toBe('fault.saving');
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'fault.home' }).disabled).toBe(true);
    await act(async () => refuse('error.storage'));
    expect(screen.getByTestId('screen-fault-saved').textContent).toBe('history.saveError');
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'fault.home' }).disabled).toBe(false);
    expect(screen.getByText('Error: drawing failed')).toBeTruthy();
  });
});
