// The lines compared as shared files carry them: one row per item with each offer's
// cost of the item in the base currency (or why it has none), then each offer's items
// priced cheapest, its total over the items every offer quotes, its quoted total and
// its share of the split award.

import { compare_lines, type ComparisonDocument, type ItemLine } from '../../../analysis';
import { display_unit, offer_name } from '../display';
import type { ExportTable, TableValue } from './export-table';

const text = (value: string): TableValue => ({ kind: 'text', text: value });

function line_value(line: ItemLine | null, base: string, t: (key: string) => string): TableValue {
  if (line === null) return text(t('lines.notQuoted'));
  if (line.cost === null) return text(line.flags.map((flag) => t(flag)).join('; ') || t('common.unknown'));
  return { kind: 'number', value: line.cost, currency: base };
}

/** The lines table of the comparison, or null when fewer than two offers list lines. */
export function lines_export_table(document: ComparisonDocument, t: (key: string) => string): ExportTable | null {
  const comparison = compare_lines(document);
  if (comparison === null) return null;
  const base = document.options.currency;
  const money = (value: number | null) =>
    value === null ? text(t('common.unknown')) : ({ kind: 'number', value, currency: base } as const);
  const item_rows = comparison.items.map((item, position) => {
    const quantity = item.quantity === null ? '' : ` · ${item.quantity} ${item.unit ? display_unit(item.unit) : ''}`;
    return {
      label: `${position + 1}. ${item.description}${quantity.trimEnd()}`,
      values: item.lines.map((line) => line_value(line, base, t)),
    };
  });
  const cheapest = comparison.offers.map((_, quote) =>
    text(
      comparison.items
        .flatMap((item, position) => (item.lines[quote]?.cheapest ? [String(position + 1)] : []))
        .join(', '),
    ),
  );
  const { split } = comparison;
  const split_rows = split
    ? [
        {
          label: t('lines.split'),
          values: comparison.offers.map((_, quote) => {
            const share = split.shares.find((candidate) => candidate.index === quote);
            return share ? money(share.goods) : text('');
          }),
        },
        {
          label: `${t('lines.splitTotal')} (${t('lines.splitShipping')})`,
          values: comparison.offers.map((_, quote) => (quote === 0 ? money(split.total) : text(''))),
          total: true,
        },
      ]
    : [];
  return {
    heading: `${t('lines.item')} · ${base}`,
    offers: document.quotes.map((quote) => offer_name(quote)),
    rows: [
      ...item_rows,
      { label: t('lines.cheapest'), values: cheapest },
      {
        label: `${t('lines.commonScope')} (${comparison.common.length})`,
        values: comparison.offers.map((offer) => money(offer.scopeGoods)),
        total: true,
      },
      { label: t('comparison.basis.total'), values: comparison.offers.map((offer) => money(offer.quotedTotal)) },
      ...split_rows,
    ],
  };
}
