// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { complete_quote, saved_comparison } from '../../analysis/quote_fixture';
import type { ComparisonDocument } from '../../analysis';
import { read_pdf_text, read_quote_with_model } from '../../intake';
import { formatters, type Language } from '../../catalogue';
import { LanguageProvider } from '../language/language';
import { FrameContext, type FrameContextValue } from '../frame/frame-state';
import { desktop_state } from '../frame/fake-platform';
import { useWorkspace, WorkspaceProvider } from './context';
import { AUTOSAVE_DELAY_MS } from './autosave';
import { ResultPage } from './result-page';
import { labelledAnswer, quotePdfFile, THREE_SUPPLIERS } from '../../../tests/e2e/harness/quote-pdf.mjs';

const invoke = vi.hoisted(() => vi.fn<(command: string, args?: Record<string, unknown>) => Promise<unknown>>());
vi.mock('../../platform', () => ({ invoke }));

function frame_value(desktop = desktop_state()): FrameContextValue {
  return {
    desktop,
    refresh: () => invoke('desktop_state', {}),
    registerBeforeClose: () => () => {},
    reloadComparisons: () => invoke('list_comparisons', {}).then(() => undefined),
    setSearchOpen: () => {},
    openPage: () => {},
  } as unknown as FrameContextValue;
}

function comparison(): ComparisonDocument {
  return saved_comparison({
    title: 'Oak boards',
    quotes: [
      complete_quote({ supplier: 'Alpha s.r.o.', unit_price: 2, total_price: 1050 }),
      complete_quote({
        supplier: 'Beta GmbH',
        unit_price: 2.2,
        total_price: 1150,
        quantity_unit: 'm2',
        quote_number: 'B-7',
        shipping: null,
      }),
    ],
  });
}

function Opener({ document }: { document: ComparisonDocument }) {
  const session = useWorkspace();
  if (!session.snapshot().document) session.open(document);
  return <ResultPage />;
}

function render_result(document = comparison(), language: Language = 'en') {
  return render(
    <LanguageProvider initial={language}>
      <FrameContext.Provider value={frame_value()}>
        <WorkspaceProvider>
          <Opener document={document} />
        </WorkspaceProvider>
      </FrameContext.Provider>
    </LanguageProvider>,
  );
}

async function pdf_file(lines: (typeof THREE_SUPPLIERS)[number], name: string): Promise<File> {
  const file = await quotePdfFile(lines, name);
  // jsdom's File cannot give its bytes back; the web view's can.
  return Object.assign(new File([await file.arrayBuffer()], name, { type: 'application/pdf' }), {
    arrayBuffer: file.arrayBuffer,
  });
}

/** A quote as the import made it from the PDF of these lines. */
async function imported_quote(lines: (typeof THREE_SUPPLIERS)[number], name: string) {
  const text = await read_pdf_text(await quotePdfFile(lines, name));
  return read_quote_with_model(labelledAnswer(text), text, name);
}

const commands = () => invoke.mock.calls.map(([command]) => command);
const saves = () => invoke.mock.calls.filter(([command]) => command === 'save_comparison');
const autosave_status = () => screen.getByTestId('autosave-status').textContent;
/** The note that describes a control (aria-describedby). */
const document_note = (control: HTMLElement) =>
  window.document.getElementById(control.getAttribute('aria-describedby') ?? '')?.textContent;

beforeEach(() => {
  invoke.mockReset();
  invoke.mockResolvedValue(null);
});
afterEach(cleanup);

describe('ResultPage', () => {
  it('shows the brief and every row of the detailed table, with units in display form', () => {
    render_result();
    expect(screen.getByRole('heading', { name: 'Tendrix Decision Brief' })).toBeTruthy();
    const table = screen.getByRole('table');
    const labels = within(table)
      .getAllByRole('rowheader')
      .map((cell) => cell.textContent);
    expect(labels).toEqual([
      'Quote number',
      'Product',
      'Currency',
      'Quantity',
      'Unit',
      'Unit price',
      'Quoted total',
      'Shipping',
      'MOQ',
      'Delivery',
      'Payment terms',
      'Validity',
      'Converted unit price',
      'Goods · 500 pcs',
      'Shipping · EUR',
      'Other costs (original currency)',
      'Estimated landed cost',
      'Risk / mismatch',
      'Missing information',
      'Review required',
    ]);
    expect(within(table).getByText('m²')).toBeTruthy();
    expect(within(table).getAllByText('€2.00').length).toBeGreaterThan(0);
  });

  // Words after a count take the form the language's plural rules choose: in Czech and
  // Slovak one form after 1, another after 2–4 and a third after 5 and more.
  it.each<[Language, number, string, string, string[]]>([
    ['cs', 5, '2-4 days', '5 days net', ['5 porovnávaných nabídek', '2–4 dny', '5 dní netto']],
    ['cs', 3, '1 day', '3 days net', ['3 porovnávané nabídky', '1 den', '3 dny netto']],
    ['sk', 5, '5-8 working days', '2 days net', ['5 porovnávaných ponúk', '5–8 pracovných dní', '2 dni netto']],
    ['de', 2, '1 day', '30 days net', ['2 verglichene Angebote', '1 Tag', '30 Tage netto']],
    ['en', 2, '1 day', '1 day net', ['2 offers compared', '1 day', '1 day net']],
  ])('shows counts in %s in their plural forms (%i offers)', (language, offers, lead_time, payment_terms, shown) => {
    const document = comparison();
    document.quotes = Array.from({ length: offers }, (_, index) =>
      complete_quote({
        supplier: `Supplier ${index + 1}`,
        unit_price: 2 + index,
        total_price: null,
        lead_time,
        payment_terms,
      }),
    );
    const { container } = render_result(document, language);
    const text = container.textContent ?? '';
    for (const part of shown) expect(text, part).toContain(part);
  });

  it('names the offer the purchaser selects in the brief and in the saved document', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-06-03T11:00:00Z'));
    try {
      render_result();
      expect(screen.queryByTestId('brief-selection')).toBeNull();
      fireEvent.click(screen.getByRole('button', { name: 'Select for decision · Beta GmbH' }));
      const selection = await screen.findByTestId('brief-selection');
      const chosen_on = new Intl.DateTimeFormat('en', { day: '2-digit', month: '2-digit', year: 'numeric' }).format(
        new Date('2026-06-03T11:00:00Z'),
      );
      expect(selection.textContent).toBe(`Beta GmbH · Selected by the purchaser on ${chosen_on}`);
      const card = screen.getByRole('article', { name: 'Beta GmbH' });
      expect(within(card).getByText(`Selected by the purchaser on ${chosen_on}`)).toBeTruthy();
      expect(screen.getByRole('button', { name: 'Selected offer · Beta GmbH' }).getAttribute('aria-pressed')).toBe(
        'true',
      );
    } finally {
      vi.useRealTimers();
    }
  });

  it('shows the price card as the ranking card only while an offer is ranked', () => {
    const price_card = () => screen.getByRole('article', { name: 'Lowest quoted cost' });
    const ranked = comparison();
    ranked.quotes = [
      complete_quote({ supplier: 'Alpha s.r.o.', unit_price: 2, total_price: 1050 }),
      complete_quote({ supplier: 'Beta GmbH', unit_price: 2.2, total_price: 1150, quote_number: 'B-7' }),
    ];
    render_result(ranked);
    expect(price_card().classList.contains('ranking-card')).toBe(true);
    expect(price_card().querySelector('.ranking-medal')).not.toBeNull();
    expect(screen.getByRole('row', { name: /^Estimated landed cost/ }).classList.contains('table-total')).toBe(true);
    cleanup();

    const unpriced = comparison();
    unpriced.quotes = unpriced.quotes.map((quote) => ({ ...quote, unit_price: null, total_price: null }));
    render_result(unpriced);
    expect(price_card().classList.contains('ranking-card')).toBe(false);
    expect(price_card().classList.contains('no-ranking')).toBe(true);
    expect(price_card().querySelector('.ranking-medal')).toBeNull();
    expect(price_card().className).not.toContain('workspace-criterion-success');
  });

  it('clears both review marks when the unit changes', async () => {
    const user = userEvent.setup();
    render_result();
    const boxes = () => screen.getAllByRole<HTMLInputElement>('checkbox');
    // Each box is named by its offer, as the buttons beside it are.
    expect(boxes().map((box) => box.getAttribute('aria-label'))).toEqual([
      'I verified technical equivalence and commercial terms against the source. · Alpha s.r.o.',
      'I verified technical equivalence and commercial terms against the source. · Beta GmbH',
    ]);
    await user.click(boxes()[0]);
    await user.click(boxes()[1]);
    expect(boxes().map((box) => box.checked)).toEqual([true, true]);
    await user.selectOptions(screen.getByLabelText('Unit'), 'kg');
    expect(boxes().map((box) => box.checked)).toEqual([false, false]);
  });

  it('saves a title typed letter by letter once, after the last key', async () => {
    // Only the autosave's timer is faked: however slow each render is, only the 250 ms pause counts.
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    try {
      render_result();
      const title = screen.getByLabelText('Comparison name');
      for (const typed of ['O', 'Oa', 'Oak', 'Oak ', 'Oak 2', 'Oak 20', 'Oak 202', 'Oak 2026']) {
        fireEvent.change(title, { target: { value: typed } });
        await act(() => vi.advanceTimersByTimeAsync(100));
      }
      expect(autosave_status()).toBe('Saving…');
      await act(() => vi.advanceTimersByTimeAsync(149));
      expect(saves()).toHaveLength(0);
      await act(() => vi.advanceTimersByTimeAsync(1));
      expect(saves()).toHaveLength(1);
      expect(autosave_status()).toBe('Automatically saved');
      const sent = (saves()[0][1] as { data: ComparisonDocument }).data;
      expect(sent.title).toBe('Oak 2026');
      expect(sent.analysis).toBeDefined();
    } finally {
      vi.useRealTimers();
    }
  });

  // The core records the offers and the price history from these values, not from rules of its own.
  it('sends with a save what the correction rules put in force for each offer', async () => {
    const user = userEvent.setup();
    const corrected = comparison();
    corrected.options.corrections = { 0: { supplier: 'Foo Bar', unit_price: 1.9 }, 1: { currency: 'euro' } };
    render_result(corrected);
    await user.type(screen.getByLabelText('Comparison name'), ' 2026');
    await user.click(screen.getByRole('button', { name: 'Save comparison' }));
    await waitFor(() => expect(saves().length).toBeGreaterThan(0));
    const { offers } = saves().at(-1)![1] as { offers: Array<Record<string, unknown>> };
    expect(
      offers.map(({ supplier, unit_price, currency, entered }) => ({ supplier, unit_price, currency, entered })),
    ).toEqual([
      { supplier: 'Foo Bar', unit_price: 1.9, currency: 'EUR', entered: ['supplier', 'unit_price'] },
      { supplier: 'Beta GmbH', unit_price: 2.2, currency: 'EUR', entered: [] },
    ]);
  });

  it('reports an opened, unchanged comparison as saved without sending it', async () => {
    const user = userEvent.setup();
    render_result({ ...comparison(), updatedAt: 1767600000000 });
    await user.click(screen.getByRole('button', { name: 'Save comparison' }));
    expect(await screen.findByText('Saved locally')).toBeTruthy();
    expect(saves()).toHaveLength(0);
  });

  it('disables saving for an empty title and reports the refused autosave', async () => {
    invoke.mockImplementation(async (command, args) => {
      if (command === 'save_comparison' && !(args?.data as ComparisonDocument).title.trim()) throw 'error.input';
      return null;
    });
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    try {
      render_result();
      fireEvent.change(screen.getByLabelText('Comparison name'), { target: { value: '' } });
      expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Save comparison' }).disabled).toBe(true);
      await act(() => vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS));
      expect(autosave_status()).toBe('Not saved. Try Save comparison again.');
    } finally {
      vi.useRealTimers();
    }
  });

  it('puts the clarification request on the clipboard', async () => {
    const user = userEvent.setup();
    render_result();
    await user.click(screen.getByRole('button', { name: 'Generate supplier clarification · Beta GmbH' }));
    const text = screen.getByRole<HTMLTextAreaElement>('textbox', { name: 'Generate supplier clarification' });
    expect(text.value).toContain('B-7');
    await user.click(screen.getByRole('button', { name: 'Copy text' }));
    expect(await navigator.clipboard.readText()).toBe(text.value);
    expect(screen.getByText('Copied')).toBeTruthy();
  });

  it('asks for a manual rate per foreign currency and stores what is typed', async () => {
    const document = comparison();
    document.quotes[1] = { ...document.quotes[1], currency: 'USD' };
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    try {
      render_result(document);
      const rate = screen.getByLabelText<HTMLInputElement>('1 USD = EUR');
      expect(screen.getByText('Manual exchange rates')).toBeTruthy();
      fireEvent.change(rate, { target: { value: '0.92' } });
      await act(() => vi.advanceTimersByTimeAsync(AUTOSAVE_DELAY_MS));
      expect(saves()).toHaveLength(1);
    } finally {
      vi.useRealTimers();
    }
    const sent = (saves()[0][1] as { data: ComparisonDocument }).data;
    expect(sent.options.rates).toEqual({ USD: 0.92 });
    expect(sent.options.rateTimestamp).not.toBe(document.options.rateTimestamp);
    expect(sent.options.rateDates).toEqual({ USD: sent.options.rateTimestamp });
    expect(sent.analysis?.offers[1].rate).toBe(0.92);
    // The typed rate is remembered for the pair, with its date, once the comparison is saved.
    await waitFor(() => expect(commands()).toContain('set_preference'));
    expect(invoke.mock.calls.find(([command]) => command === 'set_preference')?.[1]).toEqual({
      key: 'rates.remembered',
      value: { EUR: { USD: { rate: 0.92, enteredAt: sent.options.rateTimestamp } } },
    });
    expect(screen.getByText(/^entered on /)).toBeTruthy();
  });

  it('shows a rate carried from an earlier entry with its date, and another base offers its own', async () => {
    const document = comparison();
    document.quotes[1] = { ...document.quotes[1], currency: 'GBP' };
    document.options = {
      ...document.options,
      rates: { GBP: 1.17 },
      rateDates: { GBP: '2026-12-14T09:30:00.000Z' },
      carriedRates: ['GBP'],
    };
    const desktop = desktop_state({
      rememberedRates: { CZK: { EUR: { rate: 25.1, enteredAt: '2026-12-13T08:00:00.000Z' } } },
    });
    render(
      <LanguageProvider initial="en">
        <FrameContext.Provider value={frame_value(desktop)}>
          <WorkspaceProvider>
            <Opener document={document} />
          </WorkspaceProvider>
        </FrameContext.Provider>
      </LanguageProvider>,
    );
    const rate = screen.getByLabelText<HTMLInputElement>('1 GBP = EUR');
    expect(rate.value).toBe('1.17');
    const entered = new Date('2026-12-14T09:30:00.000Z');
    expect(document_note(rate)).toBe(`remembered from an earlier entry on ${formatters('en').dateTime(entered)}`);
    // The brief's offer card names the rate that converted it, with the day it was entered.
    const brief_line = `1 GBP = 1.17 EUR · remembered from an earlier entry on ${formatters('en').date(entered)}`;
    expect(screen.getAllByText(brief_line).length).toBeGreaterThan(0);

    fireEvent.change(screen.getByLabelText('Base currency'), { target: { value: 'CZK' } });
    expect(screen.getByLabelText<HTMLInputElement>('1 EUR = CZK').value).toBe('25.1');
    expect(screen.getByLabelText<HTMLInputElement>('1 GBP = CZK').value).toBe('');
  });

  it('adds an offer without a document by keyboard, marks what is entered, and removes it again', async () => {
    const user = userEvent.setup();
    render_result();
    const add = screen.getByRole('button', { name: 'Add an offer without a document' });
    add.focus();
    await user.keyboard('{Enter}');
    // The new offer's first control has the focus, named as every column's controls are.
    const supplier = screen.getByRole('button', { name: 'Supplier · Telephone or e-mail quote' });
    expect(document.activeElement).toBe(supplier);
    await user.keyboard('{Enter}');
    await user.keyboard('Gamma Timber{Enter}');
    await user.click(screen.getByRole('button', { name: 'Currency · Gamma Timber' }));
    await user.keyboard('eur{Enter}');

    const readers = within(screen.getByTestId('readers'));
    expect(readers.getAllByRole('listitem').at(-1)?.textContent).toBe(
      'Telephone or e-mail quoteNo document: every value is entered by handRemove offer',
    );
    const table = screen.getByRole('table');
    expect(within(table).getAllByText('entered')).toHaveLength(2);
    // Nothing was read, so nothing is offered back: an entry can only be cleared.
    expect(within(table).queryByRole('button', { name: /Restore the value read · .* · Gamma Timber/ })).toBeNull();
    expect(within(table).getByRole('button', { name: 'Clear the value · Currency · Gamma Timber' })).toBeTruthy();
    expect(screen.queryByLabelText('Replace with revised PDF · Gamma Timber')).toBeNull();
    expect(screen.getByLabelText('Replace with revised PDF · Alpha s.r.o.')).toBeTruthy();
    expect(screen.getByText(/^This offer has no document \(a telephone or e-mail quote\)/)).toBeTruthy();

    await waitFor(() => {
      const sent = (saves().at(-1)?.[1] as { data: ComparisonDocument } | undefined)?.data;
      expect(sent?.options.corrections?.['2']).toEqual({ supplier: 'Gamma Timber', currency: 'EUR' });
    });
    const added = (saves().at(-1)?.[1] as { data: ComparisonDocument }).data.quotes[2];
    expect(added).toMatchObject({ withoutDocument: true, supplier: null, currency: null, source: '' });

    await user.click(readers.getByRole('button', { name: 'Remove offer · Gamma Timber' }));
    expect(screen.queryByRole('button', { name: 'Currency · Gamma Timber' })).toBeNull();
    expect(document.activeElement).toBe(add);
    await waitFor(() => {
      const sent = (saves().at(-1)?.[1] as { data: ComparisonDocument }).data;
      expect(sent.quotes).toHaveLength(2);
      expect(sent.options.corrections).toBeUndefined();
    });
  });

  it('offers no further offer once the comparison holds five', () => {
    const full = comparison();
    full.quotes = [0, 1, 2, 3, 4].map((index) => complete_quote({ supplier: `Supplier ${index}` }));
    render_result(full);
    const add = screen.getByRole<HTMLButtonElement>('button', { name: 'Add an offer without a document' });
    expect(add.disabled).toBe(true);
    expect(screen.getByText('A comparison holds at most five offers.')).toBeTruthy();
  });

  it('refuses a revised PDF of another supplier, keeps the saved state and reloads the saved list', async () => {
    invoke.mockImplementation(async (command, args) =>
      command === 'extract_quote' ? labelledAnswer(args?.text as string) : null,
    );
    const user = userEvent.setup();
    render_result();
    await user.upload(
      screen.getByLabelText('Replace with revised PDF · Beta GmbH'),
      await pdf_file(THREE_SUPPLIERS[2], 'gamma.pdf'),
    );
    expect(
      await screen.findByText(
        'This document names a different supplier. Start a new comparison instead of replacing this offer.',
        undefined,
        { timeout: 5000 },
      ),
    ).toBeTruthy();
    expect(commands()).toEqual(['save_comparison', 'list_comparisons', 'extract_quote']);
    expect((saves()[0][1] as { data: ComparisonDocument }).data.quotes[1].supplier).toBe('Beta GmbH');
    expect(screen.queryByText('Gamma Ltd')).toBeNull();
    expect(autosave_status()).toBe('Automatically saved');
  });

  it('replaces an offer by a revised PDF of the same supplier and lists what changed', async () => {
    const [alpha, beta] = THREE_SUPPLIERS;
    const document = saved_comparison({
      title: 'Oak boards',
      // The first import found no MOQ; the revision states one.
      quotes: [
        { ...(await imported_quote(alpha, 'alpha.pdf')), minimum_order_quantity: null },
        await imported_quote(beta, 'beta.pdf'),
      ],
      options: { confirmed: [0, 1], fees: { '0': 12, '1': 8 } },
    });
    const revised = {
      ...alpha,
      number: 'A-100-2',
      unitPrice: '1.90',
      total: '1,000.00',
      lead: '7 working days after order confirmation',
      payment: 'Net 45',
    };
    invoke.mockImplementation(async (command, args) =>
      command === 'extract_quote' ? labelledAnswer(args?.text as string) : null,
    );
    const user = userEvent.setup();
    render_result(document);
    await user.upload(
      screen.getByLabelText('Replace with revised PDF · Alpha s.r.o.'),
      await pdf_file(revised, 'alpha-rev2.pdf'),
    );

    const changed = await screen.findByRole('list', { name: 'Offer revisions' }, { timeout: 5000 });
    expect(
      within(changed)
        .getAllByRole('listitem')
        .map((line) => line.textContent),
    ).toEqual([
      'Unit price: 2 → 1.9',
      'Delivery: 10 working days after order confirmation → 7 working days after order confirmation',
      'Payment terms: Net 30 → Net 45',
      'MOQ: Not specified → 100',
    ]);
    expect(within(changed).getAllByRole('listitem')[0].querySelector('strong')?.textContent).toBe('1.9');

    // The state before the replacement went out first; the replaced document follows through the autosave.
    await waitFor(() => expect(saves()).toHaveLength(2));
    const [before, after] = saves().map(([, args]) => (args as { data: ComparisonDocument }).data);
    expect(before.quotes[0]).toMatchObject({ filename: 'alpha.pdf', unit_price: 2 });
    expect(after.quotes.map((quote) => quote.filename)).toEqual(['alpha-rev2.pdf', 'beta.pdf']);
    expect(after.quotes[0]).toMatchObject({
      supplier: 'Alpha s.r.o.',
      quote_number: 'A-100-2',
      unit_price: 1.9,
      payment_terms: 'Net 45',
    });
    expect(after.options.confirmed).toEqual([1]);
    expect(after.options.fees).toEqual({ '1': 8 });
    expect(screen.queryByText('Processing…')).toBeNull();
  });

  it('shows the evaluation failure instead of the brief', async () => {
    const document = comparison();
    document.options.currency = 'EURO';
    render_result(document);
    expect(screen.getByRole('alert').textContent).toBe(
      'Enter a positive quantity, a supported unit and a valid base currency.',
    );
    expect(screen.queryByRole('table')).toBeNull();
    await act(async () => {});
  });
});
