// Company names as a document prints them: words ending in a legal form
// ("Acme GmbH", "Au bon moulin SARL", "ACME Trading s.r.o.", "WS Retail Services Pvt. Ltd.").

// Written case-sensitively: "AG", "SA", "AS" or "AB" in lower case are ordinary words.
const FORMS = [
  'GmbH & Co\\.? KG', 'gGmbH', 'GmbH', 'AG', 'KGaA', 'KG', 'OHG', 'GbR', 'UG(?: \\(haftungsbeschränkt\\))?', 'e\\. ?K\\.', 'SE',
  'Pvt\\.? Ltd\\.?', 'Private Limited', 'Ltd\\.?', 'LTD\\.?', 'Limited', 'LIMITED', 'Inc\\.?', 'INC\\.?', 'LLC', 'L\\.L\\.C\\.', 'LLP',
  'PLC', 'plc', 'Corp\\.?', 'Corporation', 'Co\\.',
  'B\\.V\\.', 'BV', 'N\\.V\\.', 'NV', 'V\\.O\\.F\\.', 'VOF',
  'SARL', 'S\\.A\\.R\\.L\\.', 'Sàrl', 'SASU', 'SAS', 'S\\.A\\.S\\.', 'EURL', 'SNC', 'SA', 'S\\.A\\.', 'SCOP',
  'S\\.L\\.U\\.', 'S\\.L\\.', 'SL', 'SLU', 'S\\.A\\.U\\.', 'S\\.Coop\\.',
  'S\\.p\\.A\\.', 'SpA', 'S\\.r\\.l\\.', 'Srl', 'SRL', 'S\\.n\\.c\\.', 'S\\.a\\.s\\.',
  'spol\\. s ?r\\. ?o\\.', 's\\. ?r\\. ?o\\.', 'S\\. ?R\\. ?O\\.', 'a\\. ?s\\.', 'A\\. ?S\\.', 'k\\. ?s\\.', 'v\\. ?o\\. ?s\\.', 'z\\. ?s\\.',
  'sp\\. z o\\. ?o\\.', 'Sp\\. z o\\. ?o\\.', 'sp\\. ?k\\.', 'sp\\. ?j\\.', 'S\\.K\\.A\\.',
  'Oy', 'Oyj', 'AB', 'A/S', 'ApS', 'AS', 'ASA', 'Kft\\.?', 'Zrt\\.?', 'Nyrt\\.?', 'd\\.o\\.o\\.', 'd\\.d\\.', 'S\\.R\\.L\\.',
];

/** A name of one to eight words that ends in a legal form. */
const NAME = new RegExp(
  `(?:^|(?<=[\\s,;:|•●·–—]))((?:[\\p{Lu}\\p{Lt}\\d&][\\p{L}\\d&'’.\\-]*[ \\u00a0]){1,8}?(?:${FORMS.join('|')}))(?=$|[\\s,;:|•●·–—)])`,
  'gu',
);

/** The company names in a piece of text, in order. */
export function company_names(text: string): string[] {
  const names: string[] = [];
  for (const match of text.matchAll(NAME)) {
    const name = match[1].trim();
    // The legal form alone or after a figure ("SARL au capital de", "12 GmbH") names nobody.
    if (!/\p{L}{2,}/u.test(name.replace(new RegExp(`(?:${FORMS.join('|')})$`, 'u'), ''))) continue;
    if (/\d{4,}/u.test(name)) continue;
    names.push(name);
  }
  return names;
}
