// The purchaser's own lines of an offer: a line the reader missed is added, a line
// read wrongly is changed or deleted. Each is kept apart from what was read, marked,
// and can be restored.

import { useState } from 'react';
import {
  all_offer_lines,
  next_line_index,
  normalise_correction,
  read_lines,
  restored_line,
  with_entered_line,
  without_line,
  type ComparisonDocument,
  type EnteredLine,
} from '../../../analysis';
import { useTranslator } from '../../language/language';
import { offer_name } from '../display';

interface EditorProps {
  document: ComparisonDocument;
  onChange: (next: ComparisonDocument) => void;
}

interface Draft {
  quote: number;
  line: number;
  item: string;
  quantity: string;
  unit: string;
  unit_price: string;
}

function figure(typed: string): number | null | 'refused' {
  if (typed.trim() === '') return null;
  const read = normalise_correction('unit_price', typed);
  return read.ok && typeof read.value === 'number' ? read.value : 'refused';
}

function entered(draft: Draft): EnteredLine | null {
  const quantity = figure(draft.quantity);
  const unit_price = figure(draft.unit_price);
  if (draft.item.trim() === '' || quantity === 'refused' || unit_price === 'refused' || unit_price === null)
    return null;
  const amount = quantity === null ? null : Math.round(quantity * unit_price * 100) / 100;
  return { item: draft.item.trim(), quantity, unit: draft.unit.trim() || null, unit_price, amount };
}

export function OfferLinesEditor({ document, onChange }: EditorProps) {
  const t = useTranslator();
  const [draft, set_draft] = useState<Draft | null>(null);
  const [refused, set_refused] = useState(false);
  const lines = all_offer_lines(document);
  const keep = () => {
    if (draft === null) return;
    const line = entered(draft);
    if (line === null) {
      set_refused(true);
      return;
    }
    onChange(with_entered_line(document, draft.quote, draft.line, line));
    set_draft(null);
    set_refused(false);
  };
  const field = (member: 'item' | 'quantity' | 'unit' | 'unit_price', label: string) =>
    draft && (
      <label className="field workspace-line-input">
        <span className="field-label">{label}</span>
        <input
          className="text-field"
          value={draft[member]}
          onChange={(event) => set_draft({ ...draft, [member]: event.currentTarget.value })}
        />
      </label>
    );
  return (
    <details className="workspace-disclosure workspace-line-editor">
      <summary>{t('revision.enteredLines')}</summary>
      {document.quotes.map((quote, index) => {
        const read_count = read_lines(quote).length;
        return (
          <section key={index} aria-label={t('lines.offerLines').replace('{supplier}', offer_name(quote))}>
            <h3 className="eyebrow">{t('lines.offerLines').replace('{supplier}', offer_name(quote))}</h3>
            <ul className="workspace-line-entries">
              {(lines[index] ?? []).map((line, position) => {
                if (line === null) {
                  return position < read_count ? (
                    <li key={position}>
                      <s>{read_lines(quote)[position]?.item}</s>{' '}
                      <button
                        type="button"
                        className="button-secondary"
                        onClick={() => onChange(restored_line(document, index, position))}
                      >
                        {t('lines.restore')}
                      </button>
                    </li>
                  ) : null;
                }
                return (
                  <li key={position}>
                    {line.item}
                    {line.entered && (
                      <span className="workspace-badge tone-information">{t('lines.entered')}</span>
                    )}{' '}
                    <button
                      type="button"
                      className="button-secondary"
                      onClick={() =>
                        set_draft({
                          quote: index,
                          line: position,
                          item: line.item,
                          quantity: line.quantity === null ? '' : String(line.quantity),
                          unit: line.unit ?? '',
                          unit_price: line.unit_price === null ? '' : String(line.unit_price),
                        })
                      }
                    >
                      {t('lines.edit')}
                    </button>{' '}
                    <button
                      type="button"
                      className="button-secondary"
                      onClick={() => onChange(without_line(document, index, position))}
                    >
                      {t('lines.delete')}
                    </button>
                    {line.entered && position < read_count && (
                      <button
                        type="button"
                        className="button-secondary"
                        onClick={() => onChange(restored_line(document, index, position))}
                      >
                        {t('lines.restore')}
                      </button>
                    )}
                  </li>
                );
              })}
            </ul>
            {draft?.quote === index ? (
              <div className="workspace-line-form">
                {field('item', t('lines.description'))}
                {field('quantity', t('Quantity'))}
                {field('unit', t('lines.unit'))}
                {field('unit_price', t('Unit price'))}
                <button type="button" className="button-primary" onClick={keep}>
                  {t('lines.saveLine')}
                </button>
                <button type="button" className="button-secondary" onClick={() => set_draft(null)}>
                  {t('lines.cancel')}
                </button>
                {refused && (
                  <p className="workspace-attention" role="alert">
                    {t('lines.lineInput')}
                  </p>
                )}
              </div>
            ) : (
              <button
                type="button"
                className="button-secondary"
                onClick={() =>
                  set_draft({
                    quote: index,
                    line: next_line_index(document, index),
                    item: '',
                    quantity: '',
                    unit: '',
                    unit_price: '',
                  })
                }
              >
                {t('lines.add')}
              </button>
            )}
          </section>
        );
      })}
    </details>
  );
}
