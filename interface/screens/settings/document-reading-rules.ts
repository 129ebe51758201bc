// What the document reading section decides: whether model reading is ready, how a model
// file's size reads, and what a test reading found.

import type { Language } from '../../catalogue';

/** The core's engine_status answer. */
export interface EngineStatus {
  server: { path: string; onSearchPath: boolean } | null;
  model: { path: string; name: string; bytes: number | null; chosen: boolean } | null;
  /** Why a reading would not start: the key an extraction would fail with, or null. */
  missing?: string | null;
  /** The places looked at, as the running program sees them. */
  looked?: { server: string | null; searchPath: string[]; model: string | null };
}

/** Quotes are read by the model only when a server and an existing model file were found. */
export function reading_ready(status: EngineStatus | null): boolean {
  return (
    status !== null && !status.missing && status.server !== null && status.model !== null && status.model.bytes !== null
  );
}

/**
 * The state line: ready; not set up (nothing was ever installed); or the core's own words for
 * a chosen model that is gone or an installation whose files are damaged.
 */
export function reading_state_key(status: EngineStatus): string {
  if (reading_ready(status)) return 'reading.ready';
  if (status.missing === 'error.engineModelGone' || status.missing === 'error.engineMissing') return status.missing;
  if (status.missing === 'error.engineNotSetUp') return 'reading.notSetUp';
  return 'reading.notReady';
}

const SIZE_UNITS = [
  { unit: 'gigabyte', bytes: 1e9 },
  { unit: 'megabyte', bytes: 1e6 },
  { unit: 'kilobyte', bytes: 1e3 },
] as const;

/** A file size in decimal units with at most one decimal, in the language's conventions. */
export function file_size_text(bytes: number, language: Language): string {
  const chosen = SIZE_UNITS.find((size) => bytes >= size.bytes);
  if (!chosen)
    return new Intl.NumberFormat(language, { style: 'unit', unit: 'byte', unitDisplay: 'short' }).format(bytes);
  return new Intl.NumberFormat(language, {
    style: 'unit',
    unit: chosen.unit,
    unitDisplay: 'short',
    maximumFractionDigits: 1,
  }).format(bytes / chosen.bytes);
}

/** A test reading's outcome: how long it took and either the two values read or the failure's text. */
export type TestOutcome =
  { seconds: number; supplier: string | null; unitPrice: string | null } | { seconds: number; failure: string };

/** One field of the model's answer as text; absent, empty and non-text values read as not read. */
export function answer_value(answer: unknown, field: string): string | null {
  if (typeof answer !== 'object' || answer === null || Array.isArray(answer)) return null;
  const value = (answer as Record<string, unknown>)[field];
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  if (typeof value !== 'string' || value.trim() === '') return null;
  return value.trim();
}

/** Sends the sample through `extract` and measures it with `now` (milliseconds). */
export async function test_reading(
  extract: (text: string) => Promise<unknown>,
  sample: string,
  now: () => number,
  failure_text: (failure: unknown) => string,
): Promise<TestOutcome> {
  const started = now();
  const seconds = () => Math.max(0, (now() - started) / 1000);
  try {
    const answer = await extract(sample);
    return {
      seconds: seconds(),
      supplier: answer_value(answer, 'supplier_legal_name'),
      unitPrice: answer_value(answer, 'price_per_unit'),
    };
  } catch (failure) {
    return { seconds: seconds(), failure: failure_text(failure) };
  }
}

/** A short quote that every model server should read, built in so the test needs no file. */
export const SAMPLE_QUOTE = [
  'QUOTATION',
  'Supplier: Brno Steel Parts s.r.o.',
  'Quote number: T-2041',
  'Currency: EUR',
  'Product: Steel mounting bracket 40 x 40 mm, zinc plated',
  'Requested quantity: 200 pcs',
  'Unit price: EUR 1.25 / pcs',
  'Freight: EUR 30.00',
  'MOQ: 100 pcs',
  'Delivery: 10 working days',
  'Payment terms: Net 30',
  'Valid until: 2099-12-31',
  'Total: EUR 280.00',
].join('\n');
