// The priced lines read from one quote, under its offer, so that the scopes of offers
// compared by their totals can be read side by side. Shown, not compared. Two columns
// fit the narrow offer cards: the item with its quantity and unit price, and the amount.

import type { BriefOfferSummary, BriefQuoteLine } from '../../analysis';
import { useTranslator } from '../language/language';
import './quote-lines.css';

/** "4 pcs × CZK 5,500.00", leaving out what the line does not state; null when it states neither. */
function pricing(line: BriefQuoteLine, unknown: string): string | null {
  const quantity = [line.quantity, line.unit].filter((part) => part !== unknown).join(' ');
  const price = line.unitPrice === unknown ? '' : line.unitPrice;
  if (quantity === '' && price === '') return null;
  return quantity !== '' && price !== '' ? `${quantity} × ${price}` : quantity || price;
}

export function QuoteLines({ scope, name }: { scope: NonNullable<BriefOfferSummary['scope']>; name: string }) {
  const t = useTranslator();
  const unknown = t('common.unknown');
  return (
    <section className="workspace-quote-lines" aria-label={`${scope.label} · ${name}`}>
      <h4 className="eyebrow">{scope.label}</h4>
      <table className="workspace-lines-table selectable">
        <thead>
          <tr>
            <th scope="col">
              {t('Product')} · {t('Quantity')} × {t('Unit price')}
            </th>
            <th scope="col" className="workspace-lines-figure">
              {t('brief.lineAmount')}
            </th>
          </tr>
        </thead>
        <tbody>
          {scope.lines.map((line, position) => {
            const figures = pricing(line, unknown);
            return (
              <tr key={position}>
                <td>
                  <span className="workspace-lines-item">{line.item}</span>
                  {figures && <span className="workspace-lines-pricing">{figures}</span>}
                </td>
                <td className="workspace-lines-figure">{line.amount}</td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </section>
  );
}
