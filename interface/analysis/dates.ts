// Dates as quotes and purchasers write them: day.month.year, day/month/year,
// year-month-day, and a month's name in the languages quotes come in ("4 April 2024",
// "4. dubna 2024", "4 de abril de 2024", "April 4, 2024"). Month first is read only when
// the day cannot be a month, or for an American document. When both readings are
// possible, the text says neither; the caller asks which is meant.

import { trim_white_space } from '../intake/text';

/** A calendar date as YYYY-MM-DD; or both readings of a text that could be either; or none. */
export type DateReading =
  { kind: 'date'; date: string } | { kind: 'ambiguous'; dayFirst: string; monthFirst: string } | { kind: 'none' };

// Month names by number, each as written on its own and as inflected after a day
// (Czech and Slovak genitives), in English, Czech, Slovak, German, Italian, Spanish,
// French and Dutch, with English and German short forms.
const MONTH_NAMES: readonly (readonly string[])[] = [
  [
    'january',
    'jan',
    'leden',
    'ledna',
    'január',
    'januára',
    'januar',
    'jänner',
    'gennaio',
    'enero',
    'janvier',
    'januari',
  ],
  ['february', 'feb', 'únor', 'února', 'február', 'februára', 'februar', 'febbraio', 'febrero', 'février', 'februari'],
  ['march', 'mar', 'březen', 'března', 'marec', 'marca', 'märz', 'marzo', 'mars', 'maart', 'mär'],
  ['april', 'apr', 'duben', 'dubna', 'apríl', 'apríla', 'aprile', 'abril', 'avril'],
  ['may', 'květen', 'května', 'máj', 'mája', 'mai', 'maggio', 'mayo', 'mei'],
  ['june', 'jun', 'červen', 'června', 'jún', 'júna', 'juni', 'giugno', 'junio', 'juin'],
  ['july', 'jul', 'červenec', 'července', 'júl', 'júla', 'juli', 'luglio', 'julio', 'juillet'],
  ['august', 'aug', 'srpen', 'srpna', 'augusta', 'agosto', 'août', 'augustus'],
  ['september', 'sep', 'sept', 'září', 'septembra', 'settembre', 'septiembre', 'setiembre', 'septembre'],
  ['october', 'oct', 'říjen', 'října', 'október', 'októbra', 'oktober', 'okt', 'ottobre', 'octubre', 'octobre'],
  ['november', 'nov', 'listopad', 'listopadu', 'novembra', 'novembre', 'noviembre'],
  ['december', 'dec', 'prosinec', 'prosince', 'decembra', 'dezember', 'dez', 'dicembre', 'diciembre', 'décembre'],
];

const MONTH_BY_NAME: ReadonlyMap<string, number> = new Map(
  MONTH_NAMES.flatMap((names, index) => names.map((name) => [name, index + 1] as const)),
);

const NUMERIC_YEAR_FIRST = /^(\d{4})[-./](\d{1,2})[-./](\d{1,2})$/u;
const NUMERIC_DOTTED = /^(\d{1,2})\.\s?(\d{1,2})\.\s?(\d{4})$/u;
const NUMERIC_SLASHED = /^(\d{1,2})([/-])(\d{1,2})\2(\d{4})$/u;
// "4 April 2024", "4. dubna 2024", "4 de abril de 2024", "4-Apr-2024"
const NAMED_DAY_FIRST = /^(\d{1,2})(?:\.|st|nd|rd|th)?[\s-]+(?:de\s+)?(\p{L}+)\.?(?:,)?[\s-]+(?:de\s+)?(\d{4})$/u;
// "April 4, 2024", "Apr 4 2024"
const NAMED_MONTH_FIRST = /^(\p{L}+)\.?\s+(\d{1,2})(?:st|nd|rd|th)?,?\s+(\d{4})$/u;

function days_in_month(year: number, month: number): number {
  if (month === 2) return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0 ? 29 : 28;
  return [4, 6, 9, 11].includes(month) ? 30 : 31;
}

/** The date as YYYY-MM-DD, or null unless it is a real calendar date. */
function calendar_date(year: number, month: number, day: number): string | null {
  if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) return null;
  return `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}

function one(date: string | null): DateReading {
  return date === null ? { kind: 'none' } : { kind: 'date', date };
}

/** The month a name stands for, or null for a word that is no month. */
function month_of(name: string): number | null {
  return MONTH_BY_NAME.get(name.toLocaleLowerCase('en')) ?? null;
}

/**
 * Reads a date. `american` says that the document writes month first (a US quote);
 * without it, a slashed date whose day and month could be swapped is ambiguous.
 */
export function read_date(text: string, american = false): DateReading {
  const plain = trim_white_space(text).replace(/\s+/gu, ' ');
  const year_first = NUMERIC_YEAR_FIRST.exec(plain);
  if (year_first) return one(calendar_date(Number(year_first[1]), Number(year_first[2]), Number(year_first[3])));
  // Dots are the European way: always day first.
  const dotted = NUMERIC_DOTTED.exec(plain);
  if (dotted) return one(calendar_date(Number(dotted[3]), Number(dotted[2]), Number(dotted[1])));
  const slashed = NUMERIC_SLASHED.exec(plain);
  if (slashed) {
    const [first, second, year] = [Number(slashed[1]), Number(slashed[3]), Number(slashed[4])];
    const day_first = calendar_date(year, second, first);
    const month_first = calendar_date(year, first, second);
    if (day_first === null || month_first === null || day_first === month_first) return one(day_first ?? month_first);
    if (american) return one(month_first);
    return { kind: 'ambiguous', dayFirst: day_first, monthFirst: month_first };
  }
  const named_day_first = NAMED_DAY_FIRST.exec(plain);
  if (named_day_first) {
    const month = month_of(named_day_first[2]);
    if (month !== null) return one(calendar_date(Number(named_day_first[3]), month, Number(named_day_first[1])));
  }
  const named_month_first = NAMED_MONTH_FIRST.exec(plain);
  if (named_month_first) {
    const month = month_of(named_month_first[1]);
    if (month !== null) return one(calendar_date(Number(named_month_first[3]), month, Number(named_month_first[2])));
  }
  return { kind: 'none' };
}

// A US address ("Austin, TX 78701": a state's code and a ZIP code ending the line) or the country named.
const US_STATES =
  'AL|AK|AZ|AR|CA|CO|CT|DE|DC|FL|GA|HI|ID|IL|IN|IA|KS|KY|LA|ME|MD|MA|MI|MN|MS|MO|MT|NE|NV|NH|NJ|NM|NY|NC|ND|OH|OK|OR|PA|RI|SC|SD|TN|TX|UT|VT|VA|WA|WV|WI|WY';
const US_ADDRESS = new RegExp(
  `,\\s*(?:${US_STATES})\\s+\\d{5}(?:-\\d{4})?[ \\t]*(?:$|,)|\\bU\\.S\\.A\\.|\\bUSA\\b|\\bUnited States\\b`,
  'mu',
);

/** Whether a document writes dates month first: it names a US address, or prices in dollars with a dot before the cents. */
export function writes_month_first(document_text: string): boolean {
  if (US_ADDRESS.test(document_text)) return true;
  return /(?:US)?\$\s?\d{1,3}(?:,\d{3})*\.\d{2}\b/u.test(document_text) && !/€|£|\bEUR\b|\bGBP\b/u.test(document_text);
}
