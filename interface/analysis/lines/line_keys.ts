// How two lines are recognised as the same item: by the article or part number when
// both print one, else by their descriptions with spacing, punctuation, case, number
// writing and unit words made alike.
import { canonical_unit } from '../../intake/units';

// A leading code such as "AB-100", "4711-02" or "X200/5": a digit, at least four
// characters and no dimension ("M8x40", "20x40", "2.5mm").
const CODE = /^(?=[^\s]*\d)[\p{L}\d][\p{L}\d./-]{3,}$/u;
const DIMENSION = /^\p{L}?\d+(?:[.,]\d+)?(?:[x×*]\d|\p{L}{1,3}$)/iu;
const TOKEN = /\p{L}+|\d+(?:[.,]\d+)?/gu;
const CODE_PUNCTUATION = /[\s./-]+/gu;

function code_of(token: string): string | null {
  const code = token.replace(/[:,;]+$/u, '');
  return CODE.test(code) && !DIMENSION.test(code) ? code : null;
}

/**
 * The article or part number that opens a description, or null when it opens with a
 * word. A short letter prefix printed apart ("AB 100") belongs to the number when the
 * number has three digits or more.
 */
export function article_in(description: string): string | null {
  const [first, second, ...rest] = description.trim().split(/\s+/u);
  if (first === undefined || second === undefined) return null;
  if (/^\p{Lu}{1,4}$/u.test(first) && /^\d{3}/u.test(second) && rest.length > 0) {
    return code_of(`${first} ${second}`.replace(' ', '')) === null
      ? null
      : `${first} ${second.replace(/[:,;]+$/u, '')}`;
  }
  return code_of(first);
}

/** An article number compared without spaces, dashes, dots, slashes or case: "AB-100" = "ab 100" = "AB100". */
export function article_key(article: string): string {
  return article.normalize('NFKC').replace(CODE_PUNCTUATION, '').toUpperCase();
}

function number_form(run: string): string {
  // A comma before one or two digits is a decimal comma; before three it groups thousands.
  const text = /,\d{3}$/u.test(run) ? run.replace(',', '') : run.replace(',', '.');
  return String(Number(text));
}

/**
 * A description compared by its words and numbers: "M8 x 40" = "M8x40",
 * "40 mm" = "40mm", "2,50" = "2.5", "Pieces" = "pcs".
 */
export function description_key(description: string): string {
  const tokens = description.normalize('NFKC').toLowerCase().match(TOKEN) ?? [];
  return tokens.map((token) => (/^\d/u.test(token) ? number_form(token) : canonical_unit(token))).join(' ');
}
