// Currency codes in current use. A fixed list: the runtime's own currency list
// differs between engines and lacks several codes in use (VED, the fund codes).
// XTS and XXX are left out: they stand for a test or for no currency at all.
// ANG, CUC, SLL and ZWL have successors but still appear on quotes in circulation.
const CODES =
  'AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN BWP BYN BZD ' +
  'CAD CDF CHE CHF CHW CLF CLP CNY COP COU CRC CUC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR FJD FKP GBP ' +
  'GEL GHS GIP GMD GNF GTQ GYD HKD HNL HTG HUF IDR ILS INR IQD IRR ISK JMD JOD JPY KES KGS KHR KMF KPW KRW ' +
  'KWD KYD KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRU MUR MVR MWK MXN MXV MYR MZN NAD NGN ' +
  'NIO NOK NPR NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLE SLL ' +
  'SOS SRD SSP STN SVC SYP SZL THB TJS TMT TND TOP TRY TTD TWD TZS UAH UGX USD USN UYI UYU UYW UZS VED VES ' +
  'VND VUV WST XAF XAG XAU XBA XBB XBC XBD XCD XCG XDR XOF XPD XPF XPT XSU XUA YER ZAR ZMW ZWG ZWL';

export const CURRENCY_CODES: ReadonlySet<string> = new Set(CODES.split(' '));

/** True for a three-letter upper-case ISO 4217 code in current use. */
export function is_currency_code(code: unknown): boolean {
  return typeof code === 'string' && CURRENCY_CODES.has(code);
}

/**
 * The codes that quotes are priced in. A code in capitals counts as a currency in a
 * document's text only when it is one of these; a rarer code is more often a word ("ALL", "TOP").
 */
export const TRADED_CURRENCIES: ReadonlySet<string> = new Set(
  'EUR USD GBP CHF CZK PLN HUF SEK NOK DKK RON BGN ISK JPY CNY INR CAD AUD NZD TRY UAH ZAR BRL MXN SGD HKD KRW AED SAR ILS THB'.split(
    ' ',
  ),
);

/** A currency sign that names one currency, with how it stands in a document's text. */
export interface CurrencySign {
  readonly code: string;
  readonly written: RegExp;
  /**
   * The sign as a quote's currency value writes it, when the reader takes it and the
   * verification accepts it as the quote's currency; a sign without one ("S$", "Fr.")
   * only proposes its currency to the purchaser, for a click.
   */
  readonly read_as?: string;
}

// A sign of letters counts only beside a figure, where it is no word of the text.
const beside_figure = (sign: string) =>
  new RegExp(`\\d[ \\u00a0]?${sign}(?!\\p{L})|(?<!\\p{L})${sign}[ \\u00a0]?\\d`, 'u');

// Signs that stand for exactly one currency. "$", "¥", "kr" and a bare "Fr." name several
// (dollars, yuan and yen, the crowns, the Swiss and the CFA francs) and stay unread;
// "SFr." is the Swiss franc's alone. A sign without `read_as` is only proposed for a click.
export const CURRENCY_SIGNS: readonly CurrencySign[] = [
  { code: 'EUR', written: /€/u, read_as: '€' },
  { code: 'GBP', written: /£/u, read_as: '£' },
  { code: 'INR', written: /₹/u, read_as: '₹' },
  { code: 'TRY', written: /₺/u, read_as: '₺' },
  { code: 'UAH', written: /₴/u, read_as: '₴' },
  { code: 'RUB', written: /₽/u, read_as: '₽' },
  { code: 'KRW', written: /₩/u, read_as: '₩' },
  { code: 'ILS', written: /₪/u, read_as: '₪' },
  { code: 'CZK', written: beside_figure('Kč'), read_as: 'Kč' },
  { code: 'PLN', written: beside_figure('zł'), read_as: 'zł' },
  { code: 'CHF', written: beside_figure('SFr\\.'), read_as: 'SFr.' },
  { code: 'HUF', written: /\d[ \u00a0]?Ft(?!\p{L})/u },
  { code: 'CHF', written: /(?<!\p{L})(?:CHF|Fr\.)[ \u00a0]?\d|\d[ \u00a0]?(?:CHF|Fr\.)(?!\p{L})/u },
  { code: 'SGD', written: /(?<!\p{L})(?:S|SG)\$/u },
  { code: 'AUD', written: /(?<!\p{L})(?:A|AU)\$/u },
  { code: 'CAD', written: /(?<!\p{L})(?:C|CA)\$/u },
  { code: 'NZD', written: /(?<!\p{L})NZ\$/u },
  { code: 'HKD', written: /(?<!\p{L})HK\$/u },
  { code: 'USD', written: /(?<!\p{L})US\$/u },
];

const READ_SIGNS: ReadonlyMap<string, string> = new Map(
  CURRENCY_SIGNS.flatMap(({ code, read_as }) =>
    read_as === undefined ? [] : [[read_as.toLowerCase(), code] as const],
  ),
);

/** The code of a currency sign that names one currency only, else undefined. */
export function currency_of_sign(sign: string): string | undefined {
  return READ_SIGNS.get(sign.trim().toLowerCase());
}

/**
 * A sign or name beside a figure that names no one currency: the crowns' "kr", a bare franc
 * "Fr.", the CFA francs (West or Central African) and "¥" (yen or yuan). Amounts written so
 * may be in a currency no code names, so no other sign or code is read as theirs.
 */
export const UNREAD_CURRENCY_BESIDE_FIGURE =
  /\d[ \u00a0]?(?:[kK]r\.?|Fr\.?|F?[ \u00a0]?CFA|¥)(?!\p{L})|(?<!\p{L})(?:[kK]r\.?|Fr\.?|F?CFA|¥)[ \u00a0]?\d/u;
// "$" and "¥" name several currencies wherever they stand.
const UNNAMED_SIGN = /[$¥]/u;
const CODE_BESIDE_FIGURE = /(?<!\p{L})([A-Z]{3})[ \u00a0]?[-−]?\d|\d[ \u00a0]?([A-Z]{3})(?!\p{L})/gu;

/**
 * The currency that a sign names, when the document's amounts name no other: a sign that
 * stands for one currency, in a text where no other currency's sign is written and no other
 * traded currency's code stands beside a figure. Else undefined: the purchaser says which.
 */
export function currency_of_signed_amounts(sign: string, document_text: string): string | undefined {
  const code = currency_of_sign(sign);
  if (code === undefined) return undefined;
  if (CURRENCY_SIGNS.some((other) => other.code !== code && other.written.test(document_text))) return undefined;
  if (UNNAMED_SIGN.test(document_text) || UNREAD_CURRENCY_BESIDE_FIGURE.test(document_text)) return undefined;
  for (const match of document_text.matchAll(CODE_BESIDE_FIGURE)) {
    const other = match[1] ?? match[2];
    if (other !== code && TRADED_CURRENCIES.has(other)) return undefined;
  }
  return code;
}

// Currencies written out in full with their country, as an amount in words or a note
// on the prices states them ("All prices are in US Dollars", "… dinars algériens").
// A name without its country ("dollars", "francs", "dinars") names several and is not here.
const CURRENCY_NAMES: ReadonlyArray<readonly [string, string]> = [
  ['USD', '(?:us|u\\.s\\.|united states) dollars?|dollars? (?:us|am[ée]ricains?)'],
  ['CAD', 'canadian dollars?|dollars? canadiens?'],
  ['AUD', 'australian dollars?'],
  ['GBP', 'pounds? sterling|british pounds?'],
  ['CHF', 'swiss francs?|francs? suisses?|schweizer franken'],
  ['INR', 'indian rupees?'],
  ['DZD', 'algerian dinars?|dinars? alg[ée]riens?'],
  ['TND', 'tunisian dinars?|dinars? tunisiens?'],
  ['MAD', 'moroccan dirhams?|dirhams? marocains?'],
];

const NAME_PATTERNS = CURRENCY_NAMES.map(
  ([code, name]) => [code, new RegExp(`(?<![\\p{L}])(?:${name})(?![\\p{L}])`, 'giu')] as const,
);

/** The code of a currency written out in full ("US Dollars", "Dinars algériens"), else undefined. */
export function currency_of_name(name: string): string | undefined {
  const text = name.trim().replace(/\s+/gu, ' ');
  return NAME_PATTERNS.find(([, pattern]) => {
    pattern.lastIndex = 0;
    const match = pattern.exec(text);
    return match !== null && match[0].length === text.length;
  })?.[0];
}

/** The currency names written out in a text, each with the code it names, in the order of the text. */
export function currency_names_in(text: string): Array<{ code: string; written: string }> {
  return NAME_PATTERNS.flatMap(([code, pattern]) =>
    [...text.matchAll(pattern)].map((match) => ({ code, written: match[0], at: match.index })),
  )
    .sort((left, right) => left.at - right.at)
    .map(({ code, written }) => ({ code, written }));
}
