// The reader on positioned pages: layouts whose document text alone misleads
// (columns drawn one after the other, a customer's block first, a seller named
// only in its legal notice, totals side by side, tables that do not add up).
import { describe, expect, it } from 'vitest';
import type { ExtractedQuote } from '../types';
import { positioned_document, type Run } from './layout_fixtures';
import { read_quote_with_model } from './read_quote_with_model';
import { read_quote_without_model } from './read_quote_without_model';

type Expected = Partial<Pick<ExtractedQuote, 'supplier' | 'quote_number' | 'currency' | 'total_price'>>;

function read(runs: readonly Run[], order: 'rows' | 'columns' = 'rows'): ExtractedQuote {
  const { text, pages } = positioned_document(runs, order);
  return read_quote_without_model(text, 'offer.pdf', pages);
}

// Item, quantity, unit price and amount columns, and a net total that the lines add up to.
const table = (header: readonly string[], rows: ReadonlyArray<readonly string[]>, top = 400): Run[] => [
  ...header.map((cell, at): Run => [[40, 260, 340, 450][at], top, cell]),
  ...rows.flatMap((row, line) => row.map((cell, at): Run => [[40, 260, 340, 450][at], top + 20 * (line + 1), cell])),
];

describe('reading by layout: layout families and languages', () => {
  it.each<[string, Run[], 'rows' | 'columns', Expected]>([
    [
      'English, the customer block first, drawn row by row beside the seller',
      [
        [40, 60, 'Bill to:'],
        [340, 60, 'Harbour Tools Ltd'],
        [40, 74, 'Meadow Farms Ltd'],
        [340, 74, '12 Quay Street'],
        [40, 88, '4 Field Lane'],
        [340, 88, 'Bristol BS1 4DJ'],
        [40, 150, 'Quotation no. HT-2291'],
        [340, 150, 'Date: 04.03.2026'],
        ...table(['Description', 'Qty', 'Unit price', 'Amount'], [['Steel brackets', '100', '2.50', '250.00']]),
        [340, 460, 'Net total'],
        [450, 460, 'GBP 250.00'],
        [40, 520, 'Prepared for Meadow Farms Ltd'],
        [40, 780, 'Harbour Tools Ltd · Registered in England No. 01234567'],
      ],
      'rows',
      { supplier: 'Harbour Tools Ltd', quote_number: 'HT-2291', currency: 'GBP', total_price: 250 },
    ],
    [
      'German, the customer block on the left of a two-column header drawn column by column',
      [
        [40, 60, 'Rechnungsadresse'],
        [40, 74, 'Kunde Maschinen GmbH'],
        [40, 88, 'Hauptstraße 5'],
        [40, 102, '50667 Köln'],
        [340, 60, 'Nordlicht Werkzeuge GmbH'],
        [340, 74, 'Am Hafen 12'],
        [340, 88, '20457 Hamburg'],
        [340, 130, 'Angebot Nr. AN-7781'],
        ...table(['Bezeichnung', 'Menge', 'Einzelpreis', 'Gesamt'], [['Fräser 12 mm', '10', '48,00 €', '480,00 €']]),
        [340, 460, 'Summe netto'],
        [450, 460, '480,00 €'],
        [340, 474, 'MwSt. 19 %'],
        [450, 474, '91,20 €'],
        [340, 488, 'Gesamtbetrag'],
        [450, 488, '571,20 €'],
        [40, 780, 'Nordlicht Werkzeuge GmbH · Sitz der Gesellschaft: Hamburg · Amtsgericht Hamburg HRB 12345'],
      ],
      'columns',
      { supplier: 'Nordlicht Werkzeuge GmbH', quote_number: 'AN-7781', currency: 'EUR', total_price: 480 },
    ],
    [
      'French, the seller named only in its legal notice',
      [
        [340, 60, 'Adresse de facturation'],
        [340, 74, 'Client Durand SARL'],
        [340, 88, '8 rue des Lilas'],
        [40, 130, 'Devis n° DV-2026-031'],
        ...table(['Désignation', 'Quantité', 'Prix unitaire', 'Montant'], [['Vis inox', '200', '0,40 €', '80,00 €']]),
        [340, 460, 'Total HT'],
        [450, 460, '80,00 €'],
        [340, 474, 'Total TTC'],
        [450, 474, '96,00 €'],
        [40, 780, 'OUTILLAGE MARTIN - SAS au capital de 50 000 € - RCS Lyon 123 456 789'],
      ],
      'rows',
      { supplier: 'OUTILLAGE MARTIN', quote_number: 'DV-2026-031', currency: 'EUR', total_price: 80 },
    ],
    [
      'Czech, the net and the gross total side by side',
      [
        [40, 60, 'Dodavatel:'],
        [40, 74, 'Kovo Plus s.r.o.'],
        [340, 60, 'Odběratel:'],
        [340, 74, 'Stavby Novák a.s.'],
        [40, 130, 'Nabídka č. NB-2026-77'],
        ...table(['Položka', 'Množství', 'Cena', 'Celkem'], [['Plech 2 mm', '50', '240,00 Kč', '12 000,00 Kč']]),
        [40, 460, 'Celkem bez DPH'],
        [150, 460, '12 000,00 Kč'],
        [340, 460, 'Celkem k úhradě'],
        [450, 460, '14 520,00 Kč'],
      ],
      'rows',
      { supplier: 'Kovo Plus s.r.o.', quote_number: 'NB-2026-77', currency: 'CZK', total_price: 12000 },
    ],
    [
      'Dutch, a tax number under its label beside the quote number under its own',
      [
        [40, 40, 'Van Dijk Techniek B.V.'],
        [40, 54, 'Industrieweg 7, Utrecht'],
        [40, 120, 'Offertenummer'],
        [200, 120, 'BTW-nummer'],
        [40, 134, 'OF-2026-118'],
        [200, 134, 'NL810433941B01'],
        ...table(['Omschrijving', 'Aantal', 'Prijs', 'Bedrag'], [['Pomp P-20', '2', '€ 310,00', '€ 620,00']]),
        [340, 460, 'Totaal excl. btw'],
        [450, 460, '€ 620,00'],
        [40, 780, 'Van Dijk Techniek B.V. - KvK 24330087'],
      ],
      'rows',
      { supplier: 'Van Dijk Techniek B.V.', quote_number: 'OF-2026-118', currency: 'EUR', total_price: 620 },
    ],
    [
      'Spanish, a letterhead without a legal form above the labelled customer blocks',
      [
        [40, 40, 'PRESUPUESTO', 22],
        [40, 90, 'TALLERES IBARRA'],
        [40, 104, 'Calle Mayor 14'],
        [40, 118, '48001 Bilbao'],
        [40, 170, 'Cliente'],
        [40, 184, 'Construcciones Ruiz'],
        [40, 198, 'Avenida del Puerto 3'],
        [340, 170, 'Presupuesto nº P-2026-9'],
        ...table(['Descripción', 'Cantidad', 'Precio', 'Importe'], [['Tornillos M10', '300', '0,50 €', '150,00 €']]),
        [340, 460, 'Base imponible'],
        [450, 460, '150,00 €'],
        [340, 474, 'IVA 21 %'],
        [450, 474, '31,50 €'],
        [340, 488, 'Total'],
        [450, 488, '181,50 €'],
      ],
      'columns',
      { supplier: 'TALLERES IBARRA', quote_number: 'P-2026-9', currency: 'EUR', total_price: 150 },
    ],
    [
      'Dutch, prices with VAT and a tax summary whose header stands over its columns',
      [
        [40, 40, 'Factuur VF-1005', 20],
        [40, 100, 'Prijzen zijn inclusief BTW'],
        [340, 100, 'Factuur totaal EUR'],
        [500, 100, '49,99'],
        [300, 140, 'BTW %'],
        [360, 140, 'Grondslag'],
        [430, 140, 'BTW bedrag'],
        [510, 140, 'Totaal'],
        [300, 154, '21 %'],
        [370, 154, '41,31'],
        [440, 154, '8,68'],
        [515, 154, '49,99'],
      ],
      'rows',
      { quote_number: 'VF-1005', currency: 'EUR', total_price: 41.31 },
    ],
    [
      'English, an order confirmation whose number stands only in its title',
      [
        [40, 40, 'My Company Ltd', 10],
        [40, 90, 'Order N° SO004', 21],
        [40, 130, 'Your order AB-321', 10],
        [340, 200, 'Total Without Taxes', 10],
        [450, 200, '2240.00 €', 10],
      ],
      'rows',
      { quote_number: 'SO004', total_price: 2240 },
    ],
    [
      'English, net total, VAT and total stacked: the net total, not the amount with VAT',
      [
        [40, 40, 'Quote no. 5521'],
        [340, 460, 'Net total'],
        [340, 474, 'VAT 19 %'],
        [340, 488, 'Total'],
        [450, 460, 'EUR 100.00'],
        [450, 474, 'EUR 19.00'],
        [450, 488, 'EUR 119.00'],
      ],
      'columns',
      { quote_number: '5521', currency: 'EUR', total_price: 100 },
    ],
    [
      'French, as a scan reads it row by row: net total and VAT at its rate labelled over their amounts',
      [
        [40, 40, 'Devis DEV-2026-31'],
        [50, 223, 'Total HT'],
        [215, 223, 'TVA 21 %'],
        [380, 223, 'Montant TTC'],
        [50, 236, '2 309,10 EUR'],
        [215, 236, '484,91 EUR'],
        [380, 236, '2 794,01 EUR'],
      ],
      'rows',
      { quote_number: 'DEV-2026-31', currency: 'EUR', total_price: 2309.1 },
    ],
    [
      'Swiss, two headers over amounts in francs, read row by row',
      [
        [40, 40, 'Offerte Nr. OFF-55'],
        [300, 400, 'Nettobetrag'],
        [420, 400, 'MWST 8.1 %'],
        [300, 414, "Fr. 4'892.00"],
        [420, 414, 'Fr. 396.25'],
      ],
      'rows',
      { quote_number: 'OFF-55', total_price: 4892 },
    ],
  ])('%s', (_case, runs, order, expected) => {
    expect(read(runs, order)).toMatchObject(expected);
  });

  it.each<[string, Run[], 'rows' | 'columns']>([
    [
      'two unlabelled address blocks side by side, each company named once',
      [
        [40, 60, 'Adatum Corporation'],
        [40, 74, 'Station Road 21'],
        [340, 60, 'CRONUS DE'],
        [340, 74, 'Hofstraße 12'],
        [40, 130, 'Invoice 103767'],
      ],
      'columns',
    ],
    [
      'a letterhead that names the company the customer block names too',
      [
        [40, 60, 'Delta Components'],
        [40, 74, '3661 Station Street'],
        [40, 120, 'Invoicing address:'],
        [40, 134, 'Delta Components, Kevin Clarke'],
        [40, 148, '3661 Station Street'],
        [40, 200, 'Quotation # SO008'],
      ],
      'rows',
    ],
    [
      'a seller label and a legal notice that name different companies',
      [
        [40, 60, 'Supplier: Alpha Metals GmbH'],
        [40, 130, 'Offer no. 4410'],
        [40, 780, 'Beta Holding GmbH - Handelsregister HRB 998'],
      ],
      'rows',
    ],
  ])('leaves the supplier empty: %s', (_case, runs, order) => {
    expect(read(runs, order).supplier).toBeNull();
  });

  it('gives no payment terms from a table header that begins with Payment', () => {
    const quote = read([
      [40, 40, 'Offer no. 8812'],
      [40, 100, 'Payment'],
      [200, 100, 'Date'],
      [400, 100, 'Amount'],
      [40, 114, 'Advance'],
      [200, 114, '01.04.2026'],
      [400, 114, 'EUR 300.00'],
    ]);
    expect(quote.payment_terms).toBeNull();
  });
});

describe('reading by layout: line-item tables', () => {
  const header = ['Description', 'Qty', 'Unit price', 'Amount'];
  const rows = [
    ['Hex bolts M8', '1,000', '0.12', '120.00'],
    ['Washers M8', '1,000', '0.03', '30.00'],
    ['Nuts M8', '500', '0.10', '50.00'],
  ];

  const lines = [
    { item: 'Hex bolts M8', quantity: 1000, unit: null, unit_price: 0.12, amount: 120 },
    { item: 'Washers M8', quantity: 1000, unit: null, unit_price: 0.03, amount: 30 },
    { item: 'Nuts M8', quantity: 500, unit: null, unit_price: 0.1, amount: 50 },
  ];
  it.each<[string, string[][], string, typeof lines | undefined]>([
    ['every line computes and they add up to the stated subtotal', rows, '200.00', lines],
    [
      'a line whose quantity × unit price is not its amount',
      [rows[0], ['Washers M8', '1,000', '0.03', '35.00']],
      '155.00',
      undefined,
    ],
    ['lines that do not add up to the stated subtotal', rows, '210.00', undefined],
  ])('a table where %s', (_case, table_rows, stated, expected) => {
    const quote = read([...table(header, table_rows), [340, 500, 'Subtotal'], [450, 500, `EUR ${stated}`]]);
    expect(quote.lines).toEqual(expected);
    expect(quote.total_includes_tax).toBe(false);
  });

  // Five columns: a location repeated on every line beside the item's description.
  const five = (header: readonly string[], table_rows: ReadonlyArray<readonly string[]>): Run[] => [
    ...[header, ...table_rows].flatMap((row, line) =>
      row.map((cell, at): Run => [[40, 130, 300, 380, 460][at]!, 400 + 20 * line, cell]),
    ),
    [380, 500, 'Subtotal'],
    [460, 500, 'EUR 80.00'],
  ];
  it.each<[string, string[], string[][]]>([
    [
      'the column its header names, not the warehouse before it',
      ['Bodega', 'Descripción', 'Cantidad', 'Precio', 'Importe'],
      [
        ['Almacén Central', 'Tornillos M10 inox', '100', '0.50', '50.00'],
        ['Almacén Central', 'Arandelas M10', '100', '0.30', '30.00'],
      ],
    ],
    [
      'the widest text that changes from line to line, where no header names it',
      ['Lager', 'Code', 'Menge', 'Preis', 'Betrag'],
      [
        ['Hauptlager Nord', 'Tornillos M10 inox', '100', '0.50', '50.00'],
        ['Hauptlager Nord', 'Arandelas M10', '100', '0.30', '30.00'],
      ],
    ],
  ])('describes each line by %s', (_case, header_cells, table_rows) => {
    expect(read(five(header_cells, table_rows)).lines?.map((line) => line.item)).toEqual([
      'Tornillos M10 inox',
      'Arandelas M10',
    ]);
  });

  it('reads quantity, unit and unit price from one priced line, with its unit', () => {
    const quote = read([
      ...table(
        ['Description', 'Quantity', 'Unit price', 'Total'],
        [['Copper wire', '500 kg', 'EUR 2.40', 'EUR 1,200.00']],
      ),
      [340, 500, 'Net total'],
      [450, 500, 'EUR 1,200.00'],
    ]);
    expect(quote).toMatchObject({ item: 'Copper wire', quantity: 500, unit_price: 2.4, total_price: 1200 });
    expect(quote.lines).toEqual([{ item: 'Copper wire', quantity: 500, unit: 'kg', unit_price: 2.4, amount: 1200 }]);
  });

  it('splits a run at the wide gaps its own text holds, as a table drawn one line per run', () => {
    const quote = read([
      [40, 400, 'Description   Quantity   Unit price   Amount'],
      [40, 420, 'Oak boards 27 mm   400 pcs   EUR 2.20   EUR 880.00'],
      [40, 440, 'Net total   EUR 880.00'],
    ]);
    expect(quote).toMatchObject({ item: 'Oak boards 27 mm', quantity: 400, unit_price: 2.2, total_price: 880 });
  });

  it('reads once a text drawn twice over itself, as emboldened text is', () => {
    const once: Run[] = [
      [380, 50, 'Kestrel Fitness Studio', 20],
      [400, 64, 'Nagar Road, Amravati'],
      [55, 140, 'QUOTATION TO :', 20],
      [55, 160, 'Rahul Patil', 20],
      [406, 356, 'SUBTOTAL'],
      [491, 356, '₹2128'],
    ];
    // Each run again, a fraction of a point aside.
    const quote = read([...once, ...once.map(([x, y, text, size]): Run => [x + 0.4, y + 0.2, text, size])]);
    expect(quote).toMatchObject({ supplier: 'Kestrel Fitness Studio', total_price: 2128 });
  });

  it('says that the only total includes tax', () => {
    const quote = read([
      [40, 40, 'Quotation no. 9001'],
      // Priced with tax: the total less its tax is printed nowhere.
      ...table(header, [['Nuts M8', '500', '0.12', '60.00']]),
      [340, 500, 'VAT 20 %'],
      [450, 500, 'EUR 10.00'],
      [340, 514, 'Total'],
      [450, 514, 'EUR 60.00'],
    ]);
    expect(quote.total_includes_tax).toBe(true);
    expect(quote.total_price).toBeNull();
  });

  it('adds the lines and the tax basis to a quote read by the model', () => {
    const { text, pages } = positioned_document([
      ...table(header, rows),
      [340, 500, 'Subtotal'],
      [450, 500, 'EUR 200.00'],
    ]);
    const quote = read_quote_with_model({ supplier_legal_name: null }, text, 'offer.pdf', pages);
    expect(quote.lines).toHaveLength(3);
    expect(quote.total_includes_tax).toBe(false);
  });
});

describe('reading by layout: totals before and with tax', () => {
  const priced = (amount: string): Run[] => [
    [40, 40, 'Angebot Nr. 4471'],
    ...table(['Bezeichnung', 'Menge', 'Preis', 'Betrag'], [['Kabelkanal 200 mm', '1', amount, amount]]),
  ];

  it.each<[string, Run[], number | null, boolean | undefined]>([
    [
      'a header row that names the tax rate over the net, the tax and the payable amounts',
      [
        ...priced('119,44'),
        [40, 480, 'Základ dane'],
        [200, 480, 'DPH 23 %'],
        [400, 480, 'Celkom k úhrade'],
        [40, 494, '119,44 €'],
        [200, 494, '27,47 €'],
        [400, 494, '146,91 €'],
      ],
      119.44,
      false,
    ],
    [
      'a total named by the tax it leaves out, in Swiss German',
      [
        ...priced('2’000.00'),
        [340, 480, 'Total exkl. MWST'],
        [450, 480, 'CHF 2’000.00'],
        [340, 494, 'MWST 8.1 %'],
        [450, 494, 'CHF 162.00'],
        [340, 508, 'Gesamttotal inkl. MWST'],
        [450, 508, 'CHF 2’162.00'],
      ],
      2000,
      false,
    ],
    [
      'a gross-priced quote whose tax line says the tax is contained',
      [
        ...priced('2.284,00 €'),
        [340, 480, 'Gesamtbetrag inkl. MwSt.'],
        [450, 480, '2.284,00 €'],
        [340, 494, 'enthaltene MwSt. 19 %'],
        [450, 494, '364,67 €'],
      ],
      2284,
      true,
    ],
    [
      'the payable amount and the tax it holds side by side, under their labels',
      [
        ...priced('882,09'),
        [40, 480, 'Montant TTC'],
        [300, 480, 'dont TVA 21 %'],
        [40, 494, '882,09 €'],
        [300, 494, '153,09 €'],
      ],
      882.09,
      true,
    ],
    [
      'a contained tax beside a printed amount that is the total less its tax, under an unknown label',
      [
        ...priced('1.919,33 €'),
        [340, 466, 'Warenwert'],
        [450, 466, '1.919,33 €'],
        [340, 480, 'Gesamtbetrag inkl. MwSt.'],
        [450, 480, '2.284,00 €'],
        [340, 494, 'enthaltene MwSt. 19 %'],
        [450, 494, '364,67 €'],
      ],
      1919.33,
      false,
    ],
    [
      'the total less its tax printed in the table’s totals row, beside the tax and the total',
      [
        [40, 40, 'Invoice no. 4471'],
        [40, 80, 'Product'],
        [200, 80, 'Qty'],
        [260, 80, 'Price'],
        [340, 80, 'Tax'],
        [450, 80, 'Total'],
        [40, 100, 'Memory card 16 GB'],
        [200, 100, '1'],
        [260, 100, '278.61'],
        [340, 100, '40.39'],
        [450, 100, '319.00'],
        [160, 130, 'Total'],
        [200, 130, '1'],
        [260, 130, '278.61'],
        [340, 130, '40.39'],
        [450, 130, '319.00'],
        [340, 160, 'Grand Total'],
        [450, 160, 'Rs 319.00'],
      ],
      278.61,
      false,
    ],
    [
      'an amount paid that is the total less its tax is no amount before tax',
      [
        ...priced('1.000,00 €'),
        [340, 466, 'Anzahlung'],
        [450, 466, '1.000,00 €'],
        [340, 480, 'Gesamtbetrag'],
        [450, 480, '1.190,00 €'],
        [340, 494, 'MwSt. 19 %'],
        [450, 494, '190,00 €'],
      ],
      null,
      true,
    ],
    [
      'a totals row under the headings of its columns, below rows of sections',
      [
        ...priced('24,99'),
        [300, 480, 'Montant EUR HT'],
        [400, 480, 'Montant TVA'],
        [480, 480, 'Montant EUR TTC'],
        [40, 496, 'Abonnements et options'],
        [320, 496, '24,99'],
        [420, 496, '5,00'],
        [500, 496, '29,99'],
        [40, 508, 'Communications'],
        [320, 508, '0,00'],
        [420, 508, '0,00'],
        [500, 508, '0,00'],
        [40, 530, 'Total facture'],
        [320, 530, '24,99'],
        [420, 530, '5,00'],
        [500, 530, '29,99'],
      ],
      24.99,
      false,
    ],
    [
      'a tax summary headed by its base, its tax and its sum',
      [
        ...priced('350,00'),
        [260, 480, 'Sadzba DPH'],
        [360, 480, 'Základ'],
        [440, 480, 'DPH'],
        [520, 480, 'Spolu'],
        [260, 496, '23 %'],
        [360, 496, '350,00'],
        [440, 496, '80,50'],
        [520, 496, '430,50'],
      ],
      350,
      false,
    ],
    [
      'a payable amount beside its label under a table whose amount column is net',
      [
        [40, 40, 'OFERTA 2027/397'],
        [40, 80, 'Lp.'],
        [75, 80, 'Nazwa'],
        [311, 80, 'Ilość'],
        [386, 80, 'Cena jedn. netto'],
        [484, 80, 'Wartość netto'],
        [40, 95, '1'],
        [75, 95, 'Korytko kablowe 200 mm'],
        [319, 95, '25'],
        [431, 95, '34,82'],
        [514, 95, '870,50'],
        [340, 120, 'Kwota netto'],
        [487, 120, 'PLN 870,50'],
        [340, 135, 'VAT 23%'],
        [487, 135, 'PLN 200,22'],
        [340, 150, 'Do zapłaty'],
        [487, 150, 'PLN 1 070,72'],
      ],
      870.5,
      false,
    ],
    [
      'rows of sections under amount headings, with no totals row, give no total',
      [
        ...priced('24,99'),
        [300, 480, 'Montant HT'],
        [400, 480, 'Montant TVA'],
        [480, 480, 'Montant TTC'],
        [40, 496, 'Abonnements et options'],
        [320, 496, '24,99'],
        [420, 496, '5,00'],
        [500, 496, '29,99'],
        [40, 508, 'Communications'],
        [320, 508, '10,00'],
        [420, 508, '2,00'],
        [500, 508, '12,00'],
      ],
      null,
      undefined,
    ],
  ])('%s', (_case, runs, total, includes_tax) => {
    const quote = read(runs);
    expect(quote.total_price).toBe(total);
    expect(quote.total_includes_tax).toBe(includes_tax);
  });
});

describe('reading by layout: the quote number', () => {
  const with_table = (runs: Run[]): Run[] => [
    ...runs,
    ...table(['Popis', 'Množstvo', 'Cena', 'Spolu'], [['Sada ložísk', '2', '59,72', '119,44']]),
  ];

  it.each<[string, Run[], string | null]>([
    [
      'a label heading its column in a grid beside the customer block (Czech)',
      [
        [40, 100, 'Zákazník:'],
        [250, 100, 'Číslo nabídky'],
        [400, 100, 'Datum vystavení'],
        [40, 114, 'Kučera Automatizace s.r.o.'],
        [250, 114, '489075'],
        [400, 114, '27.11.2026'],
      ],
      '489075',
    ],
    [
      'a Slovak number label beside its value',
      [
        [300, 100, 'Číslo ponuky'],
        [420, 100, '2026/795'],
      ],
      '2026/795',
    ],
    [
      'a Spanish mark written N.º',
      [
        [300, 100, 'Presupuesto N.º'],
        [420, 100, 'P279344'],
      ],
      'P279344',
    ],
    ['a Swiss compound label', [[40, 100, 'Offertnummer 86369']], '86369'],
    [
      'the mark before the document word, heading its column (French)',
      [
        [40, 100, 'N° de devis'],
        [200, 100, 'Date'],
        [320, 100, 'N° client'],
        [40, 114, 'DEV277677'],
        [200, 114, '22/05/2026'],
        [320, 114, '55554'],
      ],
      'DEV277677',
    ],
    [
      'a quote reference heading its column beside the customer block (French)',
      [
        [40, 100, 'Client:'],
        [250, 100, 'Référence devis'],
        [400, 100, 'Date'],
        [40, 114, 'Lefèvre Électricité SAS'],
        [250, 114, '757426'],
        [400, 114, '24/04/2026'],
      ],
      '757426',
    ],
    ['a title of several words with its number', [[40, 100, 'Offre de prix DEV264236']], 'DEV264236'],
    [
      'a bare mark beside the number under the title',
      [
        [40, 90, 'Angebot'],
        [40, 104, 'Nr.'],
        [200, 104, '2027/156'],
      ],
      '2027/156',
    ],
    [
      'a bare mark and the number in one cell',
      [
        [300, 60, 'Nummer 191287'],
        [40, 150, 'OFFERTE'],
      ],
      '191287',
    ],
    [
      'the title over a bare mark and its number',
      [
        [40, 90, 'ANGEBOT'],
        [40, 104, 'Nr. 2026/214'],
      ],
      '2026/214',
    ],
    [
      'a bare mark heading its column in a grid under the title',
      [
        [40, 90, 'Kostenvoranschlag'],
        [40, 104, 'Nr.'],
        [200, 104, 'Datum'],
        [320, 104, 'Kunden-Nr.'],
        [40, 118, 'AN-2027-6496'],
        [200, 118, '10.08.2026'],
        [320, 118, '53553'],
      ],
      'AN-2027-6496',
    ],
    [
      'a bare mark heading the first column of the table, over its first row',
      [
        [40, 90, 'NABÍDKA'],
        [40, 120, 'Č.'],
        [75, 120, 'Popis'],
        [293, 120, 'Množství'],
        [513, 120, 'Celkem'],
        [40, 135, '1'],
        [75, 135, 'Montáž a uvedení do provozu'],
        [321, 135, '15'],
        [503, 135, '13.654,50'],
      ],
      null,
    ],
    [
      'a bare mark in a document that no title names',
      [
        [40, 104, 'Nr.'],
        [200, 104, '4711'],
      ],
      null,
    ],
  ])('%s', (_case, runs, number) => {
    expect(read(with_table(runs)).quote_number).toBe(number);
  });
});

describe('reading by layout: the supplier', () => {
  const with_table = (runs: Run[]): Run[] => [
    ...runs,
    [40, 300, 'Oferta nr 473560'],
    ...table(['Nazwa', 'Ilość', 'Cena', 'Wartość'], [['Wąż hydrauliczny', '4', '118,59', '474,36']]),
  ];

  it.each<[string, Run[], 'rows' | 'columns', string | null]>([
    [
      'a letterhead printed once, above a labelled customer block, with no legal notice',
      [
        [40, 40, 'Lewandowski Stal sp. z o.o.'],
        [40, 54, 'ul. Przemysłowa 12'],
        [40, 68, '30-001 Kraków'],
        [40, 120, 'Nabywca:'],
        [40, 134, 'Wójcik Opakowania S.A.'],
        [40, 148, 'ul. Długa 5'],
      ],
      'rows',
      'Lewandowski Stal sp. z o.o.',
    ],
    [
      'the seller’s block on the left, level with the customer’s label on the right',
      [
        [40, 60, 'Smit Automatisering BV'],
        [40, 74, 'Meir 12'],
        [40, 88, '9000 Gent'],
        [340, 60, 'Klant:'],
        [340, 74, 'Visser Verpakkingen N.V.'],
        [340, 88, 'Veldstraat 5'],
      ],
      'rows',
      'Smit Automatisering BV',
    ],
    [
      'the customer’s label on the left and the seller’s block on the right, drawn column by column',
      [
        [40, 60, 'Příjemce:'],
        [40, 74, 'Černý Hydraulika s.r.o.'],
        [40, 88, 'Náměstí Míru 5'],
        [340, 60, 'Kučera Automatizace s.r.o.'],
        [340, 74, 'Průmyslová 12'],
        [340, 88, '460 01 Liberec'],
      ],
      'columns',
      'Kučera Automatizace s.r.o.',
    ],
    [
      'a Dutch seller label',
      [
        [40, 60, 'Van:'],
        [40, 74, 'Jansen Elektrotechniek N.V.'],
        [40, 88, 'Stationsplein 44'],
      ],
      'rows',
      'Jansen Elektrotechniek N.V.',
    ],
    [
      'the customer named by "Angebot für", the seller in the other column',
      [
        [40, 60, 'Angebot für:'],
        [40, 74, 'Müller Maschinenbau GmbH'],
        [40, 88, 'Gewerbepark 3'],
        [340, 60, 'Hoffmann Verpackung AG'],
        [340, 74, 'Lindenallee 44'],
        [340, 88, '70173 Stuttgart'],
      ],
      'rows',
      'Hoffmann Verpackung AG',
    ],
    [
      'two unlabelled blocks, one named like the mail domain of the contact details',
      [
        [40, 60, 'Adatum Corporation'],
        [40, 74, 'Station Road 21'],
        [340, 60, 'CRONUS DE'],
        [340, 74, 'Hofstraße 12'],
        [40, 760, 'VAT Registration No.   DE777777777   Email   info@cronus.com'],
      ],
      'columns',
      'CRONUS DE',
    ],
    [
      'a title that begins with the name the domain spells, and the name alone under it',
      [
        [160, 40, 'Rivadeco Proforma Invoice', 24],
        [280, 90, 'Riva Deco'],
        [200, 104, 'www.rivadeco.com | email: rivadecoshop@gmail.com'],
        [40, 160, 'Nom de client: Karim'],
      ],
      'rows',
      'Riva Deco',
    ],
    [
      'a name whose first words spell the domain, over the address in the footer',
      [
        [40, 40, 'Jonas', 30],
        [40, 80, 'Peeters', 30],
        [40, 120, 'Design', 30],
        [40, 170, 'Stad Gent'],
        [40, 184, 'Botermarkt 1'],
        [40, 760, 'Jonas Peeters Design'],
        [40, 774, 'Kerkstraat 18'],
        [300, 774, 'E: info@jonaspeeters.be'],
      ],
      'columns',
      'Jonas Peeters Design',
    ],
    [
      'two companies each named once, the sender line’s spelled like the mail domain',
      [
        [160, 40, 'LESMAT, spol. s r. o., Hlavná 5, 821 03 Bratislava', 8],
        [40, 100, 'STAVBA PLUS, s. r. o.'],
        [40, 114, 'Mudrochova 2'],
        [40, 700, 'E-mail: obchod@lesmat.sk'],
      ],
      'rows',
      'LESMAT, spol. s r. o.',
    ],
    [
      'two unlabelled blocks and a mail domain that is a shared mail service',
      [
        [40, 60, 'Adatum Corporation'],
        [40, 74, 'Station Road 21'],
        [340, 60, 'Gmail Trading'],
        [340, 74, 'Hofstraße 12'],
        [40, 760, 'Email   orders@gmail.com'],
      ],
      'columns',
      null,
    ],
    [
      'two unlabelled blocks and a site under a top-level name kept for examples',
      [
        [40, 60, 'Adatum Corporation'],
        [40, 74, 'Station Road 21'],
        [340, 60, 'Cronus'],
        [340, 74, 'Hofstraße 12'],
        [40, 760, 'Site   https://cronus.example'],
      ],
      'columns',
      null,
    ],
    [
      'a letterhead above the block of the customer the quote is made out to',
      [
        [494, 80, 'Foo Bar'],
        [509, 92, '1 Baz'],
        [448, 128, 'Email: foo@bar.baz'],
        [277, 168, 'QUOTE', 14],
        [72, 193, 'Quote To:'],
        [72, 205, 'Harrow Designs'],
        [72, 217, 'Sim City'],
      ],
      'rows',
      'Foo Bar',
    ],
    [
      'a company heading level with the customer’s heading, each over its own block',
      [
        [40, 60, 'Société'],
        [300, 60, 'Client'],
        [40, 84, 'Atelier Moreau'],
        [300, 84, 'Boulangerie Petit'],
        [40, 98, '12 rue des Artisans, 75000 Paris'],
        [300, 98, '5 avenue des Tests, 69000 Lyon'],
      ],
      'rows',
      'Atelier Moreau',
    ],
    [
      'a company label and its value on the line that names the customer',
      [
        [140, 40, 'Empresa: CLIMATEC24'],
        [420, 40, 'Cliente: Hotel Sol'],
        [140, 60, 'Teléfono: 0412-5431092'],
      ],
      'rows',
      'CLIMATEC24',
    ],
    [
      'a company label with no customer’s label level with it names nobody',
      [
        [40, 40, 'Cliente: Hotel Sol'],
        [40, 60, 'Empresa: CLIMATEC24'],
        [40, 74, 'Calle Mayor 5'],
      ],
      'rows',
      null,
    ],
    [
      'a block beside the customer’s label that is a grid of labels, not a company',
      [
        [40, 60, 'Klant:'],
        [40, 74, 'Visser Verpakkingen N.V.'],
        [40, 88, 'Veldstraat 5'],
        [340, 60, 'Nummer'],
        [340, 74, 'OF-2027-0802'],
      ],
      'rows',
      null,
    ],
  ])('%s', (_case, runs, order, supplier) => {
    expect(read(with_table(runs), order).supplier).toBe(supplier);
  });
});
