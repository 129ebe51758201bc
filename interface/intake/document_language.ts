// The language a scanned quote is written in, guessed from the words a first
// recognition read. A reader in the wrong language reads the document's own
// letters as the nearest ones it knows (ł as t, ś as é), so the guess leans on
// the words a quote is made of, compared without accents, and only then on the
// letters that survived.

/** The words quotes are made of, without accents, by language (Tesseract codes), one space apart. */
const QUOTE_WORDS: Readonly<Record<string, string>> = {
  eng:
    'quote quotation offer total subtotal price unit quantity qty description payment terms delivery ' +
    'days valid until customer thank you for the and of your order weeks amount due page',
  deu:
    'angebot angebotsdatum offerte menge einheit einzelpreis gesamtpreis mwst nettobetrag gesamtsumme ' +
    'gesamttotal summe lieferfrist liefertermin lieferzeit zahlungsziel zahlungsbedingungen gultig ' +
    'bis und der die das wir ihren ihre fur tage wochen zzgl inkl stk bezeichnung kundennummer ' +
    'bearbeiter seite wahrung',
  nld:
    'offerte totaal btw excl incl betalingsvoorwaarden levertijd dagen werkdagen wij zien uw opdracht ' +
    'graag tegemoet pagina van het een voor geldig tot aantal prijs omschrijving eenheid bedrag ' +
    'klantnummer weken',
  fra:
    'devis total tva ttc ht montant delai livraison reglement semaines commande solde nous votre vous ' +
    'les du des et quantite prix unitaire valable jusqu siege social restons disposition designation ' +
    'jours',
  spa:
    'presupuesto oferta importe iva sin condiciones pago plazo entrega semanas desde pedido valido ' +
    'hasta atentamente fecha cliente cantidad precio unitario unidad descripcion del el y pagina dias ' +
    'emision transferencia',
  ita:
    'preventivo offerta totale imponibile iva quantita prezzo unitario consegna pagamento giorni ' +
    'valida fino al della del il di cordiali saluti pagina fornitore cliente descrizione importo ' +
    'settimane lavorativi bonifico',
  ces:
    'nabidka nabidky cislo vystaveni zakaznik mnozstvi cena celkem dph zaklad dane platebni podminky ' +
    'splatnost platnost dodaci lhuta tydny dni ks kc jsou uvedeny bez tesime se na vasi objednavku ' +
    'ceska republika popis kod zbozi',
  slk:
    'ponuka ponuky cislo dodavatel zakaznik zakaznika mnozstvo spolu celkom uhrade zaklad dane dph ' +
    'platnost termin dodania pracovnych dni splatnost tesime sa vasu objednavku slovensko cena popis ' +
    'ks sidlo',
  pol:
    'oferta nabywca sprzedawca wazna nazwa ilosc cena jedn netto wartosc razem brutto vat termin ' +
    'dostawy tygodni platnosc przedplata zapraszamy wspolpracy strona szt zl ul sp do od zamowienia ' +
    'dni przelew',
};

/** Letters that only some of the offered languages write. */
const OWN_LETTERS: Readonly<Record<string, string>> = {
  deu: 'äöüß',
  fra: 'çèêëîïôûœ',
  spa: 'ñ¿¡',
  ita: 'ìò',
  ces: 'ěřů',
  slk: 'ľĺŕôä',
  pol: 'łąęśćńźż',
};

/** A guess needs this many of a language's quote words. */
const FEWEST_WORDS = 3;

const folded = (word: string) => word.normalize('NFD').replace(/\p{M}/gu, '').replace(/ł/gu, 'l').toLowerCase();

/** Points per language for the words and letters of a recognised page. */
export function language_scores(words: readonly string[]): Map<string, number> {
  const scores = new Map<string, number>();
  const add = (language: string, points: number) => scores.set(language, (scores.get(language) ?? 0) + points);
  const vocabulary = new Map<string, string[]>();
  for (const [language, list] of Object.entries(QUOTE_WORDS)) {
    for (const word of list.split(' ')) vocabulary.set(word, [...(vocabulary.get(word) ?? []), language]);
  }
  for (const text of words) {
    for (const part of text.toLowerCase().split(/[^\p{L}]+/u)) {
      if (part === '') continue;
      for (const language of vocabulary.get(folded(part)) ?? []) add(language, 1);
      for (const [language, letters] of Object.entries(OWN_LETTERS)) {
        if ([...part].some((letter) => letters.includes(letter))) add(language, 0.5);
      }
    }
  }
  return scores;
}

/**
 * The installed language a page's recognised words are written in, or null when
 * they do not say clearly (too few quote words, or two languages level).
 */
export function document_language(words: readonly string[], installed: readonly string[]): string | null {
  const ranked = [...language_scores(words)]
    .filter(([language]) => installed.includes(language))
    .sort((a, b) => b[1] - a[1]);
  const [best, second] = ranked;
  if (!best || best[1] < FEWEST_WORDS) return null;
  if (second && second[1] === best[1]) return null;
  return best[0];
}
