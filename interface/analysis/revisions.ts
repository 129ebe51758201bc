// Which commercial values of one supplier's offer changed between two states.
import type { ComparedField, ComparisonQuote, FieldDifference, FieldValue } from './types';

/** The compared members in display order. */
export const COMPARED_FIELDS: readonly ComparedField[] = [
  'unit_price',
  'shipping',
  'lead_time',
  'payment_terms',
  'minimum_order_quantity',
  'quantity',
  'item',
  'currency',
  'validity',
];

// A stored member that is neither text nor a number (older or hand-edited data) reads as null.
function stored(quote: Partial<ComparisonQuote>, field: ComparedField): { present: boolean; value: FieldValue } {
  if (quote === null || typeof quote !== 'object' || !Object.hasOwn(quote, field))
    return { present: false, value: undefined };
  const value: unknown = quote[field];
  return { present: true, value: typeof value === 'string' || typeof value === 'number' ? value : null };
}

/**
 * The members that differ between the old and the new quote: numbers by value,
 * texts exactly (letter case and spacing count); absent against null is a change.
 */
export function revision_difference(
  before: Partial<ComparisonQuote>,
  after: Partial<ComparisonQuote>,
): FieldDifference[] {
  const differences: FieldDifference[] = [];
  for (const field of COMPARED_FIELDS) {
    const old_value = stored(before, field);
    const new_value = stored(after, field);
    if (old_value.present !== new_value.present || old_value.value !== new_value.value) {
      differences.push({ field, before: old_value.value ?? null, after: new_value.value ?? null });
    }
  }
  return differences;
}
