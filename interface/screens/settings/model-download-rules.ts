// What the model download part of document reading decides: the offers of the core's list,
// how long a download takes, and how a running download's progress reads.

import type { Language } from '../../catalogue';
import { file_size_text } from './document-reading-rules';

/** One reading model the installation offers (models.json beside the program). */
export interface ModelOffer {
  name: string;
  url: string;
  sizeBytes: number;
  memoryGb: number;
  licence: string;
  languages: string[];
  source: string;
  secondsPerQuote: number | null;
}

/** The core's model_offers answer. */
export interface ModelOffers {
  offers: ModelOffer[];
  folder: string;
  freeBytes: number | null;
}

/** The core's model download status. */
export interface DownloadStatus {
  state: 'idle' | 'downloading' | 'paused' | 'failed' | 'done';
  name: string;
  url: string;
  received: number;
  total: number;
  bytesPerSecond: number;
  failure: string | null;
  file: string | null;
}

/** The speed the page assumes to say how long a download takes: 100 Mbit/s. */
export const ASSUMED_BYTES_PER_SECOND = 100e6 / 8;

/** "40 s", "3 min", "1.5 h": a duration rounded up to what a person reads. */
export function duration_text(seconds: number, language: Language): string {
  const unit = (name: string, value: number, digits = 0) =>
    new Intl.NumberFormat(language, {
      style: 'unit',
      unit: name,
      unitDisplay: 'short',
      maximumFractionDigits: digits,
    }).format(value);
  if (seconds < 60) return unit('second', Math.max(1, Math.ceil(seconds)));
  if (seconds < 3600) return unit('minute', Math.ceil(seconds / 60));
  return unit('hour', Math.ceil(seconds / 360) / 10, 1);
}

/** "Czech, English and German": language codes named in the interface language. */
export function languages_text(codes: readonly string[], language: Language): string {
  const names = new Intl.DisplayNames([language], { type: 'language' });
  const named = codes.map((code) => {
    try {
      return names.of(code) ?? code;
    } catch {
      return code;
    }
  });
  return new Intl.ListFormat(language, { style: 'long', type: 'conjunction' }).format(named);
}

/** The share of the file that has arrived, 0 to 1; nothing while the size is unknown. */
export function download_fraction(status: DownloadStatus): number | null {
  if (status.total <= 0) return null;
  return Math.min(1, status.received / status.total);
}

/** Seconds until the download ends at its present speed; nothing while that cannot be told. */
export function seconds_left(status: DownloadStatus): number | null {
  if (status.state !== 'downloading' || status.total <= 0 || status.bytesPerSecond <= 0) return null;
  return Math.max(0, status.total - status.received) / status.bytesPerSecond;
}

/** "1.2 GB / 4.7 GB", or what has arrived alone while the size is unknown. */
export function bytes_text(status: DownloadStatus, language: Language): string {
  const received = file_size_text(status.received, language);
  return status.total > 0 ? `${received} / ${file_size_text(status.total, language)}` : received;
}

/** "12.5 MB/s"; nothing before the speed is known. */
export function speed_text(status: DownloadStatus, language: Language): string | null {
  if (status.state !== 'downloading' || status.bytesPerSecond <= 0) return null;
  return `${file_size_text(status.bytesPerSecond, language)}/s`;
}

/** Whether the page should keep asking the core for progress. */
export function download_running(status: DownloadStatus | null): boolean {
  return status?.state === 'downloading';
}

/** The download that belongs to an offer, if the status is about it. */
export function status_of_offer(status: DownloadStatus | null, offer: ModelOffer): DownloadStatus | null {
  return status !== null && status.state !== 'idle' && status.url === offer.url ? status : null;
}
