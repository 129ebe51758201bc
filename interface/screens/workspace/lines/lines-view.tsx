// The offers' lines set side by side, one row per item: each offer's price in its own
// currency and the base currency, the cheapest marked, what an offer leaves out, and
// the pairing, which the purchaser changes with a line's item menu or its unpair button.

import {
  all_offer_lines,
  compare_lines,
  line_pairs,
  paired,
  unpaired,
  with_line_pairs,
  type ComparedItem,
  type ComparisonDocument,
  type ItemLine,
  type LineComparison,
} from '../../../analysis';
import { useTranslator } from '../../language/language';
import { display_unit, offer_name, type ValueFormat } from '../display';
import { LineTotals } from './line-totals';
import { OfferLinesEditor } from './offer-lines-editor';
import { SplitAwardPane } from './split-award';
import './lines.css';

interface LinesViewProps {
  /** the document as stored, for the pairing it keeps */
  document: ComparisonDocument;
  /** the document with the purchaser's corrections laid over */
  corrected: ComparisonDocument;
  format: ValueFormat;
  onChange: (next: ComparisonDocument) => void;
}

const UNIT_PRICE_DIGITS = { minimumFractionDigits: 2, maximumFractionDigits: 4 };

function item_label(item: ComparedItem, position: number): string {
  return `${position + 1}. ${item.article && !item.description.includes(item.article) ? `${item.article} ` : ''}${item.description}`;
}

function quantity_text(quantity: number | null, unit: string | null, format: ValueFormat): string {
  if (quantity === null) return unit === null ? '' : display_unit(unit);
  return unit === null ? format.number(quantity) : `${format.number(quantity)} ${display_unit(unit)}`;
}

export function LinesView({ document, corrected, format, onChange }: LinesViewProps) {
  const t = useTranslator();
  const comparison = compare_lines(corrected);
  if (comparison === null) return null;
  const pairs = line_pairs(corrected.options, all_offer_lines(corrected));
  const names = corrected.quotes.map((quote) => offer_name(quote));
  const change = (next: typeof pairs) => onChange(with_line_pairs(document, next));

  return (
    <section className="workspace-section pane workspace-line-comparison" aria-labelledby="line-comparison-title">
      <div className="workspace-section-head">
        <h2 id="line-comparison-title">{t('lines.title')}</h2>
      </div>
      <p className="small-print">{t('lines.hint')}</p>
      <div className="workspace-line-scroll">
        <table className="workspace-line-table selectable" data-testid="line-comparison">
          <thead>
            <tr>
              <th scope="col">{t('lines.item')}</th>
              {names.map((name, index) => (
                <th scope="col" key={index}>
                  {name}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {comparison.items.map((item, position) => (
              <tr key={position} data-item={position} className={item.common ? 'workspace-line-common' : undefined}>
                <th scope="row">
                  <span className="workspace-line-description">{item_label(item, position)}</span>
                  <span className="workspace-line-quantity">{quantity_text(item.quantity, item.unit, format)}</span>
                </th>
                {item.lines.map((line, quote) => (
                  <td key={quote} data-quote={quote}>
                    {line === null ? (
                      <span className="workspace-line-missing">{t('lines.notQuoted')}</span>
                    ) : (
                      <LineCell
                        line={line}
                        item={item}
                        currency={corrected.quotes[quote]?.currency ?? null}
                        base={corrected.options.currency}
                        format={format}
                        pairing={{
                          items: comparison.items,
                          position,
                          name: names[quote] ?? '',
                          onUnpair: () => change(unpaired(pairs, position, quote)),
                          onPair: (target) =>
                            change(
                              target < 0 ? unpaired(pairs, position, quote) : paired(pairs, position, quote, target),
                            ),
                        }}
                      />
                    )}
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
          <LineTotals
            comparison={comparison}
            quotes={corrected.quotes}
            base={corrected.options.currency}
            format={format}
          />
        </table>
      </div>
      <SplitAwardPane comparison={comparison} names={names} base={corrected.options.currency} format={format} />
      <OfferLinesEditor document={document} onChange={onChange} />
    </section>
  );
}

interface Pairing {
  items: LineComparison['items'];
  position: number;
  name: string;
  onUnpair: () => void;
  /** the item the line goes to, or −1 for an item of its own */
  onPair: (target: number) => void;
}

interface LineCellProps {
  line: ItemLine;
  item: ComparedItem;
  currency: string | null;
  base: string;
  format: ValueFormat;
  pairing: Pairing;
}

function LineCell({ line, item, currency, base, format, pairing }: LineCellProps) {
  const t = useTranslator();
  const own = (value: number | null, digits?: typeof UNIT_PRICE_DIGITS) =>
    value === null ? t('common.unknown') : currency ? format.amount(value, currency, digits) : format.number(value);
  const in_base = (value: number | null, digits?: typeof UNIT_PRICE_DIGITS) =>
    value === null ? t('common.unknown') : format.amount(value, base, digits);
  const foreign = currency !== null && currency !== base;
  const alone = item.lines.filter((other) => other !== null).length < 2;
  const label = `${pairing.name} · ${item_label(item, pairing.position)}`;
  return (
    <div className={line.cheapest ? 'workspace-line-cell workspace-line-cheapest' : 'workspace-line-cell'}>
      <span className="workspace-line-price">
        {own(line.unitPrice, UNIT_PRICE_DIGITS)}
        {foreign && <span className="workspace-line-base"> · {in_base(line.unitPriceBase, UNIT_PRICE_DIGITS)}</span>}
      </span>
      <span className="workspace-line-amount">
        {quantity_text(line.quantity, line.unit, format)} · {own(line.amount)}
      </span>
      {line.cost !== null && foreign && <span className="workspace-line-base">{in_base(line.cost)}</span>}
      <span className="workspace-line-badges">
        {line.cheapest && <span className="workspace-badge tone-success">{t('lines.cheapest')}</span>}
        {line.entered && <span className="workspace-badge tone-information">{t('lines.entered')}</span>}
      </span>
      {line.flags.map((flag) => (
        <span key={flag} className="workspace-line-flag">
          {t(flag)}
        </span>
      ))}
      {line.tier && (
        <span className="workspace-line-tier">
          {t('lines.tier').replace('{quantity}', format.number(line.tier.quantity))}
          {line.tiers.length > 1 && (
            <>
              {' · '}
              {t('lines.otherTiers')}:{' '}
              {line.tiers
                .filter((tier) => tier !== line.tier)
                .map((tier) => `${format.number(tier.quantity)}: ${own(tier.unit_price, UNIT_PRICE_DIGITS)}`)
                .join(', ')}
            </>
          )}
        </span>
      )}
      {line.nextTier && item.quantity !== null && (
        <span className="workspace-line-flag">
          {t('lines.nextTier')
            .replace('{quantity}', format.number(line.nextTier.quantity))
            .replace('{requested}', format.number(item.quantity))
            .replace('{saving}', own(line.nextTier.saving))}
        </span>
      )}
      <span className="workspace-line-pairing">
        <select
          className="workspace-line-select"
          aria-label={`${t('lines.pairWith')} · ${label}`}
          value={alone ? -1 : pairing.position}
          onChange={(event) => pairing.onPair(Number(event.currentTarget.value))}
        >
          <option value={-1}>{t('lines.ownItem')}</option>
          {pairing.items.map((other, position) =>
            alone && position === pairing.position ? null : (
              <option key={position} value={position}>
                {item_label(other, position)}
              </option>
            ),
          )}
        </select>
        {!alone && (
          <button
            type="button"
            className="button-secondary workspace-line-unpair"
            aria-label={`${t('lines.unpair')} · ${label}`}
            onClick={pairing.onUnpair}
          >
            {t('lines.unpair')}
          </button>
        )}
      </span>
    </div>
  );
}
