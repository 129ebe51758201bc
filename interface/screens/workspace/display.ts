// How the workspace shows values: units in display form, amounts and quantities in
// the current language, a missing value as "Not specified".

import { display_unit, type ExtractedQuote } from '../../intake';

export interface ValueFormat {
  t: (key: string) => string;
  number: (value: number) => string;
  amount: (
    amount: number,
    currency: string,
    options?: { minimumFractionDigits?: number; maximumFractionDigits?: number },
  ) => string;
  dateTime: (moment: Date) => string;
  calendarDate: (iso_date: string) => string;
}

/** "m2" and "m3" as "m²" and "m³"; every other code unchanged. */
export { display_unit };

export function offer_name(quote: Pick<ExtractedQuote, 'supplier' | 'filename'>): string {
  return quote.supplier ?? quote.filename;
}

/** An amount in the quote's own currency, or the bare number when it has none. */
export function quote_amount(
  value: number | null,
  quote: Pick<ExtractedQuote, 'currency'>,
  format: ValueFormat,
): string {
  if (value === null) return format.t('common.unknown');
  return quote.currency ? format.amount(value, quote.currency) : format.number(value);
}

export function base_amount(value: number | null, currency: string, format: ValueFormat): string {
  return value === null ? format.t('common.unknown') : format.amount(value, currency);
}

export function plain_value(value: string | number | null | undefined, format: ValueFormat): string {
  if (value === null || value === undefined || value === '') return format.t('common.unknown');
  return typeof value === 'number' ? format.number(value) : value;
}
