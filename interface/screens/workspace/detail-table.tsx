// The detailed comparison: one column per quote, every figure with its source value,
// and the purchaser's adjustments (other costs, review marks, the chosen offer).

import {
  corrected_quotes,
  price_basis,
  type Analysis,
  type ComparisonDocument,
  type CorrectableField,
  type CorrectionValue,
  type OfferEvaluation,
  type TechnicalAttributes,
  parse_validity,
  writes_month_first,
} from '../../analysis';
import { useEffect, useRef } from 'react';
import { LABEL_KEYS, ROW_MEMBERS, type ExtractedQuote, type RowMember } from '../../intake';
import { useTranslator } from '../language/language';
import { base_amount, display_unit, offer_name, plain_value, quote_amount, type ValueFormat } from './display';
import { NumberField } from './number-field';
import { Computation, computation_notes } from './computation-notes';
import { Figure } from './evidence-figure';
import { CorrectableValue } from './correctable-value';
import { FileName } from './file-name';
import { ScrollingTable } from './scrolling-table';

const STATUS_KEYS = {
  comparable: 'comparison.complete',
  partial: 'comparison.partial',
  not: 'comparison.not',
} as const;
const CRITICAL_RISKS = new Set(['risk.specHard', 'risk.moq', 'risk.unitMismatch']);

interface DetailTableProps {
  document: ComparisonDocument;
  analysis: Analysis;
  format: ValueFormat;
  /** An offer whose first control takes the focus (one just added), or null. */
  focusOffer?: number | null;
  onFocused?: () => void;
  onReference: (index: number) => void;
  onFee: (index: number, typed: string) => void;
  onConfirmed: (index: number, checked: boolean) => void;
  onSelect: (index: number) => void;
  onClarify: (index: number) => void;
  /** A value entered for a quote's field, or null to restore the one read. */
  onCorrect: (index: number, field: CorrectableField, value: CorrectionValue | null) => void;
}

type Cell = (quote: ExtractedQuote, offer: OfferEvaluation, index: number) => React.ReactNode;

function attribute_differences(offer: TechnicalAttributes, reference: TechnicalAttributes): string {
  return (Object.keys(offer) as Array<keyof TechnicalAttributes>)
    .filter((member) => offer[member] !== null && offer[member] !== reference[member])
    .map((member) => `${offer[member]} ↔ ${reference[member] ?? '—'}`)
    .join(' · ');
}

export function DetailTable({ document, analysis, format, focusOffer = null, onFocused, ...on }: DetailTableProps) {
  const t = useTranslator();
  const section = useRef<HTMLDetailsElement>(null);

  useEffect(() => {
    const details = section.current;
    if (focusOffer === null || !details) return;
    details.open = true;
    // The supplier's control in the offer's column header comes first in that column.
    const first = details.querySelector<HTMLElement>(`thead th:nth-child(${focusOffer + 2}) .correction-open`);
    first?.scrollIntoView?.({ block: 'center', inline: 'nearest' });
    first?.focus();
    onFocused?.();
  }, [focusOffer, onFocused]);

  const { options } = document;
  // Every cell shows the values as corrected; the editable ones show the read value beside.
  const read = document.quotes;
  const quotes = corrected_quotes(read, options);
  const base = options.currency;
  const best = new Set(analysis.best);
  const reference = analysis.offers[options.reference]?.spec;
  const unknown = t('common.unknown');
  const member_text = (quote: ExtractedQuote, member: Exclude<RowMember, 'quantity_unit'>): string => {
    switch (member) {
      case 'unit_price':
      case 'total_price':
      case 'shipping':
        return quote_amount(quote[member], quote, format);
      case 'validity': {
        // A date is shown in the interface language's order; other wording as written.
        const date = parse_validity(quote.validity, writes_month_first(quote.source ?? ''));
        return date === null ? plain_value(quote.validity, format) : format.calendarDate(date);
      }
      default:
        return plain_value(quote[member], format);
    }
  };

  const rows: Array<{
    label: string;
    cell: Cell;
    highlightBest?: boolean;
    total?: boolean;
    /** the quote field the row shows, with its value as text, when the purchaser can correct it */
    correct?: { field: CorrectableField; text: (quote: ExtractedQuote) => string };
  }> = [
    ...ROW_MEMBERS.map((member) => {
      const label = t(LABEL_KEYS[member]);
      if (member === 'quantity_unit') {
        const unit = (quote: ExtractedQuote) => (quote.quantity_unit ? display_unit(quote.quantity_unit) : unknown);
        return { label, correct: { field: member, text: unit }, cell: unit };
      }
      const text = (quote: ExtractedQuote) => member_text(quote, member);
      return {
        label,
        correct: { field: member, text },
        cell: (quote: ExtractedQuote, _offer: OfferEvaluation, index: number) => (
          <Figure label={label} index={index} field={member} text={text(quote)} />
        ),
      };
    }),
    {
      label: t('comparison.converted'),
      cell: (quote, offer) => (
        <>
          {quote.unit_price !== null && offer.rate !== null
            ? format.amount(quote.unit_price * offer.rate, base, { maximumFractionDigits: 6 })
            : unknown}
          <Computation text={computation_notes(quote, offer, options, format).converted} />
        </>
      ),
    },
    {
      label:
        price_basis(options) === 'total'
          ? `${t('comparison.netTotal')} · ${base}`
          : `${t('comparison.goods')} · ${format.number(options.quantity)} ${display_unit(options.unit)}`,
      cell: (quote, offer) => (
        <>
          {base_amount(offer.goods, base, format)}
          <Computation text={computation_notes(quote, offer, options, format).goods} />
          {offer.normalized && <span className="workspace-cell-note">{t('comparison.normalized')}</span>}
        </>
      ),
    },
    {
      label: `${t('comparison.shipping')} · ${base}`,
      cell: (quote, offer) => (
        <>
          {base_amount(offer.shipping, base, format)}
          <Computation text={computation_notes(quote, offer, options, format).shipping} />
        </>
      ),
    },
    {
      label: t('comparison.fees'),
      cell: (quote, _offer, index) => (
        <>
          <NumberField
            min={0}
            aria-label={`${t('comparison.fees')} ${offer_name(quote)}`}
            value={options.fees[String(index)] ?? quote.other_costs}
            onTyped={(typed) => on.onFee(index, typed)}
          />
          {/* Said beside the field, not inside it: a narrow field would cut the words. */}
          <span className="workspace-cell-note">
            {(options.fees[String(index)] ?? quote.other_costs) === null
              ? [unknown, quote.currency].filter(Boolean).join(' · ')
              : (quote.currency ?? '')}
          </span>
        </>
      ),
    },
    {
      label: t('comparison.totalCost'),
      highlightBest: true,
      total: true,
      cell: (quote, offer) => (
        <>
          {offer.landed === null ? t('comparison.incomplete') : format.amount(offer.landed, base)}
          <Computation text={computation_notes(quote, offer, options, format).landed} />
        </>
      ),
    },
    {
      label: t('brief.risk'),
      cell: (quote, offer) => (
        <ul className="workspace-risks">
          {offer.reasons.map((reason) => (
            <li
              key={reason}
              className={CRITICAL_RISKS.has(reason) ? 'workspace-risk-critical' : 'workspace-risk-warning'}
            >
              {t(reason)}
              {reason === 'risk.moq' &&
                ` · ${plain_value(quote.minimum_order_quantity, format)} ${display_unit(quote.quantity_unit ?? '')}`}
              {reason === 'risk.specHard' && reference && (
                <span className="workspace-cell-note">{attribute_differences(offer.spec, reference)}</span>
              )}
            </li>
          ))}
        </ul>
      ),
    },
    {
      label: t('missing.title'),
      cell: (_quote, offer, index) => (
        <>
          {offer.missing.length > 0 ? offer.missing.map((key) => t(key)).join(' · ') : t('common.none')}
          {(offer.missing.length > 0 || offer.normalized) && (
            <button
              type="button"
              className="text-button workspace-cell-action"
              aria-label={`${t('missing.generate')} · ${offer_name(quotes[index])}`}
              onClick={() => on.onClarify(index)}
            >
              {t('missing.generate')} ↗
            </button>
          )}
        </>
      ),
    },
    {
      label: t('Review required'),
      cell: (quote, _offer, index) => (
        <>
          <label className="workspace-check">
            <input
              type="checkbox"
              className="check-box"
              aria-label={`${t('comparison.review')} · ${offer_name(quote)}`}
              checked={options.confirmed.includes(index)}
              onChange={(event) => on.onConfirmed(index, event.currentTarget.checked)}
            />
            <span>{t('comparison.review')}</span>
          </label>
          <button
            type="button"
            className="text-button workspace-cell-action"
            aria-pressed={document.selectedOffer === String(index)}
            aria-label={`${document.selectedOffer === String(index) ? t('comparison.selected') : t('comparison.select')} · ${offer_name(quote)}`}
            onClick={() => on.onSelect(index)}
          >
            {document.selectedOffer === String(index) ? t('comparison.selected') : t('comparison.select')}
          </button>
        </>
      ),
    },
  ];

  return (
    <details ref={section} className="workspace-section workspace-disclosure">
      <summary>{t('brief.detailTable')}</summary>
      <div className="workspace-reference">
        <label className="field">
          <span className="field-label">{t('comparison.reference')}</span>
          <select
            className="select-field"
            value={options.reference}
            onChange={(event) => on.onReference(Number(event.currentTarget.value))}
          >
            {quotes.map((quote, index) => (
              <option key={index} value={index}>
                {offer_name(quote)}
              </option>
            ))}
          </select>
        </label>
        <p className="small-print">{t('Review against source before deciding')}</p>
      </div>
      <ScrollingTable offers={quotes.length}>
        <table className="workspace-table">
          <colgroup>
            <col className="workspace-table-labels" />
            {quotes.map((_quote, index) => (
              <col key={index} />
            ))}
          </colgroup>
          <thead>
            <tr>
              <th scope="col">{t('Quote details')}</th>
              {quotes.map((quote, index) => {
                const offer = analysis.offers[index];
                const is_best = best.has(index);
                const tone = is_best ? 'success' : offer.status === 'not' ? 'critical' : 'warning';
                return (
                  <th key={index} scope="col" className={is_best ? 'workspace-column-best' : undefined}>
                    <span className={`workspace-badge tone-${tone}`}>
                      {is_best ? '#1 · ' : ''}
                      {t(STATUS_KEYS[offer.status])}
                    </span>
                    <span className="workspace-column-name">
                      <CorrectableValue
                        document={document}
                        index={index}
                        field="supplier"
                        label={t(LABEL_KEYS.supplier)}
                        offer={offer_name(quote)}
                        text={offer_name(quote)}
                        readText={plain_value(read[index].supplier, format)}
                        onCorrect={on.onCorrect}
                      >
                        <Figure index={index} field="supplier" text={offer_name(quote)}>
                          {quote.supplier ? quote.supplier : <FileName name={quote.filename} />}
                        </Figure>
                      </CorrectableValue>
                    </span>
                    <span className="workspace-cell-note">
                      <FileName name={quote.filename} />
                    </span>
                  </th>
                );
              })}
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <tr key={row.label} className={row.total ? 'table-total' : undefined}>
                <th scope="row">{row.label}</th>
                {quotes.map((quote, index) => (
                  <td key={index} className={row.highlightBest && best.has(index) ? 'workspace-cell-best' : undefined}>
                    {row.correct ? (
                      <CorrectableValue
                        document={document}
                        index={index}
                        field={row.correct.field}
                        label={row.label}
                        offer={offer_name(quote)}
                        text={row.correct.text(quote)}
                        readText={row.correct.text(read[index])}
                        onCorrect={on.onCorrect}
                      >
                        {row.cell(quote, analysis.offers[index], index)}
                      </CorrectableValue>
                    ) : (
                      row.cell(quote, analysis.offers[index], index)
                    )}
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      </ScrollingTable>
    </details>
  );
}
