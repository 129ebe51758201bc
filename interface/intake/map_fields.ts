import { FIELDS } from './fields';
import type { RawValues } from './types';

/** The model's answer is no JSON object. */
export const INVALID_ANSWER = 'intake.invalidAnswer';

export function is_json_object(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function member(answer: Record<string, unknown>, name: string): unknown {
  return Object.hasOwn(answer, name) ? answer[name] : undefined;
}

/**
 * Maps the model's answer onto interface fields: the wire name first, the
 * interface name as a fall-back. Values keep their JSON type; verification
 * checks them later.
 */
export function map_fields(answer: unknown): RawValues {
  if (!is_json_object(answer)) throw new Error(INVALID_ANSWER);
  const values = {} as RawValues;
  for (const [field, wire] of FIELDS) {
    values[field] = member(answer, wire) ?? member(answer, field) ?? null;
  }
  return values;
}
