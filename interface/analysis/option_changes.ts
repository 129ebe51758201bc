// What the purchaser changed between two saved states of a comparison besides the
// values read: the comparison's settings, and per offer its other costs, review mark
// and entered values.
import { CORRECTABLE_FIELDS, corrections_of, type CorrectableField } from './corrections';
import type { ComparisonDocument, FieldValue } from './types';
import { is_record } from './values';

export type SettingName = 'quantity' | 'unit' | 'currency' | 'reference';

export type SettingChange =
  | { kind: 'setting'; setting: SettingName; before: FieldValue; after: FieldValue }
  | { kind: 'rate'; currency: string; before: FieldValue; after: FieldValue };

export type OfferChange =
  | { kind: 'entered'; field: CorrectableField; before: FieldValue; after: FieldValue }
  | { kind: 'fee'; before: FieldValue; after: FieldValue }
  | { kind: 'reviewed'; before: boolean; after: boolean };

type Stored = Partial<Pick<ComparisonDocument, 'options'>> | null | undefined;

function options_of(document: Stored): Record<string, unknown> {
  return document && is_record(document.options) ? (document.options as unknown as Record<string, unknown>) : {};
}

// A stored value that is neither text nor a finite number (damaged data) reads as null.
function value_of(value: unknown): FieldValue {
  if (typeof value === 'string') return value;
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

// Rates and other costs are numbers; anything else stored under a key reads as null.
function number_entry(container: unknown, key: string): FieldValue {
  if (!is_record(container) || !Object.hasOwn(container, key)) return null;
  const value = container[key];
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

/** The comparison's settings that differ between the older and the newer state, rates by currency. */
export function setting_changes(before: Stored, after: Stored): SettingChange[] {
  const old_options = options_of(before);
  const new_options = options_of(after);
  const changes: SettingChange[] = [];
  for (const setting of ['quantity', 'unit', 'currency', 'reference'] as const) {
    const old_value = value_of(old_options[setting]);
    const new_value = value_of(new_options[setting]);
    if (old_value !== new_value) changes.push({ kind: 'setting', setting, before: old_value, after: new_value });
  }
  const codes = new Set([
    ...Object.keys(is_record(old_options.rates) ? old_options.rates : {}),
    ...Object.keys(is_record(new_options.rates) ? new_options.rates : {}),
  ]);
  for (const currency of [...codes].sort()) {
    const old_rate = number_entry(old_options.rates, currency);
    const new_rate = number_entry(new_options.rates, currency);
    if (old_rate !== new_rate) changes.push({ kind: 'rate', currency, before: old_rate, after: new_rate });
  }
  return changes;
}

function reviewed(options: Record<string, unknown>, index: number): boolean {
  return Array.isArray(options.confirmed) && options.confirmed.includes(index);
}

/** The purchaser's changes to the offer at `index`: entered values, other costs and review mark. */
export function offer_changes(before: Stored, after: Stored, index: number): OfferChange[] {
  const old_options = options_of(before);
  const new_options = options_of(after);
  const key = String(index);
  const old_entries = corrections_of(old_options)[key] ?? {};
  const new_entries = corrections_of(new_options)[key] ?? {};
  const changes: OfferChange[] = [];
  for (const field of CORRECTABLE_FIELDS) {
    const old_value = old_entries[field] ?? null;
    const new_value = new_entries[field] ?? null;
    if (old_value !== new_value) changes.push({ kind: 'entered', field, before: old_value, after: new_value });
  }
  const old_fee = number_entry(old_options.fees, key);
  const new_fee = number_entry(new_options.fees, key);
  if (old_fee !== new_fee) changes.push({ kind: 'fee', before: old_fee, after: new_fee });
  const was_reviewed = reviewed(old_options, index);
  const is_reviewed = reviewed(new_options, index);
  if (was_reviewed !== is_reviewed) changes.push({ kind: 'reviewed', before: was_reviewed, after: is_reviewed });
  return changes;
}
