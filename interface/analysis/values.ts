// Checks of stored values: saved documents are read from disk and may hold anything.

/** A plain object (not null, not an array). */
export function is_record(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** A figure that counts: a finite number. */
export function known(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value);
}
