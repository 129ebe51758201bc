// Supplier quote PDFs made from text lines: one builder for the component tests,
// the end-to-end files and the benchmarks (plain JavaScript, so node loads it as it is).

import { PDFDocument, StandardFonts } from 'pdf-lib';

/** The text lines of a quote for 500 pcs of oak boards, as a supplier's PDF states it. */
export function quoteLines(quote) {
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
    'Notes: prices exclude VAT',
  ];
}

export const THREE_SUPPLIERS = [
  {
    supplier: 'Alpha s.r.o.',
    number: 'A-100',
    unitPrice: '2.00',
    total: '1,050.00',
    lead: '10 working days after order confirmation',
  },
  {
    supplier: 'Beta GmbH',
    number: 'B-200',
    unitPrice: '2.40',
    total: '1,250.00',
    lead: '12 working days after order confirmation',
  },
  {
    supplier: 'Gamma Ltd',
    number: 'G-300',
    unitPrice: '2.20',
    total: '1,150.00',
    lead: '8 working days after order confirmation',
  },
];

/** The quotes the end-to-end imports drop: Beta also states its payment terms, and Omega is the cheapest. */
export const IMPORT_QUOTES = [
  THREE_SUPPLIERS[0],
  { ...THREE_SUPPLIERS[1], payment: 'Net 60' },
  THREE_SUPPLIERS[2],
  {
    supplier: 'Omega Wood AG',
    number: 'O-900',
    unitPrice: '1.80',
    total: '950.00',
    lead: '9 working days after order confirmation',
  },
];

/** The bytes of a one-page PDF of a quote as above, or of the text lines given. */
export async function quotePdfBytes(quoteOrLines) {
  const lines = Array.isArray(quoteOrLines) ? quoteOrLines : quoteLines(quoteOrLines);
  const document = await PDFDocument.create();
  const font = await document.embedFont(StandardFonts.Helvetica);
  const page = document.addPage([595, 842]);
  lines.forEach((line, index) => page.drawText(line, { x: 50, y: 790 - index * 16, size: 10, font }));
  return document.save();
}

/** The PDF as a named file that gives its bytes back, as the reader takes it. */
export async function quotePdfFile(quoteOrLines, name) {
  const bytes = await quotePdfBytes(quoteOrLines);
  return { name, size: bytes.byteLength, arrayBuffer: async () => bytes.slice().buffer };
}

/** What a model that copies the labelled lines of a quote's text answers. */
export function labelledAnswer(text) {
  const value = (label) => new RegExp(`^${label}:\\s*(.+)$`, 'm').exec(text)?.[1]?.trim() ?? null;
  return {
    supplier_legal_name: value('Supplier'),
    quote_number: value('Quote number'),
    currency_code: value('Currency'),
  };
}

/**
 * Three quotes read without a model, two of them incompletely: Gamma writes its
 * amounts only with "€" (so no currency is read), Beta states no total.
 */
export const CORRECTION_QUOTES = [
  { name: 'alpha-quotation.pdf', lines: quoteLines({ ...THREE_SUPPLIERS[0], payment: 'Net 30' }) },
  {
    name: 'gamma_ltd_quotation_2026_oak_boards.pdf',
    lines: [
      'Gamma Ltd    QUOTATION',
      'Supplier: Gamma Ltd',
      'Quote number: G-300',
      'Product: Oak boards 27 mm x 150 mm, planed, kiln dried',
      'Requested quantity: 500 pcs',
      'Unit price: € 1.80 / pcs',
      'Freight: € 50.00',
      'Other costs: € 0.00',
      'MOQ: 100 pcs',
      'Delivery: 8 working days after order confirmation',
      'Payment terms: Net 30',
      'Valid until: 2099-12-31',
      'Incoterm: DAP Brno',
      'Total / landed offer: € 950.00',
    ],
  },
  {
    name: 'beta-offer.pdf',
    lines: quoteLines({ ...THREE_SUPPLIERS[1], payment: 'Net 60' }).filter((line) => !line.startsWith('Total')),
  },
];
