// @vitest-environment jsdom
// The print in another language: its texts, numbers and dates follow the interface
// language, and every page carries the footer; a long table is cut between rows.

import { cleanup, render, waitFor } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { complete_quote, make_options } from '../../../analysis/quote_fixture';
import { evaluate, type ComparisonDocument } from '../../../analysis';
import { formatters, translator } from '../../../catalogue';
import { brief_of, local_today } from '../wiring';
import { export_table } from './export-table';
import { lines_export_table } from './lines-table';
import { PrintSheet } from './print-sheet';

afterEach(cleanup);

it("writes amounts, dates, labels and the purchaser's selection in German", async () => {
  const comparison: ComparisonDocument = {
    id: '0f8b1a52-6c1e-4a57-9d0b-5b7c1d2e3f40',
    title: 'Eichenbretter',
    quotes: [
      complete_quote({ supplier: 'Alpha s.r.o.', unit_price: 2, total_price: 1050 }),
      complete_quote({ supplier: 'Beta GmbH', currency: 'USD', unit_price: 2.2, total_price: 1150 }),
      complete_quote({ supplier: 'Gamma Ltd', currency: 'GBP', unit_price: 1.9, total_price: 990 }),
    ],
    options: make_options({
      unit: 'pcs',
      rates: { USD: 0.92, GBP: 0.87 },
      rateTimestamp: '2026-12-10T09:15:00.000Z',
      rateDates: { USD: '2026-12-08T07:45:00.000Z', GBP: '2026-12-10T09:15:00.000Z' },
      carriedRates: ['USD'],
    }),
    selectedOffer: '1',
    selectedAt: '2026-12-11T10:00:00.000Z',
  };
  const evaluation = evaluate(comparison.quotes, comparison.options, local_today());
  if (!evaluation.ok) throw new Error(evaluation.error);
  const t = translator('de');
  let ready = false;
  render(
    <PrintSheet
      document={comparison}
      brief={brief_of(comparison, evaluation, 'de')}
      table={export_table(comparison, evaluation.analysis, t, formatters('de').date, formatters('de').dateTime)}
      facts={{ revision: { number: 7, made: new Date(2026, 11, 13, 18, 5) } }}
      format={formatters('de')}
      t={t}
      onReady={() => {
        ready = true;
      }}
    />,
  );
  await waitFor(() => expect(ready).toBe(true));
  const sheet = document.querySelector('[data-testid=print-sheet]')?.textContent ?? '';
  expect(sheet).toContain('Eichenbretter · Revision 7 · 13.12.2026, 18:05');
  expect(sheet).toContain('Seite 1 / 1');
  expect(sheet).toContain('Verwendete Wechselkurse');
  // Each rate with the moment it was entered, in German.
  const format = formatters('de');
  expect(sheet).toContain(
    `1 USD = 0,92 EUR · übernommen aus einer früheren Eingabe vom ${format.dateTime(new Date('2026-12-08T07:45:00.000Z'))}`,
  );
  expect(sheet).toContain(`1 GBP = 0,87 EUR · eingegeben am ${format.dateTime(new Date('2026-12-10T09:15:00.000Z'))}`);
  expect(sheet).toContain('1.050,00\u00a0€');
  expect(sheet).toContain('Vergleichstabelle');
  expect(sheet).not.toContain('1,050.00');
  expect(sheet).toContain('Beta GmbH · Vom Einkauf ausgewählt am 11.12.2026');
});

it('cuts a long lines table between rows, with its header again on every page', async () => {
  const lines = (supplier: string) =>
    Array.from({ length: 60 }, (_, index) => ({
      item: `Part ${String(index + 1).padStart(2, '0')} of ${supplier}`,
      quantity: 10,
      unit: 'pcs',
      unit_price: 1 + index,
      amount: 10 * (1 + index),
    }));
  const comparison: ComparisonDocument = {
    id: '3d1c7e20-8a4f-4b6e-9c2d-1f0e5a7b8c91',
    title: 'Spare parts',
    quotes: [
      complete_quote({ supplier: 'Alpha s.r.o.', lines: lines('Alpha') }),
      complete_quote({ supplier: 'Beta GmbH', lines: lines('Beta') }),
    ],
    options: make_options({ unit: 'pcs' }),
  };
  const evaluation = evaluate(comparison.quotes, comparison.options, local_today());
  if (!evaluation.ok) throw new Error(evaluation.error);
  const lines_table = lines_export_table(comparison, translator('en'));
  if (lines_table === null) throw new Error('no lines table');
  // jsdom lays nothing out: every box measures as a row of 24 px, so 120 items need several pages.
  const measured = vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue({
    height: 24,
    width: 100,
    top: 0,
    left: 0,
    bottom: 24,
    right: 100,
    x: 0,
    y: 0,
    toJSON: () => ({}),
  });
  let ready = false;
  render(
    <PrintSheet
      document={comparison}
      brief={brief_of(comparison, evaluation, 'en')}
      table={export_table(
        comparison,
        evaluation.analysis,
        translator('en'),
        formatters('en').date,
        formatters('en').dateTime,
      )}
      lines={lines_table}
      facts={{ revision: null }}
      format={formatters('en')}
      t={translator('en')}
      onReady={() => {
        ready = true;
      }}
    />,
  );
  await waitFor(() => expect(ready).toBe(true));
  measured.mockRestore();
  const pages = [...document.querySelectorAll('.print-page')];
  const holding = pages.filter(
    (page) => page.textContent?.includes('Part 01 of Alpha') || page.textContent?.includes('Part 60 of Alpha'),
  );
  const with_lines = pages.filter((page) =>
    [...page.querySelectorAll('.print-table thead th')].some((cell) => cell.textContent === lines_table.heading),
  );
  expect(with_lines.length).toBeGreaterThan(1);
  expect(holding.length).toBeGreaterThan(1);
  const rows = pages.flatMap((page) =>
    [...page.querySelectorAll('.print-table tbody th')].map((cell) => cell.textContent ?? ''),
  );
  for (const label of lines_table.rows.map((row) => row.label).filter((label) => label.includes('Part ')))
    expect(rows.filter((row) => row === label)).toHaveLength(1);
});
