// The comparison table as an Excel workbook: one sheet, offers as columns, numbers
// stored as numbers (with two decimals shown for amounts), the row labels and the
// header row in bold.

import writeXlsxFile, { type Cell, type Row } from 'write-excel-file/universal';
import type { ExportTable, TableValue } from './export-table';

// Sheet names are at most 31 characters and cannot hold these.
function sheet_name(name: string): string {
  return (
    name
      .replace(/[[\]:*?/\\]/g, ' ')
      .slice(0, 31)
      .trim() || 'Sheet1'
  );
}

function cell(value: TableValue): Cell {
  if (value.kind === 'text') return { value: value.text, type: String, wrap: value.text.includes('\n') };
  const format = value.currency ? (value.fractionDigits ? '#,##0.00####' : '#,##0.00') : undefined;
  return { value: value.value, type: Number, format };
}

export async function comparison_workbook(table: ExportTable, sheet: string): Promise<Uint8Array> {
  const header: Row = [table.heading, ...table.offers].map((text) => ({
    value: text,
    type: String,
    fontWeight: 'bold',
  }));
  const rows: Row[] = table.rows.map((row) => [
    { value: row.label, type: String, fontWeight: 'bold' },
    ...row.values.map(cell),
  ]);
  const blob = await writeXlsxFile([header, ...rows], {
    sheet: sheet_name(sheet),
    columns: [{ width: 38 }, ...table.offers.map(() => ({ width: 30 }))],
    stickyRowsCount: 1,
  }).toBlob();
  return new Uint8Array(await blob.arrayBuffer());
}
