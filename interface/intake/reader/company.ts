// Company names as a document prints them: words ending in a legal form
// ("Acme GmbH", "Au bon moulin SARL", "ACME Trading s.r.o.", "WS Retail Services Pvt. Ltd.").

// Written case-sensitively: "AG", "SA", "AS" or "AB" in lower case are ordinary words.
const FORMS = [
  'GmbH & Co\\.? KG',
  'gGmbH',
  'GmbH',
  'GMBH',
  'AG',
  'KGaA',
  'KG',
  'OHG',
  'GbR',
  'UG(?: \\(haftungsbeschränkt\\))?',
  'e\\. ?K\\.',
  'SE',
  'Pvt\\.? Ltd\\.?',
  'Private Limited',
  'Ltd\\.?',
  'LTD\\.?',
  'Limited',
  'LIMITED',
  'Inc\\.?',
  'INC\\.?',
  'LLC',
  'L\\.L\\.C\\.',
  'LLP',
  'PLC',
  'plc',
  'Corp\\.?',
  'Corporation',
  'Co\\.',
  'B\\.V\\.',
  'BV',
  'N\\.V\\.',
  'NV',
  'V\\.O\\.F\\.',
  'VOF',
  'SARL',
  'S\\.A\\.R\\.L\\.',
  'Sàrl',
  'SASU',
  'SAS',
  'S\\.A\\.S\\.',
  'EURL',
  'SNC',
  'SA',
  'S\\.A\\.',
  'SCOP',
  'S\\.L\\.U\\.',
  'S\\.L\\.',
  'SL',
  'SLU',
  'S\\.A\\.U\\.',
  'S\\.Coop\\.',
  'S\\.p\\.A\\.',
  'SpA',
  'S\\.r\\.l\\.',
  'Srl',
  'SRL',
  'S\\.n\\.c\\.',
  'S\\.a\\.s\\.',
  'spol\\. s ?r\\. ?o\\.',
  's\\. ?r\\. ?o\\.',
  'S\\. ?R\\. ?O\\.',
  'a\\. ?s\\.',
  'A\\. ?S\\.',
  'k\\. ?s\\.',
  'v\\. ?o\\. ?s\\.',
  'z\\. ?s\\.',
  'sp\\. z o\\. ?o\\.',
  'Sp\\. z o\\. ?o\\.',
  'sp\\. ?k\\.',
  'sp\\. ?j\\.',
  'S\\.K\\.A\\.',
  'Oy',
  'Oyj',
  'AB',
  'A/S',
  'ApS',
  'AS',
  'ASA',
  'Kft\\.?',
  'Zrt\\.?',
  'Nyrt\\.?',
  'd\\.o\\.o\\.',
  'd\\.d\\.',
  'S\\.R\\.L\\.',
];

/** A name of one to eight words that ends in a legal form. */
const WORD = "[\\p{Lu}\\p{Lt}\\d&][\\p{L}\\d&'’.\\-]*";
// A comma may stand only right before the legal form ("Northwind Traders, Inc.").
const NAME = new RegExp(
  `(?:^|(?<=[\\s,;:|•●·–—]))((?:${WORD}[ \\u00a0]){0,7}?${WORD},?[ \\u00a0](?:${FORMS.join('|')}))(?=$|[\\s,;:|•●·–—)])`,
  'gu',
);

const FORM_AT_END = new RegExp(`(?:${FORMS.join('|')})$`, 'u');
// Pieces of a line: between bars, bullets, dashes and commas (not the comma of "Acme, Inc.").
const SEPARATOR = new RegExp(`\\s[|•●·–—-]\\s|[|•●·;]|,\\s(?!(?:${FORMS.join('|')}))`, 'gu');
// A whole piece of a line that ends in a legal form may hold words in lower case ("Au bon moulin SARL").
const STANDALONE = new RegExp(
  `^[\\p{Lu}\\p{Lt}][\\p{L}&'’.\\-]*(?: [\\p{L}&'’.\\-]+){0,4} (?:${FORMS.join('|')})$`,
  'u',
);

function names_by_capitals(text: string): string[] {
  const names: string[] = [];
  for (const match of text.matchAll(NAME)) {
    const name = match[1].trim();
    // The legal form alone or after a figure ("SARL au capital de", "12 GmbH") names nobody.
    if (!/\p{L}{2,}/u.test(name.replace(FORM_AT_END, ''))) continue;
    if (/\d{4,}/u.test(name)) continue;
    names.push(name);
  }
  return names;
}

/** The company names in a piece of text, in order. */
export function company_names(text: string): string[] {
  return text.split(SEPARATOR).flatMap((piece) => {
    const names = names_by_capitals(piece);
    const whole = piece.trim();
    return names.length === 0 && STANDALONE.test(whole) ? [whole] : names;
  });
}
