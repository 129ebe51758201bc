// The "Compare by" choice: the offers priced by unit price × requested quantity, or
// by the total each quote states for its own scope.

import { price_basis, type ComparisonDocument, type PriceBasis } from '../../analysis';

const BASIS_LABELS: Record<PriceBasis, string> = {
  unit: 'comparison.basis.unit',
  total: 'comparison.basis.total',
};

/**
 * The document priced on the chosen basis. The review marks are emptied: a mark says the
 * purchaser checked the offer for the comparison as it stood, and what must be checked
 * (a unit price or a whole scope) changes with the basis.
 */
export function with_price_basis(document: ComparisonDocument, basis: PriceBasis): ComparisonDocument {
  if (price_basis(document.options) === basis) return document;
  const { priceBasis: _previous, ...options } = document.options;
  // The unit basis is stored as absence, the form every earlier comparison has.
  return {
    ...document,
    options: basis === 'total' ? { ...options, confirmed: [], priceBasis: 'total' } : { ...options, confirmed: [] },
  };
}

interface PriceBasisControlProps {
  document: ComparisonDocument;
  t: (key: string) => string;
  onChange: (next: ComparisonDocument) => void;
}

export function PriceBasisControl({ document, t, onChange }: PriceBasisControlProps) {
  const basis = price_basis(document.options);
  return (
    <label className="field">
      <span className="field-label">{t('comparison.priceBasis')}</span>
      <select
        className="select-field"
        value={basis}
        aria-describedby={basis === 'total' ? 'price-basis-hint' : undefined}
        onChange={(event) => onChange(with_price_basis(document, event.currentTarget.value as PriceBasis))}
      >
        <option value="unit">{t(BASIS_LABELS.unit)}</option>
        <option value="total">{t(BASIS_LABELS.total)}</option>
      </select>
      {basis === 'total' && (
        <span id="price-basis-hint" className="small-print">
          {t('comparison.basisHint')}
        </span>
      )}
    </label>
  );
}
