// @vitest-environment jsdom
// The sharing buttons as the page uses them: what they send to the core, what the
// purchaser reads afterwards, and the format menu from the keyboard.

import { cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { complete_quote, make_options } from '../../../analysis/quote_fixture';
import { evaluate, type ComparisonDocument } from '../../../analysis';
import { translator } from '../../../catalogue';
import type { WorkspaceSession } from '../session';
import { brief_of, local_today } from '../wiring';
import { SharingActions } from './sharing-actions';

const invoke = vi.hoisted(() => vi.fn<(command: string, args?: Record<string, unknown>) => Promise<unknown>>());
vi.mock('../../../platform', () => ({ invoke }));

const comparison: ComparisonDocument = {
  id: '0f8b1a52-6c1e-4a57-9d0b-5b7c1d2e3f40',
  title: 'Oak boards',
  quotes: [
    complete_quote({ supplier: 'Alpha s.r.o.', unit_price: 2, total_price: 1050 }),
    complete_quote({ supplier: 'Beta GmbH', unit_price: 2.2, total_price: 1150, quote_number: 'B-7' }),
  ],
  options: make_options({ unit: 'pcs' }),
};

function render_actions(before_close = vi.fn(async () => {})) {
  const evaluation = evaluate(comparison.quotes, comparison.options, local_today());
  if (!evaluation.ok) throw new Error(evaluation.error);
  const session = { beforeClose: before_close } as unknown as WorkspaceSession;
  render(
    <SharingActions
      document={comparison}
      analysis={evaluation.analysis}
      brief={brief_of(comparison, evaluation, 'en')}
      language="en"
      t={translator('en')}
      session={session}
    />,
  );
  return { beforeClose: before_close };
}

const status = () => screen.getByTestId('sharing-status').textContent;
const decoded = (content: unknown) =>
  new TextDecoder('utf-8', { ignoreBOM: true }).decode(Uint8Array.from(atob(String(content)), (c) => c.charCodeAt(0)));

beforeEach(() => invoke.mockReset());
afterEach(cleanup);

describe('sharing actions', () => {
  it('exports the CSV through the menu and names the file written', async () => {
    invoke.mockResolvedValue('/home/jana/Documents/Oak boards.csv');
    render_actions();
    const user = userEvent.setup();
    await user.click(screen.getByRole('button', { name: 'Export table…' }));
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual([
      'CSV (comma-separated values)',
      'Excel workbook (.xlsx)',
    ]);
    await user.click(screen.getByRole('menuitem', { name: 'CSV (comma-separated values)' }));

    await waitFor(() => expect(status()).toBe('File saved: /home/jana/Documents/Oak boards.csv'));
    expect(screen.queryByRole('menu')).toBeNull();
    const [name, args] = invoke.mock.calls[0];
    expect(name).toBe('save_export');
    expect(args).toMatchObject({ format: 'csv', name: `Oak boards ${local_today()}.csv` });
    const table = decoded(args?.content);
    expect(table.startsWith('\uFEFFQuote details,Alpha s.r.o.,Beta GmbH\r\n')).toBe(true);
  });

  it('leaves nothing to read after a cancelled dialog and can go again', async () => {
    invoke.mockResolvedValue(null);
    render_actions();
    const user = userEvent.setup();
    await user.click(screen.getByRole('button', { name: 'Export table…' }));
    await user.click(screen.getByRole('menuitem', { name: 'CSV (comma-separated values)' }));
    await waitFor(() => expect(invoke.mock.calls.length).toBe(1));
    await waitFor(() => expect(status()).toBe(''));
    expect(screen.getByRole('button', { name: 'Save as PDF…' })).toHaveProperty('disabled', false);
  });

  it('moves through the menu with the arrow keys and gives the focus back on Escape', async () => {
    render_actions();
    const user = userEvent.setup();
    const button = screen.getByRole('button', { name: 'Export table…' });
    button.focus();
    await user.keyboard('{Enter}');
    expect(button.getAttribute('aria-expanded')).toBe('true');
    const items = screen.getAllByRole('menuitem');
    expect(document.activeElement).toBe(items[0]);
    await user.keyboard('{ArrowDown}');
    expect(document.activeElement).toBe(items[1]);
    await user.keyboard('{ArrowDown}');
    expect(document.activeElement).toBe(items[0]);
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('menu')).toBeNull();
    expect(document.activeElement).toBe(button);
    expect(invoke).not.toHaveBeenCalled();
  });

  it('saves pending edits, lays out the print with the saved revision, and only then asks for the PDF', async () => {
    let sheet_when_asked: string | null = null;
    invoke.mockImplementation(async (command) => {
      if (command === 'comparison_revisions')
        return [
          { number: 3, timestamp: 1_800_000_000 },
          { number: 4, timestamp: 1_800_000_600 },
        ];
      sheet_when_asked = document.querySelector('[data-testid=print-sheet][data-ready=true]')?.textContent ?? null;
      return '/tmp/Oak boards.pdf';
    });
    const { beforeClose } = render_actions();
    await userEvent.setup().click(screen.getByRole('button', { name: 'Save as PDF…' }));
    await waitFor(() => expect(status()).toBe('File saved: /tmp/Oak boards.pdf'));

    expect(beforeClose).toHaveBeenCalledTimes(1);
    expect(invoke.mock.calls.map(([name]) => name)).toEqual(['comparison_revisions', 'save_export']);
    expect(invoke.mock.calls[1][1]).toEqual({ format: 'pdf', name: `Oak boards ${local_today()}.pdf` });
    expect(sheet_when_asked).toContain('Oak boards · Revision 4 ·');
    expect(sheet_when_asked).toContain('Alpha s.r.o.');
    expect(sheet_when_asked).toContain('Page 1 / 1');
    // The layout goes once the file is written.
    expect(document.querySelector('[data-testid=print-sheet]')).toBeNull();
  });

  it('marks the print as not saved when the pending edit could not be saved', async () => {
    let sheet_when_asked: string | null = null;
    invoke.mockImplementation(async () => {
      sheet_when_asked = document.querySelector('[data-testid=print-sheet]')?.textContent ?? null;
      return null;
    });
    render_actions(vi.fn(async () => Promise.reject(new Error('error.storage'))));
    await userEvent.setup().click(screen.getByRole('button', { name: 'Print…' }));
    await waitFor(() => expect(invoke).toHaveBeenCalledWith('print_page'));
    expect(sheet_when_asked).toContain('Oak boards · Not saved');
    expect(sheet_when_asked).not.toContain('Revision');
  });
});
