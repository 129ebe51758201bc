// @vitest-environment jsdom
// The print in another language: its texts, numbers and dates follow the interface
// language, and every page carries the footer.

import { cleanup, render, waitFor } from '@testing-library/react';
import { afterEach, expect, it } from 'vitest';
import { complete_quote, make_options } from '../../../analysis/quote_fixture';
import { evaluate, type ComparisonDocument } from '../../../analysis';
import { formatters, translator } from '../../../catalogue';
import { brief_of, local_today } from '../wiring';
import { export_table } from './export-table';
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
