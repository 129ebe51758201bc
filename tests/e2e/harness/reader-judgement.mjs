// How a value the reader proposes is judged against a document's known truth,
// in one place for the reader benchmark and any test that measures the reader.
// A truth holds `supplier`, `number`, `currency`, `net_total` and `gross_total`,
// null where the document does not print it (the corpus's truth.json and the
// generated quotes both have this form), and may list `supplier_alternates`:
// other printed forms of the issuer's name, read as right.

/** The four fields the reader is measured on, by their names in a truth. */
export const JUDGED_FIELDS = ['supplier', 'number', 'currency', 'total'];

/** What the reader should give: the net total where one is printed, else the gross total. */
function expectedValues(truth) {
  return {
    supplier: truth.supplier ?? null,
    number: truth.number ?? null,
    currency: truth.currency ?? null,
    total: truth.net_total ?? truth.gross_total ?? null,
  };
}

/** The four fields of an extracted quote, under the names of a truth. */
function foundValues(quote) {
  return {
    supplier: quote?.supplier ?? null,
    number: quote?.quote_number ?? null,
    currency: quote?.currency ?? null,
    total: quote?.total_price ?? null,
  };
}

// Names are compared loosely: case, spacing, Unicode forms and closing punctuation aside.
const textKey = (value) =>
  String(value)
    .normalize('NFKC')
    .replace(/\s+/g, ' ')
    .trim()
    .toLowerCase()
    .replace(/[.,;:]+$/, '');

/**
 * 'right', 'wrong' or 'empty'. Amounts are compared as numbers to the cent;
 * a field the document does not print is right when left empty.
 */
export function judgeValue(field, expected, found) {
  if (found === null || found === undefined) return expected === null || expected === undefined ? 'right' : 'empty';
  if (expected === null || expected === undefined) return 'wrong';
  if (field === 'total')
    return Math.round(Number(found) * 100) === Math.round(Number(expected) * 100) ? 'right' : 'wrong';
  return textKey(found) === textKey(expected) ? 'right' : 'wrong';
}

/** Each field's verdict, what was expected and found, and how many fields were right. */
export function judgeQuote(truth, quote) {
  const expected = expectedValues(truth);
  const found = foundValues(quote);
  const verdicts = Object.fromEntries(
    JUDGED_FIELDS.map((field) => [field, judgeValue(field, expected[field], found[field])]),
  );
  if (
    verdicts.supplier === 'wrong' &&
    (truth.supplier_alternates ?? []).some((name) => textKey(name) === textKey(found.supplier))
  )
    verdicts.supplier = 'right';
  const right = JUDGED_FIELDS.filter((field) => verdicts[field] === 'right').length;
  return { verdicts, expected, found, right };
}
