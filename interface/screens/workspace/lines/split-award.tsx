// The split award: each item every offer quotes bought from its cheapest offer, each
// chosen supplier's shipping added once and its MOQ named, against the best single offer.

import type { LineComparison } from '../../../analysis';
import { useTranslator } from '../../language/language';
import type { ValueFormat } from '../display';

interface SplitAwardProps {
  comparison: LineComparison;
  names: readonly string[];
  base: string;
  format: ValueFormat;
}

export function SplitAwardPane({ comparison, names, base, format }: SplitAwardProps) {
  const t = useTranslator();
  const { split } = comparison;
  if (split === null) return null;
  const amount = (value: number | null) => (value === null ? t('common.unknown') : format.amount(value, base));
  const item_numbers = (items: number[]) => items.map((item) => format.number(item + 1)).join(', ');
  return (
    <section className="workspace-split-award" aria-labelledby="split-award-title" data-testid="split-award">
      <h3 id="split-award-title">{t('lines.split')}</h3>
      <ul className="workspace-split-shares">
        {split.shares.map((share) => (
          <li key={share.index}>
            <strong>{names[share.index]}</strong>: {t('lines.item')} {item_numbers(share.items)} · {amount(share.goods)}
            {share.minimumOrderQuantity !== null && (
              <> · {t('lines.moq').replace('{quantity}', format.number(share.minimumOrderQuantity))}</>
            )}
          </li>
        ))}
      </ul>
      <dl className="workspace-brief-lines">
        <div>
          <dt>{t('lines.splitGoods')}</dt>
          <dd>{amount(split.goods)}</dd>
        </div>
        <div>
          <dt>{t('lines.splitShipping')}</dt>
          <dd>{amount(split.shipping)}</dd>
        </div>
        <div>
          <dt>{t('lines.splitTotal')}</dt>
          <dd data-testid="split-total">{amount(split.total)}</dd>
        </div>
        {split.best && (
          <div>
            <dt>{t('lines.bestSingle').replace('{supplier}', names[split.best.index] ?? '')}</dt>
            <dd data-testid="best-single">{amount(split.best.total)}</dd>
          </div>
        )}
        {split.difference !== null && (
          <div>
            <dt>{t('lines.difference')}</dt>
            <dd data-testid="split-difference">{amount(split.difference)}</dd>
          </div>
        )}
      </dl>
      {split.shipping === null && <p className="workspace-attention">{t('lines.shippingUnknown')}</p>}
      <p className="small-print">{t('lines.minimumValue')}</p>
    </section>
  );
}
