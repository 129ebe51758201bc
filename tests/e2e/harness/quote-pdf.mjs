// Supplier quote PDFs made from text lines: one builder for the component tests,
// the end-to-end files and the benchmarks (plain JavaScript, so node loads it as it is).

import { PDFDocument, StandardFonts } from 'pdf-lib';

/** The text lines of a quote for 500 pcs of oak boards, as a supplier's PDF states it. */
function quoteLines(quote) {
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

/** A letter that answers an enquiry in words alone: readable text in which no value can be verified. */
export const UNVERIFIABLE_LETTER = [
  'Thank you for your enquiry about planed oak boards.',
  'We are glad to offer them as discussed on the telephone with your colleague,',
  'and we look forward to hearing from you soon.',
  'Kind regards',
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
 * The text lines of a project quote: a table of priced lines, a net total, VAT and the
 * gross total, and the commercial terms; no single unit price stands for the offer.
 */
export function projectQuoteLines(quote) {
  return [
    `${quote.supplier}    QUOTATION`,
    `Supplier: ${quote.supplier}`,
    `Quote number: ${quote.number}`,
    `Currency: ${quote.currency}`,
    'Product: Conveyor line retrofit, steel frame S235',
    'Model: CLR-2000',
    'Pos   Description   Quantity   Unit price   Amount',
    ...quote.lines.map(
      ([item, quantity, price, amount], index) =>
        `${index + 1}   ${item}   ${quantity}   ${quote.currency} ${price}   ${quote.currency} ${amount}`,
    ),
    `Net total   ${quote.currency} ${quote.net}`,
    `VAT 21%   ${quote.currency} ${quote.vat}`,
    `Total incl. VAT   ${quote.currency} ${quote.gross}`,
    'Shipping: included',
    `Other costs: ${quote.currency} 0.00`,
    'MOQ: 1 pcs',
    `Delivery: ${quote.lead}`,
    'Payment terms: Net 30',
    'Valid until: 2099-12-31',
    'Incoterm: DAP Brno',
  ];
}

/** Three project quotes of three to five priced lines; Beta's CZK total is the lowest at 1 CZK = 0.04 EUR. */
export const PROJECT_QUOTES = [
  {
    supplier: 'Alpha Montage s.r.o.',
    number: 'AM-310',
    currency: 'EUR',
    lines: [
      ['Steel frame', '4 pcs', '250.00', '1,000.00'],
      ['Assembly', '16 h', '45.00', '720.00'],
      ['Commissioning', '1 pcs', '380.00', '380.00'],
    ],
    net: '2,100.00',
    vat: '441.00',
    gross: '2,541.00',
    lead: '15 working days after order confirmation',
  },
  {
    supplier: 'Beta Technik a.s.',
    number: 'BT-7702',
    currency: 'CZK',
    lines: [
      ['Steel frame', '4 pcs', '5,500.00', '22,000.00'],
      ['Assembly', '16 h', '1,000.00', '16,000.00'],
      ['Safety guards', '2 pcs', '2,250.00', '4,500.00'],
      ['Commissioning', '1 pcs', '7,000.00', '7,000.00'],
    ],
    net: '49,500.00',
    vat: '10,395.00',
    gross: '59,895.00',
    lead: '10 working days after order confirmation',
  },
  {
    supplier: 'Gamma Industrial GmbH',
    number: 'GI-0042',
    currency: 'EUR',
    lines: [
      ['Steel frame', '4 pcs', '260.00', '1,040.00'],
      ['Assembly', '16 h', '40.00', '640.00'],
      ['Safety guards', '2 pcs', '95.00', '190.00'],
      ['Documentation', '1 pcs', '80.00', '80.00'],
      ['Commissioning', '1 pcs', '300.00', '300.00'],
    ],
    net: '2,250.00',
    vat: '472.50',
    gross: '2,722.50',
    lead: '12 working days after order confirmation',
  },
];

/**
 * The bytes of a one-page PDF with each run at its place: [x, y from the top, text, size].
 * The runs are drawn in the order given, so a test chooses the order in which the
 * file states them (a two-column header drawn column by column, say).
 */
export async function positionedQuotePdfBytes(runs) {
  const document = await PDFDocument.create();
  const font = await document.embedFont(StandardFonts.Helvetica);
  const page = document.addPage([595, 842]);
  for (const [x, y, text, size = 10] of runs) page.drawText(text, { x, y: 842 - y, size, font });
  return document.save();
}

/**
 * A German quote in two columns whose customer's block comes first: the file draws the
 * left column (the invoice address, the quote number) before the seller's letterhead on
 * the right. Net total, VAT and the amount payable stand under the table.
 */
export const TWO_COLUMN_QUOTE = [
  [50, 60, 'Rechnungsadresse'],
  [50, 74, 'Baumarkt Nord GmbH'],
  [50, 88, 'Hafenweg 12'],
  [50, 102, '20457 Hamburg'],
  [50, 160, 'Angebot Nr. SA-2026-31'],
  [50, 174, 'Datum: 12.03.2026'],
  [330, 60, 'Sägewerk Alpen GmbH'],
  [330, 74, 'Talstraße 8'],
  [330, 88, '83022 Rosenheim'],
  [330, 102, 'Tel. 08031 55501'],
  [50, 240, 'Bezeichnung'],
  [270, 240, 'Menge'],
  [350, 240, 'Einzelpreis'],
  [460, 240, 'Gesamt'],
  [50, 260, 'Fichtenbalken gehobelt'],
  [270, 260, '700 Stück'],
  [350, 260, 'EUR 3,50'],
  [460, 260, 'EUR 2.450,00'],
  [350, 300, 'Summe netto'],
  [460, 300, 'EUR 2.450,00'],
  [350, 314, 'MwSt. 19 %'],
  [460, 314, 'EUR 465,50'],
  [350, 328, 'Gesamtbetrag'],
  [460, 328, 'EUR 2.915,50'],
  [50, 380, 'Zahlungsbedingungen: 30 Tage netto'],
  [50, 780, 'Sägewerk Alpen GmbH · Sitz der Gesellschaft: Rosenheim · Amtsgericht Traunstein HRB 4711', 8],
];

/**
 * Three quotes read without a model, two of them incompletely: Gamma writes its
 * amounts with "€" and one with "$" (so no currency is read), Beta states no total.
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
      'Other costs: $ 0.00',
      'MOQ: 100 pcs',
      'Delivery: 8 working days after order confirmation',
      'Payment terms: Net 30',
      // Day and month could be swapped, and the quote is not American: the page asks.
      'Valid until: 04/05/2099',
      'Incoterm: DAP Brno',
      'Total / landed offer: € 950.00',
    ],
  },
  {
    name: 'beta-offer.pdf',
    lines: quoteLines({ ...THREE_SUPPLIERS[1], payment: 'Net 60' }).filter((line) => !line.startsWith('Total')),
  },
];

/** The text lines of a quote of several priced items with its own shipping figure. */
export function itemQuoteLines(quote) {
  return [
    `${quote.supplier}    QUOTATION`,
    `Supplier: ${quote.supplier}`,
    `Quote number: ${quote.number}`,
    `Currency: ${quote.currency}`,
    'Pos   Description   Quantity   Unit price   Amount',
    ...quote.lines.map(
      ([item, quantity, price, amount], index) =>
        `${index + 1}   ${item}   ${quantity}   ${quote.currency} ${price}   ${quote.currency} ${amount}`,
    ),
    `Net total   ${quote.currency} ${quote.net}`,
    `Shipping: ${quote.currency} ${quote.shipping}`,
    `Other costs: ${quote.currency} 0.00`,
    'Delivery: 10 working days after order confirmation',
    'Payment terms: Net 30',
    'Valid until: 2099-12-31',
    'Incoterm: DAP Brno',
  ];
}

/**
 * Three quotes of fasteners with 5, 4 and 5 priced lines. Bolt, nut and washer are
 * quoted by all three, the bolt's part number printed "AB-100" and "AB100"; Alpha and
 * Gamma both quote an "Installation" the purchaser finds not alike. At 1 CZK = 0.04 EUR:
 * over bolt, nut and washer Alpha costs €350, Beta €320 and Gamma €340; bolt and washer
 * from Beta (€200) and the nut from Gamma (€90) with both suppliers' shipping (€40 + €25)
 * come to €355, €5 below Beta alone (€320 + €40).
 */
export const ITEM_QUOTES = [
  {
    supplier: 'Alpha Fasteners s.r.o.',
    number: 'AF-501',
    currency: 'EUR',
    lines: [
      ['AB-100 Hex bolt M8x40', '100 pcs', '2.00', '200.00'],
      ['Nut M8 DIN 934', '200 pcs', '0.50', '100.00'],
      ['Washer 8.4 mm', '500 pcs', '0.10', '50.00'],
      ['Drill bit 8 mm', '10 pcs', '5.00', '50.00'],
      ['Installation', '4 h', '45.00', '180.00'],
    ],
    net: '580.00',
    shipping: '40.00',
  },
  {
    supplier: 'Beta Spojovací a.s.',
    number: 'BS-2207',
    currency: 'CZK',
    lines: [
      ['AB100 Bolt hexagon M8 x 40 zinc', '100 pcs', '40.00', '4,000.00'],
      ['Nut M8 DIN 934', '200 pcs', '15.00', '3,000.00'],
      ['Washer 8,4 mm', '500 pcs', '2.00', '1,000.00'],
      ['Thread locker', '2 pcs', '150.00', '300.00'],
    ],
    net: '8,300.00',
    shipping: '1,000.00',
  },
  {
    supplier: 'Gamma Befestigung GmbH',
    number: 'GB-0077',
    currency: 'EUR',
    lines: [
      ['AB-100 Hex bolt M8x40', '100 pcs', '1.90', '190.00'],
      ['Nut M8 DIN 934', '200 pcs', '0.45', '90.00'],
      ['Washer 8.4 mm', '500 pcs', '0.12', '60.00'],
      ['Installation', '4 h', '40.00', '160.00'],
      ['Spring washer 8 mm', '500 pcs', '0.05', '25.00'],
    ],
    net: '525.00',
    shipping: '25.00',
  },
];
