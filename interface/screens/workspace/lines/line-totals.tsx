// The foot of the lines table: how many items each offer quotes, its cost over the
// items every offer quotes and, beside it, its quoted total, both in the base currency.

import type { ComparisonQuote, LineComparison } from '../../../analysis';
import { useTranslator } from '../../language/language';
import type { ValueFormat } from '../display';

interface LineTotalsProps {
  comparison: LineComparison;
  quotes: readonly ComparisonQuote[];
  base: string;
  format: ValueFormat;
}

export function LineTotals({ comparison, quotes, base, format }: LineTotalsProps) {
  const t = useTranslator();
  const amount = (value: number | null) => (value === null ? t('common.unknown') : format.amount(value, base));
  const lowest = Math.min(
    ...comparison.offers.flatMap((offer) => (offer.scopeGoods === null ? [] : [offer.scopeGoods])),
  );
  return (
    <tfoot>
      <tr>
        <th scope="row">{t('lines.itemsQuoted')}</th>
        {comparison.offers.map((offer, index) => (
          <td key={index}>
            {format.number(offer.quoted)} / {format.number(comparison.items.length)}
          </td>
        ))}
      </tr>
      <tr data-testid="common-scope">
        <th scope="row">
          {t('lines.commonScope')} ({format.number(comparison.common.length)})
        </th>
        {comparison.common.length === 0 ? (
          <td colSpan={quotes.length}>{t('lines.noCommon')}</td>
        ) : (
          comparison.offers.map((offer, index) => (
            <td key={index} className={offer.scopeGoods === lowest ? 'workspace-line-cheapest' : undefined}>
              {amount(offer.scopeGoods)}
            </td>
          ))
        )}
      </tr>
      <tr>
        <th scope="row">{t('comparison.basis.total')}</th>
        {comparison.offers.map((offer, index) => (
          <td key={index}>{amount(offer.quotedTotal)}</td>
        ))}
      </tr>
    </tfoot>
  );
}
