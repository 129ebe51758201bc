// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, onTestFinished, vi } from 'vitest';
import { complete_quote, make_options, make_quote } from '../../analysis/quote_fixture';
import type { Analysis, ComparisonDocument, OfferEvaluation, PriceObservation } from '../../analysis';
import { format_amount, format_date, format_time, moment_of_seconds, text_of } from '../../catalogue';
import { LanguageProvider } from '../language/language';
import { FrameContext, type FrameContextValue } from '../frame/frame-state';
import { useWorkspace, WorkspaceProvider } from '../workspace';
import { AUTOSAVE_DELAY_MS } from '../workspace/autosave';
import type { WorkspaceSession } from '../workspace/session';
import { HistoryPage } from './history-page';
import { stub_layout, type StubbedLayout } from './layout-stub';
import type { Revision } from './revision-panel';

const invoke = vi.hoisted(() => vi.fn<(command: string, args?: Record<string, unknown>) => Promise<unknown>>());
vi.mock('../../platform', () => ({ invoke }));

const UPDATED = 1_781_000_000;

function evaluation(comparison_cost: number | null): OfferEvaluation {
  return { comparisonCost: comparison_cost, landed: comparison_cost } as OfferEvaluation;
}

function analysis(members: Partial<Analysis>): Analysis {
  return {
    offers: [],
    eligible: [],
    recommended: null,
    best: [],
    fastest: [],
    lowestMoq: [],
    status: 'comparable',
    ...members,
  };
}

const brackets: ComparisonDocument = {
  id: 'c-brackets',
  title: 'Brackets 2025',
  quotes: [
    complete_quote({ supplier: 'North Metal s.r.o.', unit_price: 12.4, item: 'Steel brackets' }),
    complete_quote({ supplier: 'Sud Kov a.s.', unit_price: 13.1, item: 'Steel brackets' }),
  ],
  options: make_options({ currency: 'EUR' }),
  analysis: analysis({ offers: [evaluation(6250), evaluation(6600)], recommended: 0, best: [0] }),
  updatedAt: UPDATED,
};

const iron: ComparisonDocument = {
  id: 'c-iron',
  title: 'Železo',
  quotes: [
    complete_quote({ supplier: 'Alpha s.r.o.', item: 'Rebar' }),
    complete_quote({ supplier: 'Beta GmbH', item: 'Rebar' }),
    make_quote({ supplier: null, filename: 'gamma-offer.pdf' }),
  ],
  options: make_options({ currency: 'CZK' }),
  analysis: analysis({ offers: [evaluation(1500), evaluation(1500), evaluation(1700)], best: [0, 1] }),
  updatedAt: UPDATED - 86_400,
};

const unevaluated: ComparisonDocument = {
  id: 'c-plain',
  title: 'Oak boards',
  quotes: [
    complete_quote({ supplier: 'Omega Wood AG' }),
    complete_quote({ supplier: 'Omega Wood AG', filename: 'second.pdf' }),
  ],
  options: make_options(),
};

const LIST = [brackets, iron, unevaluated];

function observation(price: number, timestamp: number, members: Partial<PriceObservation> = {}): PriceObservation {
  return {
    supplier: 'North Metal s.r.o.',
    product: 'Steel brackets',
    price,
    currency: 'EUR',
    unit: 'pcs',
    quantity: 500,
    timestamp,
    quote: null,
    ...members,
  };
}

const HISTORY: PriceObservation[] = [
  observation(2, UPDATED - 300),
  observation(2.1, UPDATED - 200),
  observation(7, UPDATED - 150, { supplier: 'Sud Kov a.s.', unit: 'm2' }),
  observation(2.2, UPDATED - 100),
];

function revision(number: number, unit_price: number | null, data?: ComparisonDocument | null): Revision {
  const document = { ...brackets, quotes: [{ ...brackets.quotes[0], unit_price }, brackets.quotes[1]] };
  return { number, timestamp: UPDATED - 1000 + number, data: data === undefined ? document : data };
}

interface Harness {
  frame: FrameContextValue;
  session: () => WorkspaceSession;
  rerender: (members: Partial<FrameContextValue>) => void;
}

function SessionProbe({ onSession }: { onSession: (session: WorkspaceSession) => void }) {
  onSession(useWorkspace());
  return null;
}

function render_page(members: Partial<FrameContextValue> = {}): Harness {
  let session: WorkspaceSession | null = null;
  let frame = {
    comparisons: LIST,
    searchQuery: '',
    registerBeforeClose: () => () => {},
    reloadComparisons: vi.fn(async () => {}),
    setSearchOpen: vi.fn(),
    openPage: vi.fn(),
    ...members,
  } as unknown as FrameContextValue;
  const tree = (value: FrameContextValue) => (
    <LanguageProvider initial="en">
      <FrameContext.Provider value={value}>
        <WorkspaceProvider>
          <SessionProbe onSession={(found) => (session = found)} />
          <HistoryPage />
        </WorkspaceProvider>
      </FrameContext.Provider>
    </LanguageProvider>
  );
  const view = render(tree(frame));
  return {
    get frame() {
      return frame;
    },
    session: () => session!,
    rerender: (change) => {
      frame = { ...frame, ...change };
      view.rerender(tree(frame));
    },
  };
}

const entries = () => screen.queryAllByRole('button', { name: /^Open comparison: / });
const calls = (command: string) => invoke.mock.calls.filter(([name]) => name === command);
const trend_heading = () => screen.queryByRole('heading', { name: 'Supplier price history' });

let revisions_answer: () => Promise<unknown>;
let history_answer: () => Promise<unknown>;

let layout: StubbedLayout;
beforeEach(() => {
  layout = stub_layout();
  invoke.mockReset();
  revisions_answer = async () => [revision(3, 12.5), revision(2, 12.5), revision(1, 12.4)];
  history_answer = async () => HISTORY;
  invoke.mockImplementation(async (command, args) => {
    if (command === 'supplier_history') return history_answer();
    if (command === 'comparison_revisions') return revisions_answer();
    if (command === 'load_comparison') return LIST.find((document) => document.id === args?.id) ?? null;
    return null;
  });
});
afterEach(() => {
  cleanup();
  layout.restore();
});

describe('HistoryPage list', () => {
  it('shows the empty state without saved comparisons', async () => {
    render_page({ comparisons: [] });
    expect(screen.getByRole('heading', { name: 'Your comparisons, in one place.' })).toBeTruthy();
    expect(screen.getByText('Completed comparisons are saved automatically and appear here.')).toBeTruthy();
    expect(screen.queryByRole('list')).toBeNull();
    await waitFor(() => expect(calls('supplier_history')).toHaveLength(1));
  });

  it('says why the price history is empty and how it fills', async () => {
    history_answer = async () => [];
    render_page();
    await waitFor(() => expect(calls('supplier_history')).toHaveLength(1));
    expect(trend_heading()).toBeTruthy();
    expect(await screen.findByText(/^No supplier prices yet\. Each saved comparison adds/)).toBeTruthy();
  });

  it('lists every comparison in order with date, suppliers, title and value', () => {
    render_page();
    expect(entries().map((entry) => entry.getAttribute('aria-label'))).toEqual([
      'Open comparison: Brackets 2025',
      'Open comparison: Železo',
      'Open comparison: Oak boards',
    ]);
    const [first, second, third] = entries();
    const moment = moment_of_seconds(UPDATED);
    expect(first.querySelector('.history-day')?.textContent).toBe(format_date('en', moment));
    expect(first.querySelector('.history-time')?.textContent).toBe(format_time('en', moment));
    expect(first.querySelector('.history-suppliers')?.textContent).toBe('North Metal s.r.o. · Sud Kov a.s.');
    expect(first.querySelector('.history-suppliers')?.getAttribute('title')).toBe('North Metal s.r.o. · Sud Kov a.s.');
    expect(first.querySelector('.history-title')?.getAttribute('title')).toBe('Brackets 2025');
    // A quote without supplier is named by its file; a repeated supplier appears once.
    expect(second.querySelector('.history-suppliers')?.textContent).toBe('Alpha s.r.o. · Beta GmbH · gamma-offer.pdf');
    expect(third.querySelector('.history-suppliers')?.textContent).toBe('Omega Wood AG');
    expect(third.querySelector('.history-day')?.textContent).toBe('—');
    expect(third.querySelector('.history-time')).toBeNull();
  });

  it.each([
    [
      0,
      'history-value-recommended',
      format_amount('en', 6250, 'EUR'),
      'North Metal s.r.o.',
      'Recommended on known criteria',
    ],
    [
      1,
      'history-value-price',
      format_amount('en', 1500, 'CZK'),
      'Alpha s.r.o. / Beta GmbH',
      'Lowest quoted price · verify terms',
    ],
    [2, 'history-value-unknown', 'Review available information', null, 'Review available information'],
  ])('entry %i shows its value in the %s style', (position, style, amount, names, basis) => {
    render_page();
    const cell = entries()[position].querySelector('.history-value')!;
    expect(cell.classList.contains(style)).toBe(true);
    expect(cell.querySelector('.history-amount')?.textContent).toBe(amount);
    expect(cell.querySelector('.history-names')?.textContent ?? null).toBe(names);
    expect(cell.querySelector('.history-basis')?.textContent).toBe(basis);
    expect(cell.getAttribute('title')).toBe(names ? `${names} · ${basis}` : basis);
  });

  it('lists a stored document with malformed members without breaking the page', () => {
    const odd = {
      id: 'c-odd',
      title: 'Odd',
      quotes: [null, make_quote({ supplier: 'Kept s.r.o.' })],
      analysis: { offers: [{}, {}], best: [0, 1] },
    } as unknown as ComparisonDocument;
    render_page({ comparisons: [odd, {} as ComparisonDocument] });
    const first = screen.getByRole('button', { name: 'Open comparison: Odd' });
    const second = screen.getByRole('button', { name: 'Open comparison:' });
    expect(first.querySelector('.history-suppliers')?.textContent).toBe('Kept s.r.o.');
    expect(first.querySelector('.history-names')?.textContent).toBe('Kept s.r.o.');
    expect(second.querySelector('.history-amount')?.textContent).toBe('Review available information');
  });

  it('prefixes each cell with its column label for screen readers and hides the column row', () => {
    render_page();
    const description = document.getElementById(entries()[0].getAttribute('aria-describedby')!)!.textContent!;
    expect(description).toMatch(/^Date \/ time: /);
    expect(description).toContain('Suppliers: North Metal s.r.o. · Sud Kov a.s.');
    expect(description).toContain(`Best price / value: ${format_amount('en', 6250, 'EUR')}`);
    const columns = document.querySelector('.history-columns')!;
    expect(columns.getAttribute('aria-hidden')).toBe('true');
    expect(columns.textContent).toBe('Date / timeSuppliersBest price / value');
  });
});

describe('HistoryPage search', () => {
  it.each([
    ['north 2025', ['Open comparison: Brackets 2025'], false],
    ['zelezo', ['Open comparison: Železo'], false],
    ['gamma-offer', ['Open comparison: Železo'], false],
    ['  ', ['Open comparison: Brackets 2025', 'Open comparison: Železo', 'Open comparison: Oak boards'], true],
  ])('%j lists the matching comparisons', async (query, names, trends_shown) => {
    render_page({ searchQuery: query });
    expect(entries().map((entry) => entry.getAttribute('aria-label'))).toEqual(names);
    expect(trend_heading() !== null).toBe(trends_shown);
    if (trends_shown)
      await waitFor(() => expect(screen.getAllByRole('article', { name: 'North Metal s.r.o.' })).toHaveLength(1));
  });

  it('says when nothing matches, and shows the price history again once the query is cleared', () => {
    const page = render_page({ searchQuery: 'copper' });
    expect(screen.getByRole('status').textContent).toBe('No matching comparisons.');
    expect(entries()).toHaveLength(0);
    expect(trend_heading()).toBeNull();
    page.rerender({ searchQuery: '' });
    expect(entries()).toHaveLength(3);
    expect(trend_heading()).toBeTruthy();
  });
});

describe('HistoryPage revisions', () => {
  it('shows the differences of each revision against the next older one', async () => {
    render_page();
    // Each entry's button is named by its comparison.
    await userEvent.click(screen.getByRole('button', { name: 'Offer revisions · Brackets 2025' }));
    expect(calls('comparison_revisions')[0][1]).toEqual({ id: 'c-brackets' });
    const panel = await screen.findByRole('region', { name: 'Offer revisions' });
    const block = (number: number) => within(panel).getByRole('article', { name: `#${number}` });
    expect(within(block(3)).getAllByText('No changed values')).toHaveLength(2);
    expect(within(block(2)).getByRole('listitem').textContent).toBe('Unit price: 12.4 → 12.5');
    expect(within(block(2)).getAllByText('No changed values')).toHaveLength(1);
    expect(within(block(1)).getAllByText('No changed values')).toHaveLength(2);
    expect(within(block(2)).getByRole('heading').textContent).toMatch(/^#2 · \S/);
    expect(within(block(3)).getAllByText('North Metal s.r.o.')[0].tagName).toBe('STRONG');
    expect(document.activeElement).toBe(within(panel).getByRole('heading', { name: 'Offer revisions' }));
  });

  it('shows only the heading of an unreadable revision and no changes above it', async () => {
    revisions_answer = async () => [revision(3, 12.5), revision(2, null, null), revision(1, 12.4)];
    render_page();
    await userEvent.click(screen.getAllByRole('button', { name: /^Offer revisions · / })[0]);
    const panel = await screen.findByRole('region', { name: 'Offer revisions' });
    expect(within(within(panel).getByRole('article', { name: '#2' })).queryAllByText(/./)).toHaveLength(1);
    expect(within(within(panel).getByRole('article', { name: '#3' })).getAllByText('No changed values')).toHaveLength(
      2,
    );
  });

  it('writes an absent value as "—"', async () => {
    revisions_answer = async () => [revision(2, null), revision(1, 12.4)];
    render_page();
    await userEvent.click(screen.getAllByRole('button', { name: /^Offer revisions · / })[0]);
    expect(await screen.findByText('Unit price: 12.4 → —')).toBeTruthy();
  });

  it('shows no panel for a comparison without revisions', async () => {
    revisions_answer = async () => [];
    render_page();
    await userEvent.click(screen.getAllByRole('button', { name: /^Offer revisions · / })[1]);
    await waitFor(() => expect(calls('comparison_revisions')).toHaveLength(1));
    expect(screen.queryByRole('region', { name: 'Offer revisions' })).toBeNull();
  });

  it('drops the revisions on display, and any still on their way, when the query changes', async () => {
    const page = render_page();
    await userEvent.click(screen.getAllByRole('button', { name: /^Offer revisions · / })[0]);
    await screen.findByRole('region', { name: 'Offer revisions' });
    page.rerender({ searchQuery: 'b' });
    expect(screen.queryByRole('region', { name: 'Offer revisions' })).toBeNull();

    let answer!: (revisions: Revision[]) => void;
    revisions_answer = () => new Promise((done) => (answer = done));
    await userEvent.click(screen.getAllByRole('button', { name: /^Offer revisions · / })[0]);
    page.rerender({ searchQuery: 'br' });
    await act(async () => answer([revision(1, 12.4)]));
    expect(screen.queryByRole('region', { name: 'Offer revisions' })).toBeNull();
  });
});

describe('HistoryPage price trends', () => {
  it('shows one card per series with its last, previous and all prices', async () => {
    render_page();
    const card = await screen.findByRole('article', { name: 'North Metal s.r.o.' });
    expect(screen.getAllByRole('article')).toHaveLength(2);
    expect(within(card).getByRole('heading').textContent).toBe('North Metal s.r.o.');
    expect(card.querySelector('.history-trend-offer p')?.textContent).toBe('Steel brackets · EUR/pcs · 500');
    const figures = [...card.querySelectorAll('.history-trend-value')].map((value) => value.textContent);
    expect(figures).toEqual(['2.2', '2.1']);
    expect(card.textContent).toContain(format_date('en', moment_of_seconds(UPDATED - 100)));
    expect(card.querySelector('.history-trend-prices')?.textContent).toBe('2 → 2.1 → 2.2');
    // Without like-for-like specifications no change is claimed.
    expect(card.querySelector('.history-trend-change')?.textContent).toBe('Insufficient like-for-like observations');
    const single = screen.getByRole('article', { name: 'Sud Kov a.s.' });
    expect(single.querySelector('.history-trend-offer p')?.textContent).toBe('Steel brackets · EUR/m² · 500');
    expect([...single.querySelectorAll('.history-trend-value')].map((value) => value.textContent)).toEqual(['7', '—']);
  });

  it.each([
    [[2, 2.1, 2.2], '+10%', 'history-change-rise'],
    [[2.1, 2], '-4.76%', 'history-change-fall'],
    [[2, 2], '0%', 'history-change-flat'],
  ])('shows the change of a like-for-like wire series %j as %s', async (prices, text, tone) => {
    // A complete wire specification makes the observations like for like.
    const wire = make_quote({
      item: 'Spring steel wire EN 10270-1 SH',
      source: 'Spring steel wire EN 10270-1 SH\nDiameter: 2.5 mm\nSurface: phosphated',
      quantity_unit: 'kg',
    });
    history_answer = async () =>
      prices.map((price, index) =>
        observation(price, UPDATED + index, { supplier: 'Drátovna a.s.', product: wire.item, unit: 'kg', quote: wire }),
      );
    render_page();
    const card = await screen.findByRole('article', { name: 'Drátovna a.s.' });
    const change = card.querySelector('.history-trend-change')!;
    expect(change.textContent).toBe(text);
    expect(change.classList.contains(tone)).toBe(true);
  });

  it('reloads the price history whenever the list of comparisons changes', async () => {
    const page = render_page();
    await waitFor(() => expect(calls('supplier_history')).toHaveLength(1));
    page.rerender({ searchQuery: 'x' });
    page.rerender({ comparisons: [...LIST] });
    await waitFor(() => expect(calls('supplier_history')).toHaveLength(2));
  });
});

describe('HistoryPage failures', () => {
  it.each([
    ['supplier_history', 'error.storage'],
    ['comparison_revisions', 'error.loginRequired'],
  ])('a failing %s shows its translated error as an alert and keeps the list', async (command, key) => {
    if (command === 'supplier_history') history_answer = async () => Promise.reject(key);
    else revisions_answer = async () => Promise.reject(key);
    render_page();
    if (command === 'comparison_revisions')
      await userEvent.click(screen.getAllByRole('button', { name: /^Offer revisions · / })[0]);
    const alert = await screen.findByRole('alert');
    expect(alert.textContent).toBe(text_of('en', key));
    expect(entries()).toHaveLength(3);
  });
});

describe('Opening a comparison', () => {
  it('opens a copy on the result page, closes the search and saves nothing', async () => {
    // Only timers are faked: an autosave scheduled by the opening would run within them.
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    onTestFinished(() => {
      vi.useRealTimers();
    });
    const page = render_page({ searchQuery: 'north' });
    // The comparison is loaded by a command before it opens.
    await act(async () => {
      fireEvent.click(entries()[0]);
    });
    expect(page.frame.openPage).toHaveBeenCalledWith('Result');
    expect(page.frame.setSearchOpen).toHaveBeenCalledWith(false);
    const opened = page.session().snapshot();
    expect(opened.document).toEqual(brackets);
    expect(opened.document).not.toBe(brackets);
    expect(opened.document!.quotes[0]).not.toBe(brackets.quotes[0]);
    expect(opened.autosaveStatus).toBe('history.autosaved');
    await act(() => vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS * 2));
    expect(calls('save_comparison')).toHaveLength(0);
  });

  it('is reachable by keyboard', async () => {
    const page = render_page();
    const user = userEvent.setup();
    await user.tab();
    expect(document.activeElement).toBe(entries()[0]);
    await user.tab();
    expect(document.activeElement?.textContent).toBe('Offer revisions');
    await user.tab();
    await user.keyboard('{Enter}');
    expect(page.session().snapshot().document?.id).toBe('c-iron');
  });
});
