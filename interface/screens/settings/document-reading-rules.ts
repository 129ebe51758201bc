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

/** Models that suit, by size: download and memory in bytes, one quote's reading in seconds. */
export interface ModelSize {
  billions: readonly [number, number];
  download: readonly [number, number];
  memory: readonly [number, number];
  seconds: readonly [number, number];
}

// Q4_K_M files; memory for the file, an 8,192-token context and the server itself.
export const MODEL_SIZES: readonly ModelSize[] = [
  { billions: [1.5, 1.5], download: [1.0e9, 1.0e9], memory: [2e9, 2e9], seconds: [15, 30] },
  { billions: [3, 3], download: [2.0e9, 2.0e9], memory: [4e9, 4e9], seconds: [30, 60] },
  { billions: [7, 8], download: [4.7e9, 4.9e9], memory: [6e9, 8e9], seconds: [60, 180] },
];

/** "15–30 s", "1–3 min": a range of seconds in the language's conventions. */
export function duration_range_text(seconds: readonly [number, number], language: Language): string {
  const minutes = seconds[0] >= 60;
  const unit = minutes ? 'minute' : 'second';
  const scale = minutes ? 60 : 1;
  const format = new Intl.NumberFormat(language, { style: 'unit', unit, unitDisplay: 'short' });
  const plain = new Intl.NumberFormat(language, { maximumFractionDigits: 1 });
  return `${plain.format(seconds[0] / scale)}–${format.format(seconds[1] / scale)}`;
}

/** "4.7–4.9 GB", or one size when both ends agree. */
export function size_range_text(bytes: readonly [number, number], language: Language): string {
  if (bytes[0] === bytes[1]) return file_size_text(bytes[0], language);
  const plain = new Intl.NumberFormat(language, { maximumFractionDigits: 1 });
  return `${plain.format(bytes[0] / 1e9)}–${file_size_text(bytes[1], language)}`;
}

/** "1.5 B", "7–8 B": billions of parameters, as model names give them. */
export function parameters_text(billions: readonly [number, number], language: Language): string {
  const plain = new Intl.NumberFormat(language, { maximumFractionDigits: 1 });
  const low = plain.format(billions[0]);
  return billions[0] === billions[1] ? `${low} B` : `${low}–${plain.format(billions[1])} B`;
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
