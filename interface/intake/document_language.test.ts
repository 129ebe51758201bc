// The language a scanned quote is written in, guessed from what a first reading
// in another language made of it, and the readings that guess leads to.

import { describe, expect, it, vi } from 'vitest';
import { document_language, recognise_in_document_language, type RecognisedImage } from './index';

const ALL = ['ces', 'deu', 'eng', 'fra', 'ita', 'nld', 'pol', 'slk', 'spa'];

const words_of = (text: string) => text.split(/\s+/u).filter(Boolean);

// Pages as an English reading leaves them: the document's own letters read as
// the nearest English ones, so the guess must not need them.
const READINGS: [string, string, string][] = [
  [
    'German',
    'Angebot Nr. 2027/156 Angebotsdatum 12.09.2026 Wahrung EUR Pos. Bezeichnung Menge Einheit Einzelpreis ' +
      'Nettobetrag EUR 57.259,21 zzgl. 19 % MwSt. Gesamtsumme inkl. MwSt. Gultig bis: 12.10.2026',
    'deu',
  ],
  [
    'Swiss German, whose quotes are "Offerte" as Dutch ones are',
    'Offerte Angebot Nr. OFF269185 Datum: 20.11.2026 Offerte gultig bis: 20.12.2026 Nettobetrag MWST 8.1% ' +
      'Gesamttotal inkl. MWST Zahlungsbedingungen: 30 Tage netto Wir danken fur Ihre Anfrage.',
    'deu',
  ],
  [
    'Dutch',
    'Offerte Omschrijving Aantal Prijs Totaal excl. btw Btw 21% Totaal incl. btw Betalingsvoorwaarden: 30 dagen ' +
      'netto Levertijd: 10 werkdagen Wij zien uw opdracht graag tegemoet. Pagina 1 van 1',
    'nld',
  ],
  [
    'French',
    'Devis N° D-2026-118 Designation Quantite Prix unitaire Total HT TVA 21% Montant TTC Delai de livraison: ' +
      '3 a 4 semaines Reglement: 30 % a la commande Nous restons a votre disposition.',
    'fra',
  ],
  [
    'Spanish, whose quotes are "Oferta" as Polish ones are',
    'Oferta PRE260134 Fecha de emision: 28/06/2026 Descripcion Cant. Unidad Precio unitario Importe Total sin IVA ' +
      'Importe total Condiciones de pago: Transferencia a 30 dias Plazo de entrega: 6 semanas desde el pedido',
    'spa',
  ],
  [
    'Italian',
    'Preventivo n. 2026/77 Descrizione Quantita Prezzo unitario Importo Imponibile IVA 22% Totale Consegna: ' +
      '10 giorni lavorativi Pagamento: bonifico a 30 giorni Cordiali saluti',
    'ita',
  ],
  [
    'Czech',
    'Zakaznik: Cislo nabidky Datum vystaveni NABIDKA Popis Mnozstvi MJ Cena za MJ Celkem Zaklad dane Kc ' +
      'Platebni podminky: splatnost 30 dni Ceny jsou uvedeny bez DPH.',
    'ces',
  ],
  [
    'Slovak',
    'Dodavatel: Zakaznik: Ponuka c. Datum Cislo zakaznika Popis Mnozstvo MJ Cena za MJ Spolu Zaklad dane ' +
      'Celkom k uhrade Termin dodania: 10 pracovnych dni Tesime sa na Vasu objednavku.',
    'slk',
  ],
  [
    'Polish, its ł read as t and its ś as é',
    'Nabywca: Oferta nr 473560 Data 13.01.2026 Wažna do 13.02.2026 Lp. Nazwa lloSé J.m. Cena jedn. netto ' +
      'WartoSé netto Razem netto VAT 23% 9 646,98 zt Razem brutto Ptatnosé: przedptata Zapraszamy do wspótpracy.',
    'pol',
  ],
  [
    'English',
    'Quotation Q-1042 Description Qty Unit price Amount Subtotal VAT 20% Total due Payment terms: 30 days ' +
      'Delivery: 2 weeks Thank you for your order.',
    'eng',
  ],
];

describe('document_language', () => {
  it.each(READINGS)('names a %s quote', (_name, text, language) => {
    expect(document_language(words_of(text), ALL)).toBe(language);
  });

  it('leaves a page that says too little, or says two languages equally, unnamed', () => {
    expect(document_language(words_of('12.09.2026 EUR 57.259,21 Angebot'), ALL)).toBeNull();
    expect(document_language(words_of('Angebot Menge Einzelpreis Totaal Aantal Prijs'), ALL)).toBeNull();
    expect(document_language([], ALL)).toBeNull();
  });

  it('names only a language whose data is installed', () => {
    const polish = READINGS.find(([, , language]) => language === 'pol')![1];
    expect(document_language(words_of(polish), ['eng', 'deu'])).not.toBe('pol');
  });

  it('lets letters that survived the first reading tip words that say nothing', () => {
    // "Cena" and "dni" are Czech, Slovak and Polish alike.
    expect(document_language(words_of('Cena dni ks Dodávateľ Štúrova'), ALL)).toBe('slk');
    expect(document_language(words_of('Cena dni ks Dvořák Ostrava'), ALL)).toBe('ces');
  });
});

describe('recognise_in_document_language', () => {
  const page = (text: string, language = 'eng'): RecognisedImage => ({
    width: 2480,
    height: 3508,
    language,
    words: words_of(text).map((word, index) => ({
      text: word,
      left: 100 + index * 10,
      top: 100,
      width: 8,
      height: 40,
      baseline: 132,
      confidence: 90,
      lineEnd: false,
    })),
  });
  const polish = READINGS.find(([, , language]) => language === 'pol')![1];
  const german = READINGS.find(([, , language]) => language === 'deu')![1];

  it.each([
    ['a page in the interface language is read once', 'de', german, undefined, [['deu']], 'deu'],
    ['a page in another language is read again in it', 'en', polish, undefined, [['eng'], ['pol']], 'pol'],
    ['a later page is read in the language already settled', 'en', polish, 'pol', [['pol']], 'pol'],
    ['a page that names no language stays as first read', 'cs', '4 x 12,00 EUR', undefined, [['ces']], 'ces'],
  ])('%s', async (_name, interface_language, text, known, calls, language) => {
    const recognise_with = vi.fn(async (languages: string[]) => page(text, languages[0]));
    const image = await recognise_in_document_language(recognise_with, interface_language, ALL, known);
    expect(recognise_with.mock.calls.map(([languages]) => languages)).toEqual(calls);
    expect(image.language).toBe(language);
  });

  it('keeps the second reading, not the first', async () => {
    const recognise_with = vi.fn(async (languages: string[]) =>
      languages[0] === 'pol' ? page('Przemysłowa 12 Ilość', 'pol') : page(polish),
    );
    const image = await recognise_in_document_language(recognise_with, 'en', ALL);
    expect(image.words.map((word) => word.text)).toEqual(['Przemysłowa', '12', 'Ilość']);
  });

  it('does not read again in a language whose data is missing', async () => {
    const recognise_with = vi.fn(async () => page(polish));
    const image = await recognise_in_document_language(recognise_with, 'en', ['eng', 'deu']);
    expect(recognise_with).toHaveBeenCalledTimes(1);
    expect(image.language).toBe('eng');
  });
});
