// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { saved_comparison } from '../../analysis/quote_fixture';
import type { ComparisonDocument } from '../../analysis';
import { LANGUAGE_CODES, text_of, type Language } from '../../catalogue';
import { read_quote_with_model, type ExtractedQuote } from '../../intake';
import { LanguageProvider } from '../language/language';
import { FrameContext, type FrameContextValue } from '../frame/frame-state';
import { desktop_state } from '../frame/fake-platform';
import { useWorkspace, WorkspaceProvider } from './context';
import { ResultPage } from './result-page';

const invoke = vi.hoisted(() => vi.fn<(command: string, args?: Record<string, unknown>) => Promise<unknown>>());
vi.mock('../../platform', () => ({ invoke }));

function source_of(supplier: string, currency: string, unit_price: string): string {
  return [
    `${supplier}    QUOTATION`,
    `Quote number: ${supplier.slice(0, 1)}-100`,
    `Currency: ${currency}`,
    'Product: Oak boards 27 mm x 150 mm',
    'Requested quantity: 500 pcs',
    // Written with a double space and in capitals: found as verification found it.
    `Unit price:   ${currency}  ${unit_price} / PCS`,
    `Freight: ${currency} 50.00`,
    'Other costs: 0.00',
    'MOQ: 100 pcs',
    'Delivery: 10 working days after order confirmation',
    'Payment terms: Net 30',
    'Incoterm: DAP Brno',
    `Notes: the unit price ${currency} ${unit_price} / pcs holds for one order`,
  ].join('\n');
}

// Verified as the import does, with a model that copies the labelled lines.
function quote_of(supplier: string, currency = 'EUR', unit_price = '2.40'): ExtractedQuote {
  const text = source_of(supplier, currency, unit_price);
  return read_quote_with_model({ supplier_legal_name: supplier, currency_code: currency }, text, `${supplier}.pdf`);
}

function comparison(quotes = [quote_of('Alpha s.r.o.'), quote_of('Beta GmbH', 'EUR', '2.20')]): ComparisonDocument {
  return saved_comparison({
    id: '5d9b8a4e-2f3c-4b1a-8e7d-6c5b4a3f2e10',
    title: 'Oak boards',
    quotes,
    options: { rates: { CZK: 0.04 } },
  });
}

function Opener({ document }: { document: ComparisonDocument }) {
  const session = useWorkspace();
  if (!session.snapshot().document) session.open(document);
  return <ResultPage />;
}

function render_result(document = comparison(), language: Language = 'en') {
  const frame = {
    desktop: desktop_state(),
    registerBeforeClose: () => () => {},
    reloadComparisons: async () => {},
    setSearchOpen: () => {},
    openPage: () => {},
  };
  return render(
    <LanguageProvider initial={language}>
      <FrameContext.Provider value={frame as unknown as FrameContextValue}>
        <WorkspaceProvider>
          <Opener document={document} />
        </WorkspaceProvider>
      </FrameContext.Provider>
    </LanguageProvider>,
  );
}

const marks = () => Array.from(document.querySelectorAll('mark'));
const source_section = () =>
  screen.getByText('Source text & verified details').closest('details') as HTMLDetailsElement;
const table = () => screen.getByRole('table');

beforeEach(() => {
  invoke.mockReset();
  invoke.mockResolvedValue(null);
  Element.prototype.scrollIntoView = vi.fn();
});
afterEach(cleanup);

describe('figures shown in their document', () => {
  it('marks the place of an activated value, moves the focus there and gives it back on Escape', async () => {
    const user = userEvent.setup();
    render_result();
    expect(source_section().open).toBe(false);
    const price = within(table()).getByRole('button', { name: "Show €2.40 in Alpha s.r.o.'s document · Unit price" });
    await user.click(price);

    expect(source_section().open).toBe(true);
    expect(marks().map((mark) => mark.textContent)).toEqual(['EUR  2.40 / PCS']);
    // The place verification found: the labelled line, not the note repeating it.
    const source = marks()[0].closest('pre') as HTMLElement;
    expect(source.textContent!.indexOf('EUR  2.40')).toBe(source.textContent!.indexOf(marks()[0].textContent!));
    expect(within(marks()[0].closest('section') as HTMLElement).getByRole('heading').textContent).toBe(
      'Alpha s.r.o..pdf',
    );
    expect(document.activeElement).toBe(marks()[0]);
    expect(Element.prototype.scrollIntoView).toHaveBeenCalled();

    await user.keyboard('{Escape}');
    expect(marks()).toEqual([]);
    expect(document.activeElement).toBe(price);
  });

  it('works from the keyboard, and a newly chosen value takes the mark over', async () => {
    const user = userEvent.setup();
    render_result();
    const alpha = within(table()).getByRole('button', { name: "Show €2.40 in Alpha s.r.o.'s document · Unit price" });
    alpha.focus();
    await user.keyboard('{Enter}');
    expect(marks()).toHaveLength(1);

    const beta = within(table()).getByRole('button', { name: "Show Net 30 in Beta GmbH's document · Payment terms" });
    beta.focus();
    await user.keyboard(' ');
    expect(marks().map((mark) => mark.textContent)).toEqual(['Net 30']);
    expect(within(marks()[0].closest('section') as HTMLElement).getByRole('heading').textContent).toBe('Beta GmbH.pdf');
    expect(document.activeElement).toBe(marks()[0]);
    await user.keyboard('{Escape}');
    expect(document.activeElement).toBe(beta);
  });

  it('leaves Escape in a field to the field', async () => {
    const user = userEvent.setup();
    render_result();
    await user.click(
      within(table()).getByRole('button', { name: "Show €2.40 in Alpha s.r.o.'s document · Unit price" }),
    );
    const notes = screen.getByRole('textbox', { name: 'Decision notes' });
    notes.focus();
    fireEvent.keyDown(notes, { key: 'Escape' });
    expect(marks()).toHaveLength(1);
    expect(document.activeElement).toBe(notes);
  });

  it('says so instead of marking when a value cannot be placed', async () => {
    const user = userEvent.setup();
    const moved = quote_of('Alpha s.r.o.');
    // A stored quote whose source no longer holds what was read.
    moved.source = moved.source.replace('Net 30', 'Net 60');
    render_result(comparison([moved, quote_of('Beta GmbH')]));
    const terms = within(table()).getByRole('button', {
      name: "Show Net 30 in Alpha s.r.o.'s document · Payment terms",
    });
    await user.click(terms);
    expect(marks()).toEqual([]);
    expect(terms.getAttribute('aria-describedby')).toBeTruthy();
    expect(document.getElementById(terms.getAttribute('aria-describedby')!)?.textContent).toBe(
      'This value was not found in the document text.',
    );
    expect(source_section().open).toBe(false);
    await user.keyboard('{Escape}');
    expect(screen.queryByText('This value was not found in the document text.')).toBeNull();
  });

  it('links the figures of the brief’s offer cards to the same view', async () => {
    const user = userEvent.setup();
    render_result();
    const card = screen.getByRole('article', { name: 'Beta GmbH' });
    await user.click(within(card).getByRole('button', { name: "Show €2.20 / pcs in Beta GmbH's document" }));
    expect(marks().map((mark) => mark.textContent)).toEqual(['EUR  2.20 / PCS']);
    await user.click(within(card).getByRole('button', { name: /^Show 10 working days in Beta GmbH/ }));
    expect(marks().map((mark) => mark.textContent)).toEqual(['10 working days after order confirmation']);
    // Computed figures have nothing to show in a document.
    expect(within(card).queryByRole('button', { name: /€1,200\.00|€1,100\.00/ })).toBeNull();
  });

  it('shows how computed values came about, in the base currency with the rate used', () => {
    render_result(comparison([quote_of('Alpha s.r.o.'), quote_of('Cesky s.r.o.', 'CZK', '60.00')]));
    const row = (label: RegExp) => within(screen.getByRole('row', { name: label }));
    expect(row(/^Converted unit price/).getByText('CZK 60.00 · Exchange rate 1 CZK = €0.04')).toBeTruthy();
    expect(row(/^Goods · 500 pcs/).getByText('Computed: 500 pcs × €2.40')).toBeTruthy();
    expect(row(/^Goods · 500 pcs/).getByText('Computed: 500 pcs × €2.40 · Exchange rate 1 CZK = €0.04')).toBeTruthy();
    expect(row(/^Shipping · EUR/).getByText('CZK 50.00 · Exchange rate 1 CZK = €0.04')).toBeTruthy();
    expect(row(/^Estimated landed cost/).getByText('Computed: €1,200.00 + €50.00 + €0.00')).toBeTruthy();
    expect(row(/^Estimated landed cost/).getByText('Computed: €1,200.00 + €2.00 + €0.00')).toBeTruthy();
    // Computed values are not buttons.
    expect(row(/^Estimated landed cost/).queryAllByRole('button')).toEqual([]);
  });

  it.each(LANGUAGE_CODES as readonly Language[])('names what activating does in %s', (language) => {
    render_result(comparison(), language);
    const names = within(table())
      .getAllByRole('button')
      .map((button) => button.getAttribute('aria-label') ?? '')
      .filter((name) => name.includes('Alpha s.r.o.'));
    const expected = text_of(language, 'evidence.show').replace('{supplier}', 'Alpha s.r.o.');
    const [before, after] = expected.split('{value}');
    // Supplier, quote number, item, currency, quantity, unit price, shipping, MOQ, delivery and payment terms were read.
    expect(names.filter((name) => name.startsWith(before) && name.includes(after))).toHaveLength(10);
    expect(new Set(names).size).toBe(names.length);
    expect(names.join('\n')).not.toMatch(/\{\w+\}/);
  });
});
