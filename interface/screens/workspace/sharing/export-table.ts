// The comparison table as shared files carry it: one column per offer, one row per
// row of the result page's table, each value either a number or a text. Numbers stay
// numbers here; each file decides how to write them.

import {
  entered_fields,
  has_no_document,
  price_basis,
  purchaser_selection,
  rate_entries,
  rate_note,
  type Analysis,
  type ComparisonDocument,
  type DateFormatter,
} from '../../../analysis';
import { display_unit, LABEL_KEYS, ROW_MEMBERS, type ExtractedQuote, type RowMember } from '../../../intake';

export type TableValue =
  | { readonly kind: 'number'; readonly value: number; readonly currency?: string; readonly fractionDigits?: number }
  | { readonly kind: 'text'; readonly text: string };

interface TableRow {
  readonly label: string;
  readonly values: readonly TableValue[];
  /** The row with each offer's total cost, emphasised in print. */
  readonly total?: boolean;
}

export interface ExportTable {
  /** The first column's heading, then one offer name per column. */
  readonly heading: string;
  readonly offers: readonly string[];
  readonly rows: readonly TableRow[];
}

const STATUS_KEYS = {
  comparable: 'comparison.complete',
  partial: 'comparison.partial',
  not: 'comparison.not',
} as const;

const text = (value: string): TableValue => ({ kind: 'text', text: value });

export function export_table(
  document: ComparisonDocument,
  analysis: Analysis,
  t: (key: string) => string,
  format_date: DateFormatter,
  format_moment: DateFormatter,
): ExportTable {
  const { options, quotes } = document;
  const selection = purchaser_selection(document, t, format_date);
  const base = options.currency;
  const unknown = text(t('common.unknown'));
  const number = (value: number | null, currency?: string | null, fraction_digits?: number): TableValue =>
    value === null || !Number.isFinite(value)
      ? unknown
      : { kind: 'number', value, currency: currency ?? undefined, fractionDigits: fraction_digits };
  const plain = (value: string | null): TableValue => (value === null || value.trim() === '' ? unknown : text(value));
  const row = (label: string, value: (index: number) => TableValue, total = false): TableRow => ({
    label,
    values: quotes.map((_quote, index) => value(index)),
    total,
  });
  const member_value = (quote: ExtractedQuote, member: RowMember): TableValue => {
    switch (member) {
      case 'quantity_unit':
        return quote.quantity_unit ? text(display_unit(quote.quantity_unit)) : unknown;
      case 'quantity':
      case 'minimum_order_quantity':
        return number(quote[member]);
      case 'unit_price':
      case 'total_price':
      case 'shipping':
        return number(quote[member], quote.currency);
      default:
        return plain(quote[member]);
    }
  };
  const offer = (index: number) => analysis.offers[index];
  const rate_notes = new Map(
    rate_entries(document).map((entry) => [entry.currency, rate_note(entry, t, format_moment)]),
  );
  const rate_entered = (quote: ExtractedQuote): TableValue => {
    if (quote.currency === base) return text(t('sharing.baseCurrency'));
    const note = quote.currency ? rate_notes.get(quote.currency) : undefined;
    return note === undefined ? unknown : text(note);
  };
  const best = new Set(analysis.best);
  const by_total = price_basis(options) === 'total';

  return {
    heading: t('Quote details'),
    offers: quotes.map((quote) => quote.supplier ?? quote.filename),
    rows: [
      row(t('sharing.file'), (index) =>
        text(has_no_document(quotes[index]) ? t('sharing.noDocument') : quotes[index].filename),
      ),
      row(t('sharing.status'), (index) =>
        text(`${best.has(index) ? '#1 · ' : ''}${t(STATUS_KEYS[offer(index).status])}`),
      ),
      // The purchaser's choice, beside the status so a reader of the file sees it first.
      ...(selection === null
        ? []
        : [row(t('comparison.selected'), (index) => text(index === selection.index ? selection.text : ''))]),
      row(t('comparison.currency'), () => text(base)),
      row(t('comparison.priceBasis'), () => text(t(by_total ? 'comparison.basis.total' : 'comparison.basis.unit'))),
      ...ROW_MEMBERS.map((member) => row(t(LABEL_KEYS[member]), (index) => member_value(quotes[index], member))),
      row(`${t('sharing.rate')} · ${base}`, (index) => number(offer(index).rate, null, 6)),
      row(t('sharing.rateDate'), (index) => rate_entered(quotes[index])),
      row(t('comparison.converted'), (index) => {
        const { unit_price } = quotes[index];
        const { rate } = offer(index);
        return unit_price === null || rate === null ? unknown : number(unit_price * rate, base, 6);
      }),
      row(
        by_total
          ? `${t('comparison.netTotal')} · ${base}`
          : `${t('comparison.goods')} · ${String(options.quantity)} ${display_unit(options.unit)}`,
        (index) => number(offer(index).goods, base),
      ),
      row(`${t('comparison.shipping')} · ${base}`, (index) => number(offer(index).shipping, base)),
      row(t('comparison.fees'), (index) =>
        number(options.fees[String(index)] ?? quotes[index].other_costs, quotes[index].currency),
      ),
      row(
        t('comparison.totalCost'),
        (index) =>
          offer(index).landed === null ? text(t('comparison.incomplete')) : number(offer(index).landed, base),
        true,
      ),
      row(t('brief.risk'), (index) => {
        const reasons = offer(index).reasons.map((reason) => t(reason));
        return reasons.length > 0 ? text(reasons.join('\n')) : text(t('common.none'));
      }),
      row(t('missing.title'), (index) => {
        const missing = offer(index).missing.map((key) => t(key));
        return text(missing.length > 0 ? missing.join(' · ') : t('common.none'));
      }),
      // Values the purchaser entered in place of those read, so a reader of the file can tell them apart.
      row(t('correction.enteredHint'), (index) => {
        const fields = entered_fields(options, index).map((field) => t(LABEL_KEYS[field]));
        return text(fields.length > 0 ? fields.join(' · ') : t('common.none'));
      }),
      row(t('Review required'), (index) => {
        return text(options.confirmed.includes(index) ? t('sharing.reviewed') : t('sharing.notReviewed'));
      }),
    ],
  };
}
