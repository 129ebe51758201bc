// Rules that read a value where the document text states it in a recognised
// line: labelled lines, two forms of line-item table, labelled totals, the
// supplier from the first line. They fill what a reading left open, or, for
// the model's answer, replace what the document states more plainly.

import { is_currency_code } from '../currency';
import { all_matches, labelled_value, single_match } from '../matching';
import { NOT_SPACE, SPACE, trim_white_space } from '../text';
import type { FieldName, RawValues } from '../types';
import { canonical_unit } from '../units';
import { document_lines } from './lines';
import { read_total, states_net_or_tax } from './total';

/** What a reading proposes: raw values, and what it learned beside them. */
export interface Working {
  raw: RawValues;
  quantity_unit: string | null;
  technical_details: string | null;
  warnings: string[];
}

const LABELLED_LINES: ReadonlyArray<readonly [FieldName, string]> = [
  ['item', '(?:Material|Requested product|Product|Service)'],
  ['unit_price', 'Unit price'],
  ['shipping', '(?:Freight(?: / delivery)?|Shipping)'],
  ['other_costs', 'Other costs'],
  ['minimum_order_quantity', 'MOQ'],
  ['lead_time', '(?:Delivery|Lead time)'],
  ['payment_terms', 'Payment(?: terms)?'],
  ['validity', 'Valid until'],
];

const OTHER_COSTS_LABEL =
  '(?:Other costs|Additional costs|Surcharges|Ostatní náklady|Příplatky|Zusatzkosten|Nebenkosten)';

const UNIT_WORD = '[\\p{L}][\\p{L}\\d²³.-]{0,15}';
const LABELLED_QUANTITY = new RegExp(`^(\\d[\\d,.]*)[ \\t]+(${UNIT_WORD})(?:[ \\t]+minimum)?[ \\t]*$`, 'iu');

const FORM_A_ROW = new RegExp(
  `(?:^|\\n)[ \\t]*(\\d[\\d,.]*)[ \\t]+(${UNIT_WORD})[ \\t]{2,}([A-Z]{3})[ \\t]+(\\d[\\d,.]*)[ \\t]*\\/[ \\t]*(${UNIT_WORD})[ \\t]{2,}\\3[ \\t]+(\\d[\\d,.]*)`,
  'gu',
);
const FORM_A_HEADER = /(?:Description|Item)[^\r\n]*(?:Quantity|Qty)[^\r\n]*Unit price[^\r\n]*\r?\n([\s\S]+)$/i;

const FORM_B_HEADER = /\bQty\b.*\bUnit price\b.*\bLine total\b/i;
const FORM_B_ROW =
  /(?:^|\n)[ \t]*(\d[\d,.]*)[ \t]+(kg|pcs|t|m)[ \t]{2,}(\d[\d,.]*)[ \t]+([A-Z]{3})\/(kg|pcs|t|m)[ \t]{2,}(\d[\d,.]*)[ \t]+\4\b/g;
const NUMBERED_LINE = /(?:^|\n)[ \t]*\d+[ \t]{2,}([^\r\n]+)/g;

const SINGLE_MATCHES: ReadonlyArray<readonly [FieldName, RegExp]> = [
  ['quote_number', new RegExp(`(?:^|\\n)[ \\t]*(?:Quotation|Quote) no\\.[ \\t]+(${NOT_SPACE}+)`, 'g')],
  ['validity', /\bValid until[ \t]+(\d{2}\.\d{2}\.\d{4})\b/g],
  [
    'minimum_order_quantity',
    new RegExp(`(?:^|\\n)[ \\t]*Minimum${SPACE}+order${SPACE}+(\\d[\\d,.]*[ \\t]+(?:kg|pcs|t|m))\\b`, 'gi'),
  ],
  [
    'total_price',
    /(?:^|\n)[ \t]*Total[ \t]+(?:DAP|DDP|EXW|FCA|CPT|CIP|DPU|FOB|CFR|CIF)[ \t]+[^\r\n]*?[ \t]{2,}(\d[\d,.]*[ \t]+[A-Z]{3})\b/g,
  ],
];

const CODE_BEFORE_SLASH = new RegExp(`\\b([A-Z]{3})${SPACE}*\\/`);
const CODE_BEFORE_AMOUNT = new RegExp(`^([A-Z]{3})${SPACE}+\\d`);

const LEADING_LETTERS = /^[A-Za-z]{3}/;
const TABLE_HEADER = /^[^\d]*[ \t]{2,}[^\d]*$/u;
const TOTAL_LABELS = ['GRAND TOTAL', 'TOTAL QUOTED', 'Total', 'Order value at MOQ'];

const QTY_WORD = /\bQty\b/i;
// The look-behind only skips starts inside a white-space run; the matches found are the same.
const QUANTITY_COLUMN = new RegExp(`(?<!${SPACE})${SPACE}{2,}(\\d[\\d,]*)${SPACE}{2,}[A-Z]{3}${SPACE}+\\d`, 'g');
// The line end is looked at, not taken, so that two adjacent quantity lines both count.
const QUANTITY_LINE =
  /(?:^|\n)[ \t]*(?:Requested|Ordered) quantity:[ \t]*(\d[\d,]*)[ \t]*(?:pcs|pieces)?[ \t]*(?=\r?\n|$)/gi;

const HEADER_CUT = new RegExp(`${SPACE}{2,}(?:QUOTATION|Offer\\b)`, 'i');
const COMPANY_FORM = /(?:GmbH\b|s\.r\.o\.|a\.s\.|Ltd\b|Inc\b|LLC\b|EUROPE\b)/i;
// A first line that opens with a label ("Telefon:") or holds a phone or tax number is a detail line, not a name.
const DETAIL_LINE = /^[^:\d]{1,30}:|\d{4,}/;
const CAPITAL_QUOTATION = new RegExp(`${SPACE}{2,}QUOTATION\\b`);

const MINIMUM_ORDER_LINE = new RegExp(`(?:^|\\n)${SPACE}*Minimum order${SPACE}`, 'i');
const QUANTITY_MENTION = /(?:Requested quantity|Ordered quantity|\bQty\b|\bQuantity\b)/i;

/** Where the document states a value in a recognised form, it replaces the model's. */
export function apply_document_rules(text: string, working: Working): void {
  const { raw } = working;

  for (const [field, label] of LABELLED_LINES) {
    const value = labelled_value(text, label);
    // "Payment   Date   Amount" is a table's header, not a label and its value.
    if (value !== undefined && !TABLE_HEADER.test(value)) raw[field] = value;
  }

  // Other costs are taken only from the document, never from the model alone.
  raw.other_costs = labelled_value(text, OTHER_COSTS_LABEL) ?? null;

  const landed_total = labelled_value(text, 'Total / landed offer');
  if (landed_total !== undefined) raw.total_price = landed_total;

  const labelled_quantity = labelled_value(text, '(?:Requested|Ordered) quantity');
  const quantity_parts = labelled_quantity === undefined ? null : LABELLED_QUANTITY.exec(labelled_quantity);
  if (quantity_parts !== null) {
    raw.quantity = quantity_parts[1];
    working.quantity_unit = quantity_parts[2].toLowerCase();
  }

  apply_form_a(text, working);
  apply_form_b(text, working);

  for (const [field, pattern] of SINGLE_MATCHES) {
    const value = single_match(text, pattern);
    if (value !== undefined) raw[field] = value;
  }

  if (typeof raw.unit_price === 'string') {
    const code = CODE_BEFORE_SLASH.exec(raw.unit_price) ?? CODE_BEFORE_AMOUNT.exec(raw.unit_price);
    if (code !== null) raw.currency = code[1];
  }

  apply_labelled_totals(text, working);

  if (QTY_WORD.test(text)) {
    const column = single_match(text, QUANTITY_COLUMN);
    if (column !== undefined) raw.quantity = column;
  }

  const quantity_line = single_match(text, QUANTITY_LINE);
  if (quantity_line !== undefined) raw.quantity = quantity_line;

  apply_supplier_header(text, working);

  if (MINIMUM_ORDER_LINE.test(text) && !QUANTITY_MENTION.test(text)) raw.quantity = null;
}

function apply_form_a(text: string, working: Working): void {
  const rows = all_matches(text, FORM_A_ROW);
  if (rows.length >= 2) {
    working.warnings.push('review.multipleItems');
    return;
  }
  if (rows.length !== 1) return;
  const row = rows[0];
  if (canonical_unit(row[2]) !== canonical_unit(row[5])) return;
  working.raw.quantity = row[1];
  working.quantity_unit = row[2];
  working.raw.currency = row[3];
  working.raw.unit_price = row[4];

  const header = FORM_A_HEADER.exec(text.slice(0, row.index));
  if (header === null) return;
  const [first, ...rest] = trim_white_space(header[1]).split(/\r?\n/);
  working.raw.item = trim_white_space(first);
  working.technical_details = trim_white_space(rest.join('\n')) || null;
}

function apply_form_b(text: string, working: Working): void {
  if (!FORM_B_HEADER.test(text)) return;
  const rows = all_matches(text, FORM_B_ROW);
  if (rows.length !== 1 || rows[0][2] !== rows[0][5]) return;
  const row = rows[0];
  working.raw.quantity = row[1];
  working.quantity_unit = row[2];
  working.raw.unit_price = row[3];
  working.raw.currency = row[4];
  const item = single_match(text, NUMBERED_LINE);
  if (item !== undefined) working.raw.item = item;
}

function apply_labelled_totals(text: string, working: Working): void {
  // The total read by its label family: the net total first, the amount payable only where no tax is charged.
  const lines = document_lines(text);
  const total = read_total(lines);
  if (total !== undefined) {
    working.raw.total_price = total;
    return;
  }
  // A bare "Total" beside a net total or a tax amount is the amount with tax: it replaces nothing.
  if (states_net_or_tax(lines)) return;
  for (const label of TOTAL_LABELS) {
    const pattern = new RegExp(`(?:^|\\n)[ \\t]*${label}[ \\t]+((?:[A-Z]{3}[ \\t]*)?\\d[\\d., ]*)`, 'gi');
    // The label is matched in any letter case, but only an upper-case currency code may
    // stand before the amount: "Total VAT 21 %" and "Total pcs 500" are not totals.
    const matches = all_matches(text, pattern).filter((match) => {
      const code = LEADING_LETTERS.exec(match[1]);
      return code === null || is_currency_code(code[0]);
    });
    if (matches.length === 0) continue;
    const amounts = new Set(matches.map((match) => trim_white_space(match[1])));
    if (amounts.size === 1) {
      working.raw.total_price = amounts.values().next().value;
    } else {
      working.raw.total_price = null;
      working.warnings.push('review.conflictingTotals');
    }
    return;
  }
}

function apply_supplier_header(text: string, working: Working): void {
  const lines = text
    .split('\n')
    .map(trim_white_space)
    .filter((line) => line !== '');
  if (lines.length === 0) return;
  const first = lines[0];
  const cut = HEADER_CUT.exec(first);
  const name = trim_white_space(cut === null ? first : first.slice(0, cut.index));
  // A colon anywhere means a label shares the line ("… Ltd. Bill to:"): not a name alone.
  if (
    name !== '' &&
    !name.includes(':') &&
    !DETAIL_LINE.test(name) &&
    (COMPANY_FORM.test(name) || CAPITAL_QUOTATION.test(first))
  )
    working.raw.supplier = name;
  // A legal form broken onto its own line above the title.
  if (lines[1] === 'GmbH' && lines[2] === 'QUOTATION') working.raw.supplier = `${first}\nGmbH`;
}
