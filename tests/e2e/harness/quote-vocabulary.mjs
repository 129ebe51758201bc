// Label words for generated quotes, written apart from the reader's own lists:
// the titles, number labels, party labels and totals that real quotations,
// proformas and invoices print (many of them as the shared real documents word
// them), added to the words of quote-languages.mjs. Part of every family is kept
// out of development: quotes are written with the development part unless the
// held-out part is asked for, and a figure read on the held-out part is a
// measurement to read, never one to tune the reader on.

/** The families of label words, by the names quote-languages.mjs gives them. */
export const LABEL_FAMILIES = [
  'titles',
  'numberLabels',
  'customerLabels',
  'sellerLabels',
  'netTotals',
  'grossTotals',
  'grossOnlyTotals',
];

const WORDS = {
  en: {
    titles: ['Estimate', 'Proforma Invoice', 'Price Quotation', 'Sales Quote'],
    numberLabels: ['Estimate ID', 'Quote Ref.', 'Quotation Number', 'Reference No.', 'Doc. No.'],
    customerLabels: ['Quote To', 'Prepared for', 'Ship to', 'Attention', 'Customer Details', 'Sold to'],
    sellerLabels: ['Seller', 'Issued by', 'Company'],
    netTotals: ['Subtotal', 'Total Without Taxes', 'Untaxed Amount', 'Sub-total (excl. VAT)', 'Amount before tax'],
    grossTotals: ['Total', 'Amount due', 'Total payable', 'Balance due', 'TOTAL ESTIMATE', 'Total to pay'],
    grossOnlyTotals: ['Total (incl. VAT)', 'Amount due (VAT included)', 'Grand Total'],
  },
  de: {
    titles: ['Preisangebot', 'Kostenangebot', 'Kostenvoranschlag'],
    numberLabels: ['Angebotsnr.', 'Nummer', 'Beleg-Nr.', 'Angebot-Nr.', 'Vorgangsnummer', 'KV-Nr.'],
    customerLabels: ['Käufer', 'Rechnungsempfänger', 'Auftraggeber', 'Anschrift Kunde', 'An'],
    sellerLabels: ['Verkäufer', 'Rechnungssteller', 'Auftragnehmer'],
    netTotals: ['Warenwert', 'Positionssumme', 'Summe ohne MwSt.', 'Zwischensumme'],
    grossTotals: ['Bruttosumme', 'Endbetrag', 'Rechnungsbetrag', 'Gesamt', 'Zu zahlen'],
    grossOnlyTotals: ['Gesamtbetrag', 'Endsumme inkl. USt.'],
  },
  'de-CH': {
    titles: ['Richtofferte', 'Kostenvoranschlag'],
    numberLabels: ['Offerte-Nr.', 'Nr.', 'Offertnr.'],
    customerLabels: ['Auftraggeber', 'Rechnungsempfänger'],
    sellerLabels: ['Absender', 'Auftragnehmer'],
    netTotals: ['Zwischentotal', 'Total exkl. MwSt.', 'Positionstotal'],
    grossTotals: ['Total CHF inkl. MWST', 'Endtotal', 'Rechnungsbetrag'],
    grossOnlyTotals: ['Rechnungsbetrag', 'Endtotal inkl. MWST'],
  },
  fr: {
    titles: ['Proforma', 'Facture proforma', 'Offre', 'Estimation'],
    numberLabels: ['N°', 'Numéro', 'Référence', 'N° Devis', 'Réf. devis'],
    customerLabels: ['Adresse du client', 'Facturé à', 'Pour', 'Client / Compte'],
    sellerLabels: ['Vendeur', 'Prestataire', 'Société'],
    netTotals: ['Sous-total', 'Montant total HT', 'Base HT', 'Total hors TVA'],
    grossTotals: ['Somme à payer', 'Montant total', 'Total à payer', 'Total général TTC'],
    grossOnlyTotals: ['Net à payer TTC', 'Montant total TTC'],
  },
  it: {
    titles: ['Offerta economica', 'Proposta', 'Offerta commerciale'],
    numberLabels: ['N.', 'Numero', 'Rif.', 'Preventivo nr.', 'N. offerta'],
    customerLabels: ['Intestatario', 'Committente', 'Gentile cliente'],
    sellerLabels: ['Venditore', 'Emittente', 'Azienda'],
    netTotals: ['Subtotale', 'Totale senza IVA', 'Totale merce', 'Totale imponibile'],
    grossTotals: ['Totale', 'Totale da pagare', 'Prezzo totale', 'Importo totale'],
    grossOnlyTotals: ['Totale (IVA inclusa)', 'Importo totale IVA compresa'],
  },
  es: {
    titles: ['Proforma', 'Cotización', 'Presupuesto de servicios'],
    numberLabels: ['Nº', 'Número', 'Ref.', 'Nº Presupuesto', 'Cotización N°'],
    customerLabels: ['Facturar a', 'Señor(es)', 'Datos del cliente', 'Sr.(s)'],
    sellerLabels: ['Empresa', 'Datos del proveedor'],
    netTotals: ['Subtotal', 'Neto', 'Total sin IVA', 'Importe neto', 'Sub-total'],
    grossTotals: ['Total a pagar', 'Importe total', 'Total factura', 'Total general'],
    grossOnlyTotals: ['Total (IVA incluido)', 'Total con IVA'],
  },
  nl: {
    titles: ['Prijsofferte', 'Proforma factuur', 'Offerte'],
    numberLabels: ['Referentie', 'Offerte nr', 'Offertenr.'],
    customerLabels: ['Opdrachtgever', 'T.a.v.', 'Klantgegevens'],
    sellerLabels: ['Afzender', 'Opdrachtnemer'],
    netTotals: ['Subtotaal', 'Subtotaal ex. BTW', 'Bedrag excl. btw', 'Grondslag', 'Totaal excl. BTW'],
    grossTotals: ['Totaal', 'Bedrag incl. BTW', 'Te voldoen', 'Totaal te betalen'],
    grossOnlyTotals: ['Te betalen (incl. btw)', 'Totaal (btw inbegrepen)'],
  },
  cs: {
    titles: ['Kalkulace', 'Nabídka služeb', 'Cenová nabídka'],
    numberLabels: ['Číslo', 'Č. nabídky', 'Nabídka číslo', 'Evidenční číslo'],
    customerLabels: ['Objednatel', 'Kupující', 'Odběratel'],
    sellerLabels: ['Zhotovitel', 'Prodávající', 'Dodavatel'],
    netTotals: ['Základ', 'Mezisoučet', 'Cena bez DPH', 'Celkem bez DPH'],
    grossTotals: ['Celkem', 'K úhradě', 'Celková cena s DPH', 'Celkem k úhradě'],
    grossOnlyTotals: ['Celkem vč. DPH', 'K úhradě'],
  },
  sk: {
    titles: ['Kalkulácia', 'Cenová kalkulácia', 'Cenová ponuka'],
    numberLabels: ['Číslo', 'Naše číslo', 'Č. ponuky', 'Číslo ponuky'],
    customerLabels: ['Objednávateľ', 'Kupujúci', 'Odberateľ'],
    sellerLabels: ['Zhotoviteľ', 'Predávajúci', 'Dodávateľ'],
    netTotals: ['Základ', 'Medzisúčet', 'Cena bez DPH', 'Spolu bez DPH'],
    grossTotals: ['Spolu', 'Suma', 'Na úhradu', 'Celkom k úhrade'],
    grossOnlyTotals: ['Spolu s DPH', 'Na úhradu'],
  },
  pl: {
    titles: ['Oferta cenowa', 'Faktura proforma', 'Kosztorys'],
    numberLabels: ['Nr', 'Numer', 'Dokument nr', 'Oferta nr'],
    customerLabels: ['Zamawiający', 'Klient', 'Nabywca'],
    sellerLabels: ['Wystawca', 'Sprzedawca', 'Dostawca'],
    netTotals: ['Kwota netto', 'Razem netto', 'Wartość netto'],
    grossTotals: ['Cena całkowita', 'Kwota brutto', 'Do zapłaty', 'Razem do zapłaty'],
    grossOnlyTotals: ['Do zapłaty', 'Kwota brutto'],
  },
};

/** A stable hash of a word (FNV-1a), so that a word keeps its part from run to run. */
function wordHash(word) {
  let hash = 0x811c9dc5;
  for (const letter of word) {
    hash ^= letter.codePointAt(0);
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return hash;
}

// About a third of the words are kept out of development.
const heldOut = (word) => wordHash(word) % 3 === 0;

/**
 * A language's label words with the vocabulary's words added, restricted to one part:
 * 'development' (the default of tests and benchmarks) or 'held-out'. A family keeps
 * at least one word in each part: its first development word stands in for an empty part.
 */
export function withVocabulary(language, code, part = 'development') {
  if (part !== 'development' && part !== 'held-out') throw new Error(`unknown part of the vocabulary: ${part}`);
  const families = {};
  for (const family of LABEL_FAMILIES) {
    const words = [...new Set([...language[family], ...(WORDS[code]?.[family] ?? [])])];
    const development = words.filter((word) => !heldOut(word));
    const kept = development.length > 0 ? development : [words[0]];
    const held = words.filter((word) => heldOut(word) && !kept.includes(word));
    families[family] = part === 'development' ? kept : held.length > 0 ? held : kept;
  }
  return { ...language, ...families };
}
