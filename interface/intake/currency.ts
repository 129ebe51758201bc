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

// Signs that stand for exactly one currency. "$", "¥", "kr" and "Fr." name several and stay unread.
const SIGNS: ReadonlyMap<string, string> = new Map([
  ['€', 'EUR'],
  ['£', 'GBP'],
  ['kč', 'CZK'],
  ['zł', 'PLN'],
  ['₹', 'INR'],
  ['₺', 'TRY'],
  ['₴', 'UAH'],
  ['₽', 'RUB'],
  ['₩', 'KRW'],
  ['₪', 'ILS'],
]);

/** The code of a currency sign that names one currency only, else undefined. */
export function currency_of_sign(sign: string): string | undefined {
  return SIGNS.get(sign.trim().toLowerCase());
}
