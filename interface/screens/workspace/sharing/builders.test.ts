// The shared table and the two spreadsheet files built from it: what a finance
// colleague's spreadsheet program will read.

import { parse } from 'csv-parse/sync';
import readXlsxFile from 'read-excel-file/node';
import { describe, expect, it } from 'vitest';
import { corrected_document } from '../../../analysis';
import { make_quote, saved_comparison } from '../../../analysis/quote_fixture';
import { formatters, translator } from '../../../catalogue';
import { comparison_csv, plain_number } from './csv';
import { export_table, type ExportTable } from './export-table';
import { comparison_workbook } from './workbook';

// Two suppliers, one in US dollars with a manual rate, one with a name that would
// need quoting and a total the analysis cannot complete (no shipping stated).
function comparison(language: 'en' | 'de' = 'en', selection: { selectedOffer?: string; selectedAt?: string } = {}) {
  const document = saved_comparison(
    {
      quotes: [
        make_quote({
          filename: 'alpha.pdf',
          supplier: 'Alpha, s.r.o.',
          currency: 'EUR',
          quantity: 500,
          quantity_unit: 'kg',
          unit_price: 2.5,
          total_price: 1300,
          shipping: 50,
          other_costs: 0,
        }),
        make_quote({
          filename: 'beta.pdf',
          supplier: 'Beta "Holz" GmbH',
          currency: 'USD',
          quantity: 500,
          quantity_unit: 'kg',
          unit_price: 2.2,
          total_price: 1100,
          shipping: null,
          other_costs: null,
        }),
      ],
      options: { unit: 'kg', rates: { USD: 0.9 }, confirmed: [0] },
      ...selection,
    },
    '2026-01-10',
  );
  const { analysis } = document;
  if (!analysis) throw new Error('the options failed the evaluation');
  return {
    document,
    analysis,
    table: export_table(
      document,
      analysis,
      translator(language),
      formatters(language).date,
      formatters(language).dateTime,
    ),
  };
}

function row_of(table: ExportTable, label: string) {
  const row = table.rows.find((candidate) => candidate.label === label);
  if (!row) throw new Error(`no row ${label}`);
  return row;
}

/** What the builder wrote, read back as RFC 4180. */
const parse_csv = (text: string): string[][] => parse(text);

describe('the export table', () => {
  it('has one column per offer and keeps every figure as a number, unknown values as text', () => {
    const { table, analysis } = comparison();
    expect(table.offers).toEqual(['Alpha, s.r.o.', 'Beta "Holz" GmbH']);
    for (const row of table.rows) expect(row.values).toHaveLength(2);
    expect(row_of(table, 'Base currency').values).toEqual([
      { kind: 'text', text: 'EUR' },
      { kind: 'text', text: 'EUR' },
    ]);
    expect(row_of(table, 'Unit price').values).toEqual([
      { kind: 'number', value: 2.5, currency: 'EUR', fractionDigits: undefined },
      { kind: 'number', value: 2.2, currency: 'USD', fractionDigits: undefined },
    ]);
    const total = row_of(table, 'Estimated landed cost');
    expect(total.total).toBe(true);
    expect(total.values[0]).toMatchObject({ kind: 'number', value: analysis.offers[0].landed });
    // Unknown shipping: the total stays incomplete, never a number that leaves it out.
    expect(analysis.offers[1].landed).toBeNull();
    expect(total.values[1]).toEqual({ kind: 'text', text: 'Total cost incomplete' });
    expect(row_of(table, 'Shipping').values[1]).toEqual({ kind: 'text', text: 'Not specified' });
    expect(
      row_of(table, 'Exchange rate · EUR').values.map((value) => (value.kind === 'number' ? value.value : null)),
    ).toEqual([1, 0.9]);
    // The fixture's rate predates the rates' own dates: it dates from the comparison's one rate moment.
    const set_at = formatters('en').dateTime(new Date('2026-01-05T08:30:00.000Z'));
    expect(row_of(table, 'Exchange rate entered').values).toEqual([
      { kind: 'text', text: 'base currency, no rate needed' },
      { kind: 'text', text: `entered on ${set_at}` },
    ]);
    expect(row_of(table, 'Review required').values).toEqual([
      { kind: 'text', text: 'Verified against the source' },
      { kind: 'text', text: 'Not verified' },
    ]);
  });

  it("names the purchaser's selection and its date beside the status, and has no such row without one", () => {
    const selected_at = '2026-01-12T10:00:00.000Z';
    const { table } = comparison('en', { selectedOffer: '1', selectedAt: selected_at });
    const selected_on = `Selected by the purchaser on ${formatters('en').date(new Date(selected_at))}`;
    expect(table.rows[2]).toEqual({
      label: 'Selected offer',
      values: [
        { kind: 'text', text: '' },
        { kind: 'text', text: selected_on },
      ],
      total: false,
    });
    expect(comparison().table.rows.map((row) => row.label)).not.toContain('Selected offer');
  });

  it('says that an offer taken by telephone has no document, and lists its values as entered', () => {
    const document = saved_comparison(
      {
        quotes: [
          make_quote({ filename: 'alpha.pdf', supplier: 'Alpha, s.r.o.', currency: 'EUR', unit_price: 2.5 }),
          { ...make_quote({ filename: 'Telephone or e-mail quote' }), source: '', withoutDocument: true },
        ],
        options: { corrections: { '1': { supplier: 'Gamma Timber', currency: 'EUR', total_price: 1100 } } },
      },
      '2026-01-10',
    );
    if (!document.analysis) throw new Error('the options failed the evaluation');
    const table = export_table(
      corrected_document(document),
      document.analysis,
      translator('en'),
      formatters('en').date,
      formatters('en').dateTime,
    );
    expect(table.offers).toEqual(['Alpha, s.r.o.', 'Gamma Timber']);
    expect(row_of(table, 'File').values).toEqual([
      { kind: 'text', text: 'alpha.pdf' },
      { kind: 'text', text: 'No document (entered by hand)' },
    ]);
    expect(row_of(table, 'Entered by the purchaser').values[1]).toEqual({
      kind: 'text',
      text: 'Supplier · Currency · Quoted total',
    });
  });

  it('takes its labels from the interface language', () => {
    const { table } = comparison('de');
    expect(table.rows.map((row) => row.label)).toContain('Geschätzte Einstandskosten');
  });
});

describe('the CSV file', () => {
  it('starts with a byte-order mark, ends lines in CRLF and reads back as the table', () => {
    const { table } = comparison();
    const csv = comparison_csv(table);
    expect(csv.startsWith('\uFEFF')).toBe(true);
    expect(csv.endsWith('\r\n')).toBe(true);
    const rows = parse_csv(csv.slice(1));
    expect(rows[0]).toEqual(['Quote details', 'Alpha, s.r.o.', 'Beta "Holz" GmbH']);
    expect(rows).toHaveLength(table.rows.length + 1);
    for (const row of rows) expect(row).toHaveLength(3);
    const by_label = new Map(rows.map((row) => [row[0], row.slice(1)]));
    expect(by_label.get('Base currency')).toEqual(['EUR', 'EUR']);
    expect(by_label.get('Unit price')).toEqual(['2.5', '2.2']);
    expect(by_label.get('Estimated landed cost')).toEqual([
      String(comparison().analysis.offers[0].landed),
      'Total cost incomplete',
    ]);
  });

  it('writes numbers plainly with a dot in every language', () => {
    const { table } = comparison('de');
    const rows = parse_csv(comparison_csv(table).slice(1));
    expect(rows.find((row) => row[0] === 'Stückpreis')?.slice(1)).toEqual(['2.5', '2.2']);
    expect(comparison_csv(table)).not.toMatch(/\d\.\d{3},\d/);
  });

  it.each([
    [1300, '1300'],
    [0.1 + 0.2, '0.30000000000000004'],
    [1234567.891, '1234567.891'],
    [-0, '0'],
    [1e-7, '0.0000001'],
    [1e21, '1000000000000000000000'],
  ])('writes %s as %s', (value, written) => {
    expect(plain_number(value)).toBe(written);
  });

  it('quotes what needs quoting and defuses texts that a spreadsheet would run as formulas', () => {
    const table: ExportTable = {
      heading: 'Quote details',
      offers: ['=HYPERLINK("http://x","y")', '+1 Supplies', 'Plain'],
      rows: [
        {
          label: 'Note',
          values: [
            { kind: 'text', text: ' padded ' },
            { kind: 'text', text: 'two\nlines' },
            { kind: 'number', value: -5 },
          ],
        },
      ],
    };
    const rows = parse_csv(comparison_csv(table).slice(1));
    expect(rows).toEqual([
      ['Quote details', `'=HYPERLINK("http://x","y")`, "'+1 Supplies", 'Plain'],
      ['Note', ' padded ', 'two\nlines', '-5'],
    ]);
  });
});

describe('the workbook', () => {
  it('reads back with the same rows, numbers as numbers and texts as texts', async () => {
    const { table } = comparison();
    const bytes = await comparison_workbook(table, 'Comparison');
    expect(Array.from(bytes.slice(0, 4))).toEqual([0x50, 0x4b, 0x03, 0x04]);
    const sheets = await readXlsxFile(Buffer.from(bytes));
    const [sheet] = sheets;
    expect(sheet.sheet).toBe('Comparison');
    const rows = sheet.data;
    expect(rows[0]).toEqual(['Quote details', 'Alpha, s.r.o.', 'Beta "Holz" GmbH']);
    expect(rows).toHaveLength(table.rows.length + 1);
    const by_label = new Map(rows.map((row) => [row[0], row.slice(1)]));
    expect(by_label.get('Unit price')).toEqual([2.5, 2.2]);
    expect(by_label.get('Quantity')).toEqual([500, 500]);
    expect(by_label.get('Estimated landed cost')).toEqual([
      comparison().analysis.offers[0].landed,
      'Total cost incomplete',
    ]);
    expect(by_label.get('Base currency')).toEqual(['EUR', 'EUR']);
  });

  it("carries the purchaser's selection in the file", async () => {
    const { table } = comparison('en', { selectedOffer: '0', selectedAt: '2026-01-12T10:00:00.000Z' });
    const [sheet] = await readXlsxFile(Buffer.from(await comparison_workbook(table, 'Comparison')));
    const selected = sheet.data.find((row) => row[0] === 'Selected offer');
    expect(String(selected?.[1])).toMatch(/^Selected by the purchaser on /);
    expect(selected?.[2] ?? null).toBeNull();
  });

  it('names its sheet within the limits of the format', async () => {
    const { table } = comparison();
    const [sheet] = await readXlsxFile(
      Buffer.from(await comparison_workbook(table, 'Quotes: [oak/beech] * a very long name indeed')),
    );
    expect(sheet.sheet.length).toBeLessThanOrEqual(31);
    expect(sheet.sheet).not.toMatch(/[[\]:*?/\\]/);
  });
});
