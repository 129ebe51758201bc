// Supplier quote texts and PDFs for the workspace's tests and benchmark.
import { build_pdf, as_file } from '../../intake/pdf_fixtures';
import type { FileLike } from '../../intake';

export interface QuoteLines {
  supplier: string;
  number: string;
  unitPrice: string;
  total: string;
  lead: string;
  payment?: string;
}

export function quoteLines(quote: QuoteLines): string[] {
  return [
    `${quote.supplier}    QUOTATION`,
    `Supplier: ${quote.supplier}`,
    `Quote number: ${quote.number}`,
    'Currency: EUR',
    'Product: Oak boards 27 mm x 150 mm, planed, kiln dried',
    'Requested quantity: 500 pcs',
    `Unit price: EUR ${quote.unitPrice} / pcs`,
    'Freight: EUR 50.00',
    'Other costs: EUR 0.00',
    'MOQ: 100 pcs',
    `Delivery: ${quote.lead}`,
    `Payment terms: ${quote.payment ?? 'Net 30'}`,
    'Valid until: 2099-12-31',
    'Incoterm: DAP Brno',
    `Total / landed offer: EUR ${quote.total}`,
  ];
}

export const THREE_SUPPLIERS: QuoteLines[] = [
  { supplier: 'Alpha s.r.o.', number: 'A-100', unitPrice: '2.00', total: '1,050.00', lead: '10 working days after order confirmation' },
  { supplier: 'Beta GmbH', number: 'B-200', unitPrice: '2.40', total: '1,250.00', lead: '12 working days after order confirmation' },
  { supplier: 'Gamma Ltd', number: 'G-300', unitPrice: '2.20', total: '1,150.00', lead: '8 working days after order confirmation' },
];

export async function quotePdf(quote: QuoteLines, name: string): Promise<FileLike> {
  const document = await build_pdf([quoteLines(quote)]);
  return as_file(await document.save(), name);
}
