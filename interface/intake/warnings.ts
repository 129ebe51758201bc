// Review flags travel as reason codes; the screens turn them into text. A flag about
// one field is stored as its code, a colon and the field name. Quotes saved before
// carry English sentences; they are read back into the same codes.

import { FIELD_NAMES } from './fields';
import type { FieldName } from './types';

export type WarningCode =
  | 'review.multipleItems'
  | 'review.conflictingTotals'
  | 'review.invalidValue'
  | 'review.notGrounded'
  | 'review.notNumeric'
  | 'review.currencyAmbiguous'
  | 'review.shippingUnspecified'
  | 'review.quantityUnspecified'
  | 'review.totalDiffers'
  | 'review.recognised'
  | 'review.pageUnread'
  | 'review.nothingRead';

type FieldWarningCode = 'review.invalidValue' | 'review.notGrounded' | 'review.notNumeric' | 'review.recognised';

export interface ReviewWarning {
  code: WarningCode;
  field?: FieldName;
  /** The page a flag about one page names, 1 for the first. */
  page?: number;
}

const PLAIN_CODES: ReadonlySet<string> = new Set([
  'review.multipleItems',
  'review.conflictingTotals',
  'review.currencyAmbiguous',
  'review.shippingUnspecified',
  'review.quantityUnspecified',
  'review.totalDiffers',
  'review.nothingRead',
]);
const FIELD_CODES: ReadonlySet<string> = new Set([
  'review.invalidValue',
  'review.notGrounded',
  'review.notNumeric',
  'review.recognised',
]);
const PAGE_CODE = 'review.pageUnread';

const EARLIER_SENTENCES: Readonly<Record<string, WarningCode>> = {
  'total_price: conflicting labelled totals; review source': 'review.conflictingTotals',
  'currency: ambiguous; not inferred': 'review.currencyAmbiguous',
  'Shipping is not specified numerically; no landed total is assumed.': 'review.shippingUnspecified',
  'Order quantity is not specified; MOQ is not treated as quantity.': 'review.quantityUnspecified',
};
const EARLIER_FIELD_SENTENCES: ReadonlyArray<readonly [string, FieldWarningCode]> = [
  [': invalid type or length', 'review.invalidValue'],
  [': not grounded in source; discarded', 'review.notGrounded'],
  [': not a clear numeric value', 'review.notNumeric'],
];
const EARLIER_TOTAL_SENTENCE = 'Quoted total differs';

function is_field(name: string): name is FieldName {
  return (FIELD_NAMES as readonly string[]).includes(name);
}

/** The stored form of a flag about one field. */
export function field_warning(code: FieldWarningCode, field: FieldName): string {
  return `${code}:${field}`;
}

/** The stored form of a flag about one page of the document: a scanned page that could not be recognised. */
export function page_warning(page: number): string {
  return `${PAGE_CODE}:${page}`;
}

/** The reason a stored flag stands for, from a code or an earlier English sentence; null for anything else. */
export function read_warning(stored: unknown): ReviewWarning | null {
  if (typeof stored !== 'string') return null;
  if (PLAIN_CODES.has(stored)) return { code: stored as WarningCode };
  const colon = stored.indexOf(':');
  if (colon > 0) {
    const code = stored.slice(0, colon);
    const field = stored.slice(colon + 1);
    if (FIELD_CODES.has(code) && is_field(field)) return { code: code as WarningCode, field };
    if (code === PAGE_CODE && /^[1-9]\d{0,2}$/u.test(field)) return { code: PAGE_CODE, page: Number(field) };
  }
  if (Object.hasOwn(EARLIER_SENTENCES, stored)) return { code: EARLIER_SENTENCES[stored] };
  for (const [ending, code] of EARLIER_FIELD_SENTENCES) {
    if (!stored.endsWith(ending)) continue;
    const field = stored.slice(0, -ending.length);
    if (is_field(field)) return { code, field };
  }
  if (stored.startsWith(EARLIER_TOTAL_SENTENCE)) return { code: 'review.totalDiffers' };
  return null;
}

/** Whether any of a quote's stored flags (read defensively) has the code. */
export function has_warning(warnings: unknown, code: WarningCode): boolean {
  return Array.isArray(warnings) && warnings.some((stored) => read_warning(stored)?.code === code);
}
