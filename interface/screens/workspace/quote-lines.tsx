// The priced lines read from one quote, under its offer, so that the scopes of offers
// compared by their totals can be read side by side. Shown, not compared.

import type { BriefOfferSummary } from '../../analysis';
import { useTranslator } from '../language/language';
import './quote-lines.css';

export function QuoteLines({ scope, name }: { scope: NonNullable<BriefOfferSummary['scope']>; name: string }) {
  const t = useTranslator();
  return (
    <section className="workspace-quote-lines" aria-label={`${scope.label} · ${name}`}>
      <h4 className="eyebrow">{scope.label}</h4>
      <div className="table-frame selectable">
        <table className="workspace-lines-table">
          <thead>
            <tr>
              <th scope="col">{t('Product')}</th>
              <th scope="col">{t('Quantity')}</th>
              <th scope="col">{t('comparison.unit')}</th>
              <th scope="col">{t('Unit price')}</th>
              <th scope="col">{t('brief.lineAmount')}</th>
            </tr>
          </thead>
          <tbody>
            {scope.lines.map((line, position) => (
              <tr key={position}>
                <td>{line.item}</td>
                <td className="workspace-lines-figure">{line.quantity}</td>
                <td>{line.unit}</td>
                <td className="workspace-lines-figure">{line.unitPrice}</td>
                <td className="workspace-lines-figure">{line.amount}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
}
