// Replacing one offer by a revised PDF of the same supplier. The state before the
// replacement is saved first, so it stays in the revision history.

import { without_quote_corrections, type ComparisonDocument, type FieldDifference } from '../../analysis';
import type { ExtractedQuote, FileLike } from '../../intake';

export const SUPPLIER_MISMATCH = 'revision.supplierMismatch';
export const REPLACE_FAILED = 'revision.replaceFailed';

export interface ReplaceSteps {
  /** Sent at once, outside the save queue. */
  saveDirectly(document: ComparisonDocument): Promise<void>;
  process(file: FileLike): Promise<ExtractedQuote>;
  difference(before: ExtractedQuote, after: ExtractedQuote): FieldDifference[];
}

export type ReplaceOutcome =
  | { kind: 'replaced'; document: ComparisonDocument; quote: ExtractedQuote; changes: FieldDifference[] }
  | { kind: 'refused'; status: string };

function same_supplier(before: string | null, after: string | null): boolean {
  if (before === null || after === null) return true;
  return before.trim().toLowerCase() === after.trim().toLowerCase();
}

export function with_replaced_quote(
  document: ComparisonDocument,
  index: number,
  quote: ExtractedQuote,
): ComparisonDocument {
  const fees = { ...document.options.fees };
  delete fees[String(index)];
  // Values entered for the old document do not carry over to the revised one.
  return without_quote_corrections(
    {
      ...document,
      quotes: document.quotes.map((existing, position) => (position === index ? quote : existing)),
      options: {
        ...document.options,
        fees,
        confirmed: document.options.confirmed.filter((confirmed) => confirmed !== index),
      },
    },
    index,
  );
}

export async function replace_offer(
  document: ComparisonDocument,
  index: number,
  file: FileLike,
  steps: ReplaceSteps,
): Promise<ReplaceOutcome> {
  let quote: ExtractedQuote;
  try {
    await steps.saveDirectly(document);
    quote = await steps.process(file);
  } catch {
    return { kind: 'refused', status: REPLACE_FAILED };
  }
  const before = document.quotes[index];
  if (!same_supplier(before.supplier, quote.supplier)) return { kind: 'refused', status: SUPPLIER_MISMATCH };
  return {
    kind: 'replaced',
    document: with_replaced_quote(document, index, quote),
    quote,
    changes: steps.difference(before, quote),
  };
}
