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

function sheet_data(table: ExportTable): Row[] {
  const header: Row = [table.heading, ...table.offers].map((text) => ({
    value: text,
    type: String,
    fontWeight: 'bold',
  }));
  const rows: Row[] = table.rows.map((row) => [
    { value: row.label, type: String, fontWeight: 'bold' },
    ...row.values.map(cell),
  ]);
  return [header, ...rows];
}

/** The comparison table on its sheet and, when the offers list lines, the lines table on a sheet of its own. */
export async function comparison_workbook(
  table: ExportTable,
  sheet: string,
  lines: { table: ExportTable; sheet: string } | null = null,
): Promise<Uint8Array> {
  const sheets = [{ table, sheet }, ...(lines ? [lines] : [])].map((each) => ({
    data: sheet_data(each.table),
    sheet: sheet_name(each.sheet),
    columns: [{ width: 38 }, ...each.table.offers.map(() => ({ width: 30 }))],
    stickyRowsCount: 1,
  }));
  const blob = await writeXlsxFile(sheets).toBlob();
  return new Uint8Array(await blob.arrayBuffer());
}
