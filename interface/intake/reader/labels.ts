import { is_currency_code } from '../currency';

// Label families in the languages quotes arrive in: English, German, French,
// Dutch, Czech, Slovak, Italian, Spanish and Polish. Each family is a pattern
// body matched against a whole label, case-insensitively, with Unicode letters.

const family = (...phrases: string[]) => phrases.join('|');

/** Words naming the document itself, whose number is the one to read. */
export const DOCUMENT_WORDS = family(
  // Titles of several words come first, so that "Offre de prix DV-12" is not read as "Offre" and "de".
  'offre de prix',
  'proposition commerciale',
  'oferta handlowa',
  'quotation',
  'quote',
  'offer',
  'proposal',
  'estimate',
  // A proforma in any language: "Proforma invoice", "Faktura proforma", "Proforma factuur".
  'pro[ -]?forma(?: (?:invoice|factuur|faktura|facture|fattura|factura))?',
  '(?:faktura|facture|factuur|fattura|factura) pro[ -]?forma',
  'invoice',
  'bill',
  '\\p{L}*rechnung',
  // "Angebot" and its compounds: "Kostenangebot", "Preisangebot".
  '\\p{L}*angebot',
  'beleg',
  'kostenvoranschlag',
  'devis',
  'facture',
  'offre',
  'offerte',
  'factuur',
  'prijsopgave',
  'nabídka',
  'kalkulace',
  'kalkulácia',
  'estimation',
  'cenová nabídka',
  'faktura',
  'faktúra',
  'ponuka',
  'cenová ponuka',
  'offerta',
  'preventivo',
  'fattura',
  'presupuesto',
  'cotización',
  'factura',
  'oferta',
  // A credit note is numbered as the invoice it corrects is.
  'credit note',
  'gutschrift',
  'avoir',
  'creditnota',
  'dobropis',
  'nota di credito',
  'nota de crédito',
);

/** What stands between the document word and its number: "no.", "#", "Nr.", "n°", "č."… */
export const NUMBER_MARKS = family(
  'no\\.?',
  'nr\\.?',
  'n[°º]\\.?',
  'n\\.[ ]?[°º]',
  'n\\.',
  '#',
  'number',
  'nummer',
  'numéro',
  'número',
  'numero',
  'núm\\.?',
  'č\\.',
  'číslo',
  'ref\\.?',
  'id',
  // Last, so that "nummer" is not read as "num" and "mer".
  'num(?:ber)?\\.?',
);

/** A document word written together with its number word: "Rechnungsnummer", "Factuurnummer". */
export const COMPOUND_NUMBER_LABELS = family(
  // A quote's own reference: "Référence devis", "Reference quotation".
  '(?:référence|reference) (?:du |de la |de |of (?:the )?)?(?:devis|quotation|quote|offre|offer|proposition)',
  // The mark first, then the document: "N° de devis", "Nº de presupuesto", "Number of the offer".
  `(?:n[°º]\\.?|n\\.[ ]?[°º]|no\\.|nr\\.?|num[ée]ro|número|number) (?:de |del |of |di |van )?(?:${DOCUMENT_WORDS})`,
  '\\p{L}*rechnungs-?nummer',
  'angebotsnummer',
  'belegnummer',
  '(?:angebots|rechnungs|offert|beleg)-?nr\\.?',
  'factuurnummer',
  'offerte?nummer',
  'číslo ponuky',
  'č\\. ponuky',
  'č\\. nabídky',
  'kv-nr\\.?',
  'číslo cenovej ponuky',
  'číslo faktury',
  'číslo nabídky',
  'číslo dokladu',
  'numéro de facture',
  'numéro de devis',
  'número de factura',
  'número de presupuesto',
  'numero fattura',
  'numero offerta',
  'numer faktury',
  'numer oferty',
  'invoice number',
  'quotation number',
  'quote number',
  'offer number',
);

/** Labels that open the customer's block: what follows is never the supplier. */
export const CUSTOMER_LABELS = family(
  'bill(?:ed)? to',
  'invoice to',
  'ship(?:ped)? to',
  'sold to',
  'deliver(?:y|ed)? to',
  'customer',
  'client',
  'buyer',
  'billing address',
  'shipping address',
  'delivery address',
  'invoicing(?: and shipping)? address',
  'invoice address',
  'kunde',
  'käufer',
  'rechnungsempfänger',
  '\\p{L}*empfänger',
  'lieferanschrift',
  'lieferadresse',
  'rechnungsadresse',
  'besteller',
  'auftraggeber',
  'käufer/leistungsempfänger',
  'destinataire',
  'facturé à',
  'livré à',
  'adresse de (?:livraison|facturation)',
  'pour',
  'acheteur',
  'klant',
  'factuuradres',
  'afleveradres',
  'koper',
  'afnemer',
  'odběratel',
  'příjemce',
  'odberateľ',
  'konečný příjemce',
  'kupující',
  'kupujúci',
  'cliente',
  'destinatario',
  'indirizzo di (?:consegna|fatturazione)',
  'spett\\.?le',
  'facturar a',
  'enviar a',
  'envie a',
  'cobrar a',
  'comprador',
  'dirección de (?:entrega|envío|facturación)',
  'nabywca',
  'odbiorca',
  'kupujący',
  'adres dostawy',
  'zákazník',
  'príjemca',
  'klient',
  'aan',
  // A contract's parties: the one who orders ("Objednatel", "Zamawiający", "Committente").
  'objednatel',
  'objednávateľ',
  'zamawiający',
  'committente',
  'gentile cliente',
  'anschrift kunde',
  // Spanish salutation heading the customer's block: "Señor(es):", "Sr.(s):".
  'señor(?:es|\\(es\\))?',
  'sr(?:es)?\\.?(?: ?\\(s\\))?',
  'prepared for',
  // "Quotation for", "Quote to", "Angebot für", "Offerta per": the document made out to the customer.
  `(?:${DOCUMENT_WORDS}) (?:for|to|für|an|pour|à|per|para|voor|aan|pro|pre|dla)`,
);

/** Labels that name the issuing company. */
export const SUPPLIER_LABELS = family(
  'seller',
  'supplier',
  'vendor',
  'from',
  'sold by',
  'issued by',
  'company',
  'verkäufer',
  'lieferant',
  'anbieter',
  'auftragnehmer',
  'absender',
  'rechnungssteller',
  'fournisseur',
  'vendeur',
  'émetteur',
  'de',
  'leverancier',
  'verkoper',
  'afzender',
  'van',
  'dodavatel',
  // A contract's parties: the one who carries the work out ("Zhotovitel", "Auftragnehmer", "Opdrachtnemer").
  'zhotovitel',
  'zhotoviteľ',
  'opdrachtnemer',
  'datos del proveedor',
  'prodávající',
  'dodávateľ',
  'predávajúci',
  'fornitore',
  'venditore',
  'cedente',
  'mittente',
  'proveedor',
  'vendedor',
  'emisor',
  'sprzedawca',
  'dostawca',
  'wystawca',
);

/**
 * Words naming a company without saying whose it is: the issuer's only where the
 * customer's label stands level with them ("Société | Client", "Empresa: … Cliente: …").
 */
export const COMPANY_LABELS = family(
  'company',
  'société',
  'entreprise',
  'firma',
  'unternehmen',
  'empresa',
  'azienda',
  'società',
  'ditta',
  'bedrijf',
  'onderneming',
  'společnost',
  'spoločnosť',
  'przedsiębiorstwo',
);

/** Lines of contact, tax and bank details: a name on them is not read as the supplier. */
export const DETAIL_WORDS = family(
  'tel(?:efon|ephone|éfono|efono|\\.)?',
  'phone',
  'mobil(?:e)?',
  'fax',
  'e-?mail',
  'web',
  'www',
  'http',
  'vat(?:[ -]?id)?',
  'tax(?: ?id)?',
  'ust(?:-?id)?',
  'ust\\.?-?idnr\\.?',
  'steuer\\p{L}*',
  'mwst',
  'tva',
  'btw',
  'siret',
  'siren',
  'iva',
  'nif',
  'cif',
  'dič',
  'ičo?',
  'ič dph',
  'nip',
  'regon',
  'kvk',
  'hrb?',
  'cin',
  'gstin?',
  'pan',
  'iban',
  'bic',
  'swift',
  'bank\\p{L}*',
  'banque',
  'banca',
  'banco',
  'konto',
  'account',
  'compte',
  'register\\p{L}*',
  'registergericht',
  'geschäftsführ\\p{L}*',
  'sitz',
  'rcs',
);

/** Names of banks and other third parties that appear in a supplier's details. */
export const THIRD_PARTY_NAME = /\b(?:bank|banque|banca|banco|sparkasse|volksbank|raiffeisen\p{L}*)\b/iu;

// A total named with the tax it leaves out or takes in: "Total exkl. MWST", "Cena celkem bez DPH",
// "Totale IVA inclusa", "Total con IVA". The tax words are those of TAX_WORDS.
const TAX_NAME = '(?:vat|tax(?:es)?|mwst\\.?|ust\\.?|umsatzsteuer|tva|btw|dph|iva|gst|ptu|vat)';
const TOTAL_WORD =
  '(?:total(?: général| amount)?|totale|totaal|totaalbedrag|gesamt(?:total|betrag|summe)?|end(?:total|summe|betrag)|summe|betrag|bedrag|montant(?: total)?|importe(?: total)?|importo(?: totale)?|kwota|cena celkem|cena spolu|cena celkom|celkem|celkom|spolu|razem|wartość|suma|amount)';
// French and German shorthand for the tax basis after a total: "Total général HT", "Kwota brutto".
const WITHOUT_TAX_MARK = '(?:ht|h\\.t\\.|hors taxes?)';
const WITH_TAX_MARK = '(?:ttc|t\\.t\\.c\\.|brutto)';
const LEAVING_OUT = '(?:excl\\.?|exkl\\.?|excluding|exclusive of|without|before|net of|ohne|hors|sans|bez|sin|senza)';
const TAKING_IN = '(?:incl\\.?|inkl\\.?|including|inclusive of|with|vč\\.?|včetně|vrátane|s|con|mit|z)';
const TAKEN_IN = '(?:included|inclusa|compresa|incluido|incluida|inbegrepen)';

/** Totals before tax. */
export const NET_TOTAL_LABELS = family(
  `${TOTAL_WORD} ${LEAVING_OUT} ${TAX_NAME}`,
  `${TOTAL_WORD} netto`,
  `${TOTAL_WORD} ${WITHOUT_TAX_MARK}`,
  'základ dan[eě]',
  // The tax base heading a tax summary's column: "Základ | DPH | Spolu".
  'základ',
  'total (?:without|before|excl\\.?|excluding|exclusive of|net of) (?:vat|tax(?:es)?|gst)',
  'net total',
  'total net',
  'net amount',
  'amount (?:excl\\.?|excluding|before) (?:vat|tax)',
  'untaxed amount',
  'total excl\\.? vat',
  'net',
  'summe netto',
  'netto(?:betrag|summe|gesamt)?',
  'gesamt(?:betrag|summe)? netto',
  'nettorechnungsbetrag',
  'base ht',
  'rechnungssumme ohne (?:ust|mwst)\\.?',
  'summe ohne (?:ust|mwst)\\.?',
  'gesamtbetrag ohne (?:ust|mwst)\\.?',
  'total ht',
  'montant (?:total )?ht',
  'total hors taxes?',
  'montant (?:total )?hors (?:tva|taxes?)(?: soumis à (?:la |une )?tva(?: à)?)?',
  'prix total ht',
  'net ht',
  'totaal excl(?:\\.|usief)? btw',
  'exclusief btw',
  'excl\\.? btw',
  'netto bedrag',
  'grondslag',
  'celkem bez dph',
  'cena bez dph',
  'základ(?: daně)? celkem',
  'celkom bez dph',
  'spolu bez dph',
  'imponibile',
  'totale imponibile',
  'totale netto',
  'base imponible',
  'total sin iva',
  'importe neto',
  'subtotal sin iva',
  'razem netto',
  'wartość netto',
  'suma netto',
  'netto razem',
);

/** Sums of lines before tax that may also close one section of a table. */
export const SUBTOTAL_LABELS = family(
  'sub-?total',
  'zwischensumme',
  'sous-total',
  'subtotaal',
  'mezisoučet',
  'medzisúčet',
  'subtotale',
  'zwischentotal',
  // The sum of the positions, the value of the goods: before tax and before the charges of the whole document.
  'positions(?:total|summe)',
  'warenwert',
  `(?:sub-?total|subtotaal|zwischensumme|sous-total) ${LEAVING_OUT} ${TAX_NAME}`,
  'totale parziale',
  'total parcial',
  'suma częściowa',
);

/** The amount payable, tax included. */
export const GROSS_TOTAL_LABELS = family(
  `${TOTAL_WORD} ${TAKING_IN} ${TAX_NAME}`,
  `${TOTAL_WORD}(?: documento)? ${TAX_NAME} ${TAKEN_IN}`,
  `${TOTAL_WORD} ${WITH_TAX_MARK}`,
  'gesamttotal',
  'totale complessivo',
  '(?:gesamt|end)betrag brutto',
  'total',
  // The total of an offer, named as such: "Total offer", "Total / landed offer", "Quotation total", "Total estimate".
  'total(?: ?/ ?| )(?:landed )?(?:offer|quot(?:e|ation|ed)|estimate)(?: (?:price|value|amount))?',
  '(?:offer|quot(?:e|ation)|estimate) (?:total|value|amount)',
  // The price of the whole offer: "Total price", "Cena całkowita", "Prezzo totale", "Prezzo finale".
  '(?:total|final) price',
  'gesamtpreis',
  'endpreis',
  'prix (?:total|final)',
  'precio (?:total|final)',
  'prezzo (?:totale|finale)',
  'totaalprijs',
  'celková cena',
  'cena całkowita',
  'order value',
  'angebotssumme',
  "total (?:de l'offre|du devis)",
  'offertebedrag',
  'grand total',
  'total amount',
  'total due',
  'amount due',
  'balance due',
  'total payable',
  'amount payable',
  'invoice total',
  'total (?:de la )?facture',
  'total (?:incl\\.?|including|inclusive of) (?:vat|tax(?:es)?|gst)',
  'total to pay',
  'order total',
  'gesamt',
  'gesamtbetrag',
  'gesamtsumme',
  'summe gesamt',
  'summe',
  'rechnungsbetrag',
  'end(?:betrag|total|summe)',
  'zu zahlen',
  'somme à payer',
  'brutto(?:betrag|summe)?',
  'gesamtbetrag brutto',
  'summe brutto',
  'total ttc',
  'montant (?:total )?ttc',
  'net à payer',
  'montant total',
  'total à payer',
  'totaal',
  'totaal incl\\.? btw',
  'te betalen',
  'totaalbedrag',
  'celkem',
  'celkem k úhradě',
  'k úhradě',
  'celkem s dph',
  'celkom',
  'spolu',
  'na úhradu',
  'celkom k úhrade',
  'totale',
  'totale documento',
  'totale fattura',
  'totale da pagare',
  // "Netto a pagare" is what remains to pay, tax included, not a total before tax.
  'netto a pagare',
  'importe total',
  'total a pagar',
  'total factura',
  'saldo adeudado',
  'razem',
  'do zapłaty',
  'razem brutto',
  'wartość brutto',
  'suma',
);

// Words that say a tax amount is already in the total above it: "enthaltene MwSt.", "dont TVA".
const HELD_IN =
  '(?:inkl\\.?|incl\\.?|including|of which|thereof|enthaltene|darin enthaltene|davon|dont|di cui|waarvan|z toho|v tom|w tym)';

/** A tax label that says the tax is already in the total: "enthaltene MwSt. 19 %", "IVA 21 % incluido". */
export const TAX_HELD_IN_LABELS = family(`${HELD_IN} ${TAX_NAME}`, `${TAX_NAME} ${TAKEN_IN}`);

/** Tax amounts: never the total, but they show whether a subtotal is the amount before tax. */
export const TAX_LABELS = family(
  TAX_HELD_IN_LABELS,
  `(?:zzgl\\.?|plus|\\+) ${TAX_NAME}`,
  '(?:total )?(?:vat|tax(?:es)?|gst|cst|sales tax)(?: total| amount)?',
  'mwst\\.?',
  'ust\\.?',
  'umsatzsteuer',
  'steuer(?:betrag)?',
  'tva',
  'taxe(?: sur la valeur ajoutée)?',
  'btw',
  'dph',
  'daň',
  'iva',
  'ptu',
  'podatek(?: vat)?',
  'total impuestos',
  'impuestos?',
  'total iva',
  'montant tva',
  'total tva',
  'mehrwertsteuer',
);

/** Amounts already paid or still open after a payment: never the total. */
export const PAID_LABELS = family(
  'paid',
  'amount paid',
  'prepa(?:id|yment)',
  'deposit',
  'advance(?: payment)?',
  'residual',
  'balance',
  'anzahlung(?:en)?',
  'erhaltene anzahlungen',
  'zahlbetrag',
  'bereits bezahlt',
  'acompte',
  'déjà payé',
  'reste à payer',
  'aanbetaling',
  'záloha',
  'zaplaceno',
  'acconto',
  'anticipo',
  'zaliczka',
);

/** A tax word beside a rate shows that the document charges tax. */
export const TAX_WORDS = '(?:vat|tax|mwst|ust|umsatzsteuer|tva|btw|dph|iva|gst|cst|ptu|vat)';

export const CURRENCY_LABELS = family(
  'currency',
  'währung',
  'devise',
  'monnaie',
  'valuta',
  'měna',
  'mena',
  'moneda',
  'divisa',
  'waluta',
);

export const LEAD_TIME_LABELS = family(
  'lead time',
  'delivery time',
  'delivery',
  'delivery period',
  'lieferzeit',
  'lieferfrist',
  'liefertermin',
  'délai de livraison',
  'délai',
  'levertijd',
  'dodací lhůta',
  'termín dodání',
  'dodacia lehota',
  'termín dodania',
  'tempi di consegna',
  'termine di consegna',
  'consegna',
  'plazo de entrega',
  'entrega',
  'termin dostawy',
  'czas dostawy',
);

export const PAYMENT_LABELS = family(
  'payment terms',
  'terms of payment',
  'payment',
  'zahlungsbedingungen',
  'zahlungsziel',
  'zahlungskonditionen',
  'conditions de paiement',
  'modalités de paiement',
  'conditions de règlement',
  'betalingsvoorwaarden',
  'betalingstermijn',
  'platební podmínky',
  'splatnost',
  'platobné podmienky',
  'splatnosť',
  'condizioni di pagamento',
  'pagamento',
  'términos de pago',
  'condiciones de pago',
  'forma de pago',
  'warunki płatności',
  'termin płatności',
);

export const VALIDITY_LABELS = family(
  'valid until',
  'validity',
  'valid till',
  'offer valid until',
  'quote valid until',
  'expiry date',
  'expires',
  'gültig bis',
  'gültigkeit',
  'angebot gültig bis',
  'bindefrist',
  "valable jusqu'au",
  'validité',
  'date de validité',
  'geldig tot',
  'geldigheid',
  'platnost nabídky',
  'platnost do',
  'platí do',
  'platnosť ponuky',
  'platnosť do',
  'valida fino al',
  'validità',
  'válido hasta',
  'validez',
  'ważna do',
  'ważność oferty',
);

export const SHIPPING_LABELS = family(
  'shipping',
  'freight',
  'shipping costs?',
  'delivery costs?',
  'carriage',
  'versandkosten',
  'fracht',
  'frachtkosten',
  'versand',
  'frais de port',
  'frais de livraison',
  'transport',
  'verzendkosten',
  'dopravné',
  'doprava',
  'poštovné',
  'spese di spedizione',
  'trasporto',
  'gastos de envío',
  'envío',
  'porte',
  'koszt dostawy',
  'wysyłka',
);

/** The one product a quote offers, where it names it by a label rather than in a table. */
export const ITEM_LABELS = family(
  '(?:requested |offered )?(?:product|material|service|item|article)',
  'produkt',
  'artikel',
  'ware',
  'leistung',
  'produit',
  'désignation',
  'výrobek',
  'zboží',
  'tovar',
  'prodotto',
  'articolo',
  'producto',
  'artículo',
  'towar',
);

/** The quantity quoted for, labelled on a line of its own. */
export const QUANTITY_LABELS = family(
  '(?:requested |ordered |offered )?(?:quantity|qty)',
  'menge',
  'bestellmenge',
  'anzahl',
  'quantité',
  'hoeveelheid',
  'aantal',
  'množství',
  'množstvo',
  'quantità',
  'cantidad',
  'ilość',
);

export const UNIT_PRICE_LABELS = family(
  'unit price',
  'price per (?:unit|piece|pc)',
  'einzelpreis',
  'stückpreis',
  'prix unitaire',
  'stukprijs',
  'eenheidsprijs',
  'jednotková cena',
  'cena za (?:kus|jednotku|ks|mj)',
  'prezzo unitario',
  'precio unitario',
  'cena jednostkowa',
);

/** Costs beside the goods and the freight. */
export const OTHER_COSTS_LABELS = family(
  'other costs',
  'additional costs',
  'surcharges?',
  'zusatzkosten',
  'nebenkosten',
  'autres frais',
  'frais annexes',
  'overige kosten',
  'ostatní náklady',
  'příplatky',
  'ostatné náklady',
  'altri costi',
  'otros (?:costes|costos|gastos)',
  'inne koszty',
);

export const MINIMUM_ORDER_LABELS = family(
  'moq',
  'minimum order(?: quantity)?',
  'min\\.? order(?: qty| quantity)?',
  'mindestbestellmenge',
  'mindestmenge',
  'minimum de commande',
  'quantité minimum',
  'minimale bestelhoeveelheid',
  'minimální odběr',
  'minimální objednávka',
  'minimálny odber',
  'quantità minima',
  'ordine minimo',
  'pedido mínimo',
  'cantidad mínima',
  'minimalne zamówienie',
);

const whole_label = new Map<string, RegExp>();

/** True when the whole label, without a trailing colon, belongs to the family. */
export function is_label(label: string, family_pattern: string): boolean {
  let pattern = whole_label.get(family_pattern);
  if (pattern === undefined) {
    pattern = new RegExp(`^(?:${family_pattern})$`, 'iu');
    whole_label.set(family_pattern, pattern);
  }
  return pattern.test(clean_label(label));
}

const TRAILING_CURRENCY = /(?:^|\s+)(?:\(\s*)?([A-Z]{3}|€|\$|£|Kč|zł)(?:\s*\))?$/u;
const INNER_CURRENCY = /(?<=\p{L})\s+([A-Z]{3})(?=\s+\p{L})/gu;
const TRAILING_NOTE = /\s*\([^)]*\)$/u;
// A note that says whether tax is in the amount is part of the label: "Total Amount (HT)", "Total (excl. VAT)".
const TAX_BASIS_NOTE = new RegExp(
  `\\s*\\(\\s*(${WITHOUT_TAX_MARK}|${WITH_TAX_MARK}|netto|${LEAVING_OUT} ${TAX_NAME}|${TAKING_IN} ${TAX_NAME})\\s*\\)$`,
  'iu',
);
const RATE = /\s*\d+(?:[.,]\d+)?\s*%/gu;

/** A label as written, without its colon, a currency it names or a note in brackets. */
export function clean_label(label: string): string {
  let text = label.trim().replace(/\s*:$/u, '').replace(RATE, '').trim();
  // "Total EUR" and "Netto (EUR)" are totals; "Exclusief BTW" keeps its tax word.
  text = text.replace(TRAILING_CURRENCY, (whole, sign: string) =>
    /^[A-Z]{3}$/u.test(sign) && !is_currency_code(sign) ? whole : '',
  );
  // "Montant EUR HT": a currency inside a label names the amount's currency, not the amount.
  text = text.replace(INNER_CURRENCY, (whole, code: string) => (is_currency_code(code) ? ' ' : whole));
  text = text.replace(TAX_BASIS_NOTE, ' $1').replace(TRAILING_NOTE, '').replace(/\s*:$/u, '');
  return text.replace(/\s+/gu, ' ').trim();
}

/** Who receives the payment: the issuer, named in its bank details. */
export const PAYEE_LABELS = family(
  'account holder',
  'account name',
  'beneficiary',
  'payee',
  'kontoinhaber',
  'titulaire du compte',
  'titulaire',
  'rekeninghouder',
  'ten name van',
  'majitel účtu',
  'majiteľ účtu',
  'intestatario',
  'beneficiario',
  'titular de la cuenta',
  'posiadacz rachunku',
  'odbiorca przelewu',
);
