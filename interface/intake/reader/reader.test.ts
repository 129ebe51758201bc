import { describe, expect, it } from 'vitest';
import { read_quote_without_model } from '../index';
import { reader_answer } from './read_quote_without_model';
import { amounts_in } from './amounts';

const text = (...lines: string[]) => lines.join('\n') + '\n';
const read = (document: string, filename = 'quote.pdf') => read_quote_without_model(document, filename);

describe('document number: label families and layouts', () => {
  it.each([
    ['English, label and value on one line', text('Quotation no. Q-2026-17', 'Date: 01.02.2026'), 'Q-2026-17'],
    ['English with a hash', text('Quote #  SO008'), 'SO008'],
    ['German compound label', text('Rechnungsnummer: R0005532486'), 'R0005532486'],
    ['German document word and Nr.', text('Angebot Nr. 4711', 'Datum: 01.02.2026'), '4711'],
    [
      'German compound document word with a note',
      text('Handelsrechnung (380)   Nr. 471102   vom   05.06.2018'),
      '471102',
    ],
    ['French', text('Devis n° DV-2026-031'), 'DV-2026-031'],
    ['Dutch', text('Offerte nr. 2026/118'), '2026/118'],
    ['Czech', text('Nabídka č. NB-77'), 'NB-77'],
    ['Spanish', text('Presupuesto nº P-2026-9'), 'P-2026-9'],
    ['Italian', text('Offerta n. 55/2026'), '55/2026'],
    ['Polish', text('Oferta nr OF/12/2026'), 'OF/12/2026'],
    ['value under its label', text('FACTURA', 'INV/2024/00005', 'FECHA'), 'INV/2024/00005'],
    [
      'a number in groups in the cell beside its label, under an order number',
      text('Numero de Orden   ES9812110233', 'Factura   1 24 0005 0001201345'),
      '1 24 0005 0001201345',
    ],
    ['a hyphenated number mark', text('Beleg-Nr   : R87654321012345'), 'R87654321012345'],
    [
      'a German compound label cut short',
      text('Rechnung   Seite 1', 'Rechnungsnr.   30064443   Kundennr.   47774'),
      '30064443',
    ],
    ['an identifier of the estimate', text('Estimate ID: EST-1001', 'Date: 2025-06-10'), 'EST-1001'],
    ['Slovak', text('FAKTÚRA 20260002'), '20260002'],
    ...[
      ['Kalkulace CN264114', 'CN264114'],
      ['Kostenangebot 2026/536', '2026/536'],
      ['Faktura proforma nr PF/12/2026', 'PF/12/2026'],
      ['Proforma factuur nr. 828212', '828212'],
      ['Estimation DEV-2026-5092', 'DEV-2026-5092'],
      ['Č. ponuky   CP-2026-9476', 'CP-2026-9476'],
      ['KV-Nr.   500628', '500628'],
    ].map(([line, number]): [string, string, string] => [`the title or label "${line}"`, text(line), number]),
    ['a credit note', text('Avoir AV-2017-0005', 'Facture liée   FA-2017-0010'), 'AV-2017-0005'],

    [
      'value before its label, as a right-to-left cell reads',
      text('993548900 Factuurnummer:', '6669263 Klantnummer:'),
      '993548900',
    ],
  ])('%s', (_case, document, number) => {
    expect(reader_answer(document, 'quote.pdf').quote_number).toBe(number);
  });

  it.each([
    ['a date after the document word', text('Invoice Date   11/03/2017')],
    ['a number broken by spaces', text('Invoice   # RE-20 201121 /50 8   issued at')],
    ['a customer number and an order number only', text('Kundennummer: K0100077603', 'Bestellung Nr. 2018-471331')],
    ['two different numbers', text('Quotation no. Q-1001', 'Quotation no. Q-1002')],
    ['an amount after the document word', text('Honorar nach Angebot 2240,00 € ohne Auslagen')],
    ['an amount with a decimal point after the document word', text('Total as per quotation 2240.00 EUR')],
    ['the page beside the title', text('Rechnung   Seite 1')],
  ])('reads none from %s', (_case, document) => {
    expect(reader_answer(document, 'quote.pdf').quote_number).toBeNull();
  });

  it('settles two different numbers by the one the file is named after', () => {
    const document = text('Quotation no. Q-1001', 'Revised quotation no. Q-1002');
    expect(reader_answer(document, 'Q-1002 revised.pdf').quote_number).toBe('Q-1002');
  });
});

describe('supplier', () => {
  it.each([
    [
      'a labelled seller on the next line',
      text('De :', 'Gandi SAS', '63 Boulevard Massena', 'Pour :', 'Squilik SARL'),
      'Gandi SAS',
    ],
    [
      'the whole name under the seller label, though it goes on after its legal form',
      text('Verkäufer', 'Nordhafen AG Bremen', 'Hafenstraße 3', 'Käufer', 'Kunden GmbH'),
      'Nordhafen AG Bremen',
    ],
    [
      'the full legal name where the domain spells only its first word',
      text('Invoice no. 1001', 'Lumora', 'Lumora Systems GmbH', 'Hafenweg 4', 'office@lumora.de'),
      'Lumora Systems GmbH',
    ],
    [
      'a seller block with a name line',
      text('Verkäufer', 'Nummer: 549910', 'Name:   Lieferant GmbH', 'Käufer', 'Name:   Kunden AG'),
      'Lieferant GmbH',
    ],
    [
      "the customer's company named first, under its label",
      text(
        'Bill to:',
        'Northwind Trading Ltd',
        '12 Harbour Road',
        'Invoice no. 1001',
        'Acme Tools GmbH | Industriestr. 5 | 60486 Frankfurt',
        'Acme Tools GmbH, Geschäftsführer: A. Muster',
      ),
      'Acme Tools GmbH',
    ],
    [
      'a Czech customer block',
      text('Odběratel:', 'Stavby Brno s.r.o.', 'Dodavatel:', 'Kovo Plus a.s.'),
      'Kovo Plus a.s.',
    ],
    ...[
      ['the parties of a work contract, Czech', 'Objednatel:', 'Zhotovitel:'],
      ['the parties of a work contract, Slovak', 'Objednávateľ:', 'Zhotoviteľ:'],
      ['a Spanish salutation over the customer', 'Señor(es):', 'Datos del proveedor:'],
    ].map(([name, customer, seller]): [string, string, string] => [
      name,
      text(customer, 'Stavby Brno s.r.o.', 'Hlavní 5', seller, 'Kovo Plus a.s.', 'Nádražní 12', 'Stavby Brno s.r.o.'),
      'Kovo Plus a.s.',
    ]),
    [
      'a name with words in lower case, alone between dashes',
      text(
        "Au bon moulin SARL - 1242 chemin de l'olive - 84340 Malaucène",
        'Invoice FA-2017-0008',
        'SARL au capital de 120 000,00 €',
      ),
      'Au bon moulin SARL',
    ],
    [
      'a comma before the legal form',
      text('Northwind Traders, Inc. | 12 Harbour Road', 'Quote no. 77', 'Thank you — Northwind Traders, Inc.'),
      'Northwind Traders, Inc.',
    ],
    [
      'the payee in the bank details',
      text('Facture n° 2022089083', 'Virement   BRED BANQUE POPULAIRE – Titulaire du compte : NETPRESSE'),
      'NETPRESSE',
    ],
    [
      'a name spelled like the web address',
      text(
        'Invoice INV/2023/03/0008',
        'Global Wholesaler',
        'Azure Interior',
        '4557 De Silva St',
        'azure.Interior24@example.com   http://www.azure-interior.com',
      ),
      'Azure Interior',
    ],
    [
      'the name printed in letterhead and footer',
      text('Hetzner Online GmbH   Industriestr. 25', 'Usegroup', 'Hetzner Online GmbH • Industriestr. 25'),
      'Hetzner Online GmbH',
    ],
  ])('%s', (_case, document, supplier) => {
    expect(reader_answer(document, 'quote.pdf').supplier_legal_name).toBe(supplier);
  });

  it.each([
    [
      'a phone line holding a company name',
      text('Telefon: 01234/987654 Acme GmbH', 'Rechnung Nr. 42', 'Summe netto   1.420,00'),
    ],
    ['a tax-id line holding a company name', text('USt-IdNr. DE123456789 Acme GmbH', 'Rechnung Nr. 42')],
    ['a bank in the details', text('Bankverbindung:   Deutsche Bank AG', 'Rechnung Nr. 42')],
    ['two companies named once each, no label', text('Alpha Trading GmbH', 'Beta Handel GmbH', 'Rechnung Nr. 42')],
    ['only the legal notice', text('SARL au capital de 10 000 €', 'Facture n° 2022089083')],
    [
      "a customer's name spelled like the customer's web address",
      text('Bill to:', 'Taylor Store', 'www.taylorstore.com', 'Invoice no. 1001'),
    ],
    ['a mail service for a domain', text('Sammy Maystone', 'sammymaystone@gmail.com', 'Invoice no. 1001')],
    [
      'a trade name stacked on the legal name, the domain spelling only its first word',
      text('Invoice no. 1001', 'Vendor Trade Name', 'The Supplier', '12 Quay Street', 'me@vendor.com'),
    ],
    [
      'two companies tied, with a payee beside them',
      text('Alpha Trading GmbH', 'Beta Handel GmbH', 'Account holder: Gamma'),
    ],
  ])('reads none from %s', (_case, document) => {
    expect(reader_answer(document, 'quote.pdf').supplier_legal_name).toBeNull();
  });

  it('does not take a phone line at the top of the page for the supplier', () => {
    const quote = read(text('Telefon: 01234/987654 Acme GmbH', 'Rechnung Nr. 42', 'Summe netto   1.420,00'));
    expect(quote).toMatchObject({ supplier: null, quote_number: '42', total_price: 1420 });
  });
});

describe('currency', () => {
  it.each([
    ['a labelled code', text('Währung:   EUR', 'Summe netto   1.420,00 €'), 'EUR'],
    ['codes beside amounts', text('Total   CZK 12 500,00'), 'CZK'],
    ['Czech crowns after the amount', text('Celkem bez DPH   12 500,00 Kč'), 'Kč'],
    ['Polish złoty', text('Razem netto   1 250,00 zł'), 'zł'],
    ['euro sign only', text('Netto   87,39 €'), '€'],
    ['a dollar with no other dollar', text('Subtotal   $ 262.90'), '$'],
    ['a dollar beside its code', text('Subtotal   $ 262.90', 'All prices in USD'), 'USD'],
    ['a code heading the amount column', text('Artikel   Menge   Betrag EUR', 'Schrauben   10   120,00'), 'EUR'],
    ['a code in brackets in a header', text('Item   Qty   Price (GBP)', 'Bolts   10   12.00'), 'GBP'],
    [
      'the code of the amounts, not another account in the bank details',
      text('Total   CHF 1’250.00', 'Bank: IBAN CH93 0076 2011 6238 5295 7 · EUR account DE12 5001 0517 0648 4898 90'),
      'CHF',
    ],
    [
      'a code only in the bank details, with a sign that agrees',
      text('Netto   87,39 €', 'EUR account: IBAN DE12 5001 0517'),
      'EUR',
    ],
    [
      'a code beside the amounts over a currency written out',
      text('Total   EUR 100.00', 'Paid by card in US dollars'),
      'EUR',
    ],
    [
      'a dollar named with its country',
      text('All charges and prices are in US Dollars', 'Total   $4.11'),
      'US Dollars',
    ],
    [
      'an amount in words naming the currency with its country',
      text(
        'TOTAL TTC   287 254 561,72 DA',
        'Arrêté à la somme de : deux cent quatre-vingt-sept millions DINARS ALGÉRIENS',
      ),
      'DINARS ALGÉRIENS',
    ],
  ])('%s', (_case, document, currency) => {
    expect(reader_answer(document, 'quote.pdf').currency_code).toBe(currency);
  });

  it.each([
    ['two currencies', text('Net total   EUR 100.00', 'Shipping   USD 20.00')],
    ['a dollar that may be Canadian', text('Total   C$ 100.00', 'Deposit   $ 20.00')],
    ['no code or sign', text('TOTAL PARCIAL   1419.00')],
    ['a code that is a word of the text', text('Drawings supplied as CAD files', 'Total   1,419.00')],
    ['a bank account in another currency than the sign', text('Netto   87,39 €', 'USD account: IBAN DE12 5001 0517')],
    ['CFA francs beside a euro equivalent', text('Net à payer   708 000 CFA', '1 079 EUR')],
    ['crowns that may be Swedish, Danish or Norwegian', text('Summa   1 250,00 kr', 'Frakt   EUR 20,00')],
    ['two currencies written out', text('Total   100.00', 'US dollars or Canadian dollars accepted')],
    ['dinars without their country', text('Total   45 000 DA', 'Quarante-cinq mille dinars')],
  ])('reads none from %s', (_case, document) => {
    expect(reader_answer(document, 'quote.pdf').currency_code).toBeNull();
  });
});

describe('total', () => {
  it.each([
    [
      'net beside VAT and gross, German',
      text('Summe netto   1.420,00', 'Umsatzsteuer 19%   269,80', 'Rechnungsbetrag   1.589,80'),
      1420,
    ],
    [
      'net after the gross, Dutch',
      text('Subtotaal   € 717,97 Exclusief BTW   € 593,36', 'BTW 21%   € 124,61', 'Totaal   € 717,97'),
      593.36,
    ],
    ['French HT', text('Total HT :   46,68 €', 'TVA 20% :   9,34 €', 'Total TTC :   56,02 €'), 46.68],
    ['a note in the label', text('Nettobetrag   (zzgl. 19,00% MwSt.)   376,37', 'Summe gesamt   447,88'), 376.37],
    [
      'section subtotals then the document subtotal',
      text(
        'Subtotal   $ 112.00',
        'Subtotal   $ 150.90',
        'Subtotal   $ 262.90',
        'Tax 15% on $ 112.90   $ 16.94',
        'Total   $ 279.84',
      ),
      262.9,
    ],
    [
      'labels stacked above their amounts',
      text('Sous-total', 'Taxe sur la valeur ajoutée 20%', 'Total     EUR', '91,64 €', '18,33 €', '109,97 €'),
      91.64,
    ],
    [
      'amounts stacked above their labels',
      text('$127.50', '$0.00', '$127.50', 'Subtotal:', 'Tax (0%):', 'Total:'),
      127.5,
    ],
    [
      'the tax basis in brackets after the total',
      text('Total Amount (HT):   34550.00', 'TVA (19%):   6564.50', 'Total Amount (TTC):   41114.50'),
      34550,
    ],
    [
      'an amount word with the tax it leaves out',
      text('Total Amount Without VAT:   300,00 EUR', 'Total VAT Amount   60,00', 'Total Gross Amount   360,00 EUR'),
      300,
    ],
    [
      'the sum of the positions where no net total is printed',
      text('Positionstotal   CHF 4’410.00', 'MWST 8.1 %   CHF 357.21', 'Endtotal   CHF 4’767.21'),
      4410,
    ],
    [
      'the tax base and the sum to pay, French',
      text('Base HT   EUR 2 268,84', 'TVA 21 %   EUR 476,46', 'Somme à payer   EUR 2 745,30'),
      2268.84,
    ],
    [
      'net and gross by their shorthand, Polish',
      text('Kwota netto   PLN 870,50', 'VAT 23%   PLN 200,22', 'Kwota brutto   PLN 1 070,72'),
      870.5,
    ],
    [
      'the payable total when no tax is charged',
      text('Item   Qty   Price', 'Service   2   EUR 50.00', 'Amount due   EUR 100.00'),
      100,
    ],
    ...[
      ['Cena całkowita: 1 790,00 zł', 1790],
      ['Prezzo finale   28468 €', 28468],
      ['Prezzo totale:   € 369,00', 369],
      ['TOTAL ESTIMATE   $1,284.74', 1284.74],
      ['Gesamtpreis   CHF 4’410.00', 4410],
      // Whole amounts marked by a local sign that may name more than one currency.
      ['Grand Total   Rs 1939', 1939],
      ['Total :   600 000 CFA', 600000],
      ['Total   45 000 DA', 45000],
    ].map(([line, total]): [string, string, number] => [
      `the price of the whole offer, untaxed: "${line}"`,
      text('Offer no. 2231', 'Item   Qty', 'Service   2', String(line)),
      Number(total),
    ]),
  ])('%s', (_case, document, total) => {
    expect(read(document).total_price).toBe(total);
  });

  it.each([
    ['a VAT line next to the total', text('VAT 21%   EUR 210.00', 'Total incl. VAT   EUR 1,210.00')],
    ['section subtotals that do not add up', text('Subtotal   $ 112.00', 'Subtotal   $ 150.90', 'Subtotal   $ 300.00')],
    [
      'a subtotal that tax does not add up to the total',
      text('Subtotal   € 717,97', 'BTW 21%   € 124,61', 'Totaal   € 717,97'),
    ],
    ['an amount already paid and what remains', text('Paid   EUR 623.00', 'Residual   EUR 1,453.76')],
    ['a totals row of a table', text('Product   Qty   Price   Tax   Total', 'Total   1   278.61   40.39   319.00')],
    [
      'the net amount to pay, Italian, which holds its tax',
      text('Servizio   2', 'IVA 22%   220,00', 'Netto a pagare   1.220,00'),
    ],
  ])('reads none from %s', (_case, document) => {
    expect(reader_answer(document, 'quote.pdf').quoted_total_or_order_value).toBeNull();
  });
});

describe('single priced line and terms', () => {
  it('reads item, quantity and unit price from the one priced line when they multiply to its total', () => {
    const quote = read(
      text(
        'Description   Quantity   Unit price   Amount',
        'Oak boards 27 mm   500 pcs   EUR 2.40   EUR 1,200.00',
        'Net total   EUR 1,200.00',
      ),
    );
    expect(quote).toMatchObject({
      item: 'Oak boards 27 mm',
      quantity: 500,
      quantity_unit: 'pcs',
      unit_price: 2.4,
      total_price: 1200,
    });
  });

  it.each([
    [
      'two priced lines',
      text('Item   Quantity   Rate   Amount', 'Service A   12   $10.00   $120.00', 'Service B   5   $1.50   $7.50'),
    ],
    [
      'a line whose figures do not multiply',
      text('Item   Qty   Price   Total', 'Steel sheet   10   EUR 5.00   EUR 60.00'),
    ],
  ])('leaves quantity and unit price empty with %s', (_case, document) => {
    const answer = reader_answer(document, 'quote.pdf');
    expect([answer.ordered_quantity_not_minimum_order, answer.price_per_unit]).toEqual([null, null]);
  });

  it('reads labelled terms in several languages', () => {
    const quote = read(
      text(
        'Lieferzeit:   3 Wochen',
        'Zahlungsbedingungen:   30 Tage netto',
        'Gültig bis:   31.03.2026',
        'Versandkosten:   EUR 45.00',
        'Mindestbestellmenge:   100 Stück',
      ),
    );
    expect(quote).toMatchObject({
      lead_time: '3 Wochen',
      payment_terms: '30 Tage netto',
      validity: '31.03.2026',
      shipping: 45,
      minimum_order_quantity: 100,
    });
  });
});

describe('terms that are not labelled as such', () => {
  it.each([
    [
      'a table header beginning with the label',
      text('Payment   Date   Amount', 'SEPA transfer   11/17/2017   623.00 €'),
    ],
    ['two lines that disagree', text('Payment terms: 30 days net', 'Payment terms: 50 % advance')],
    ['a label for another thing', text('Delivery address:   12 Harbour Road')],
  ])('reads none from %s', (_case, document) => {
    const answer = reader_answer(document, 'quote.pdf');
    expect([answer.payment_terms, answer.delivery_lead_time]).toEqual([null, null]);
  });
});

describe('read_quote_without_model', () => {
  it('fails as verification fails when the document states nothing it can read', () => {
    expect(() => read(text('Thank you for your enquiry.', 'We will be in touch.'))).toThrow(
      'intake.noVerifiableFields',
    );
  });

  it('proposes only values that verification keeps: each one is grounded in the document', () => {
    const document = text(
      'ACME Trading s.r.o.',
      'Nabídka č. NB-77',
      'Celkem bez DPH   CZK 12 500,00',
      'DPH 21 %   CZK 2 625,00',
      'Celkem k úhradě   CZK 15 125,00',
    );
    const quote = read(document);
    expect(quote).toMatchObject({
      supplier: 'ACME Trading s.r.o.',
      quote_number: 'NB-77',
      currency: 'CZK',
      total_price: 12500,
    });
    expect(quote.warnings.filter((warning) => warning.includes('not grounded'))).toEqual([]);
  });

  it.each([
    ['the euro sign names the euro', text('Rechnung Nr. 42', 'Netto   87,39 €'), 'EUR', '€'],
    ['a dollar sign names no one dollar', text('Invoice no. 42', 'Net total   $ 87.39'), null, '$'],
    [
      'a code beside an amount names another currency',
      text('Invoice no. 42', 'Net total   87,39 €', 'Paid   USD 95.00'),
      null,
      undefined,
    ],
  ])('takes a currency from its sign only where it names one: %s', (_case, document, currency, evidence) => {
    const quote = read(document);
    expect(quote).toMatchObject({ currency, total_price: 87.39 });
    expect(quote.evidence.currency).toBe(evidence);
  });
});

describe('amounts grouped with apostrophes', () => {
  it.each([
    ["CHF 13'661.81", 13661.81],
    ['Total Fr. 1’234.50', 1234.5],
  ])('reads %s whole, never its first group alone', (line, value) => {
    expect(amounts_in(line).map((amount) => amount.value)).toEqual([value]);
  });
});

describe('the supplier from the first line', () => {
  it.each([
    [
      'a name alone',
      text('Brightwater Supplies Ltd.', 'Unit 2, Parkway', 'Quote number: Q-1'),
      'Brightwater Supplies Ltd.',
    ],
    [
      'a name sharing its line with the customer label beside it',
      text('Brightwater Supplies Ltd. Bill to:', 'Northfield Engineering Ltd', 'Quote number: Q-1'),
      null,
    ],
  ])('%s', (_case, document, supplier) => {
    expect(read_quote_without_model(document, 'quote.pdf').supplier).toBe(supplier);
  });
});
