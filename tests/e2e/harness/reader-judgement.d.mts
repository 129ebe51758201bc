// Types of the shared judgement of the reader's values against a document's truth.

export type JudgedField = 'supplier' | 'number' | 'currency' | 'total';
export type Verdict = 'right' | 'wrong' | 'empty';

export interface DocumentTruth {
  supplier: string | null;
  number: string | null;
  currency: string | null;
  net_total: number | null;
  gross_total: number | null;
}

export interface JudgedValues {
  supplier: string | null;
  number: string | null;
  currency: string | null;
  total: number | null;
}

export const JUDGED_FIELDS: JudgedField[];
export function judgeValue(field: JudgedField, expected: unknown, found: unknown): Verdict;
export function judgeQuote(
  truth: DocumentTruth,
  quote: {
    supplier: string | null;
    quote_number: string | null;
    currency: string | null;
    total_price: number | null;
  } | null,
): { verdicts: Record<JudgedField, Verdict>; expected: JudgedValues; found: JudgedValues; right: number };
