// @vitest-environment jsdom
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { ComparisonDocument } from '../../../analysis';
import { complete_quote, saved_comparison } from '../../../analysis/quote_fixture';
import { formatters } from '../../../catalogue';
import { LanguageProvider, useTranslator } from '../../language/language';
import { LinesView } from './lines-view';

const line = (item: string, quantity: number, unit_price: number) => ({
  item,
  quantity,
  unit: 'pcs',
  unit_price,
  amount: quantity * unit_price,
});

function comparison(): ComparisonDocument {
  return saved_comparison({
    quotes: [
      complete_quote({
        supplier: 'Alpha',
        shipping: 10,
        lines: [line('AB-100 Hex bolt', 100, 2), line('Nut M8', 200, 0.5), line('Washer 8', 500, 0.1)],
      }),
      complete_quote({
        supplier: 'Beta',
        shipping: 20,
        lines: [line('AB100 Bolt', 100, 1.5), line('Nut M8', 200, 0.6)],
      }),
      complete_quote({
        supplier: 'Gamma',
        currency: 'CZK',
        shipping: 250,
        lines: [line('Nut M8', 200, 10), line('AB 100 Hex bolt', 100, 60)],
      }),
    ],
    options: { rates: { CZK: 0.04 } },
  });
}

function Shown({ document, onChange }: { document: ComparisonDocument; onChange: (next: ComparisonDocument) => void }) {
  const t = useTranslator();
  return <LinesView document={document} corrected={document} format={{ t, ...formatters('en') }} onChange={onChange} />;
}

function show(document = comparison()) {
  const on_change = vi.fn<(next: ComparisonDocument) => void>();
  render(
    <LanguageProvider initial="en">
      <Shown document={document} onChange={on_change} />
    </LanguageProvider>,
  );
  return on_change;
}

const rows = () =>
  within(screen.getByTestId('line-comparison'))
    .getAllByRole('row')
    .map((row) => row.textContent ?? '');

afterEach(cleanup);

describe('the lines view', () => {
  it('sets the paired lines side by side with the cheapest marked and the split award', () => {
    show();
    const [, bolt, nut, washer] = rows();
    // Hand-computed in EUR: bolt 200 / 150 / 6,000 CZK = 240; nut 100 / 120 / 2,000 CZK = 80.
    expect(bolt).toMatch(/AB-100 Hex bolt.*€2\.00.*€1\.50.*Cheapest.*CZK\s?60\.00 · €2\.40.*€240\.00/u);
    expect(nut).toMatch(/Nut M8.*€0\.50.*€0\.60.*CZK\s?10\.00 · €0\.40.*€80\.00.*Cheapest/u);
    expect(washer).toMatch(/Washer 8.*€0\.10.*Not quoted.*Not quoted/u);
    // Beta's bolt 150 + Gamma's nut 80 + shipping 20 + 250 CZK = 10: 260, against Beta alone 270 + 20.
    expect(screen.getByTestId('split-total').textContent).toBe('€260.00');
    expect(screen.getByTestId('best-single').textContent).toBe('€290.00');
    expect(screen.getByTestId('split-difference').textContent).toBe('€30.00');
  });

  it('unpairs a line by keyboard and stores the pairing', async () => {
    const on_change = show();
    const unpair = screen.getByRole('button', { name: 'Unpair · Beta · 1. AB-100 Hex bolt' });
    unpair.focus();
    await userEvent.keyboard('{Enter}');
    expect(on_change.mock.calls[0]?.[0].options.linePairs).toEqual([
      { 0: 0, 2: 1 },
      { 0: 1, 1: 1, 2: 0 },
      { 0: 2 },
      { 1: 0 },
    ]);
  });

  it('pairs a line into another item through its item menu', async () => {
    const on_change = show();
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Item of this line · Beta · 2. Nut M8' }), '2');
    expect(on_change.mock.calls[0]?.[0].options.linePairs).toEqual([
      { 0: 0, 1: 0, 2: 1 },
      { 0: 1, 2: 0 },
      { 0: 2, 1: 1 },
    ]);
  });

  it('shows nothing when fewer than two offers list lines', () => {
    const document = comparison();
    document.quotes = document.quotes.map((quote, index) => (index === 0 ? quote : { ...quote, lines: [] }));
    show(document);
    expect(screen.queryByTestId('line-comparison')).toBeNull();
  });
});
