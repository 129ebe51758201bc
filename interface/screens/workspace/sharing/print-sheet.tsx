// The printed comparison: a light A4 document with the brief's cards and
// conclusion, every offer's figures, risks and review marks, the exchange rates and
// their time, and a footer on every page. It is laid out out of sight, measured,
// cut into pages, and only then printed.

import { useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import {
  entered_fields,
  price_basis,
  rate_entries,
  rate_note,
  type ComparisonDocument,
  type DecisionBrief,
} from '../../../analysis';
import type { LocaleFormatters } from '../../../catalogue';
import type { ExportTable, TableValue } from './export-table';
import { paginate, type PagePiece, type PrintBlock } from './print-pages';
import './print.css';

// The page's text area: A4 less the margins and the footer, as print.css lays it out.
const MILLIMETRE = 96 / 25.4;
const TEXT_HEIGHT = (296 - 14 - 12 - 14) * MILLIMETRE;

export interface PrintFacts {
  /** The saved revision the print shows, or null when the comparison could not be saved. */
  revision: { number: number; made: Date } | null;
}

interface PrintSheetProps {
  document: ComparisonDocument;
  brief: DecisionBrief;
  table: ExportTable;
  /** the lines compared, when the offers list lines */
  lines?: ExportTable | null;
  facts: PrintFacts;
  format: LocaleFormatters;
  t: (key: string) => string;
  /** Called once the pages are laid out and may be printed. */
  onReady: () => void;
}

function table_value(value: TableValue, format: LocaleFormatters): string {
  if (value.kind === 'text') return value.text;
  const digits = value.fractionDigits ? { maximumFractionDigits: value.fractionDigits } : undefined;
  return value.currency ? format.amount(value.value, value.currency, digits) : format.number(value.value, digits);
}

function Brief({ brief }: { brief: DecisionBrief }) {
  const { conclusion } = brief;
  return (
    <>
      <div className="print-block print-criteria">
        {brief.cards.map((card) => (
          <div key={card.kind} className="print-card">
            <p className="print-eyebrow">{card.label}</p>
            <p className="print-card-value">{card.value}</p>
            <p className="print-small">{card.offers}</p>
          </div>
        ))}
      </div>
      <div className="print-block">
        <div className="print-conclusion">
          {conclusion.selection && (
            <p className="print-selection">
              <strong>{conclusion.selection.name}</strong> · {conclusion.selection.text}
            </p>
          )}
          <p className="print-eyebrow">{conclusion.badge.text}</p>
          <h2>{conclusion.headline}</h2>
          <p>
            {conclusion.paragraph.map((segment, index) =>
              segment.strong ? <strong key={index}>{segment.text}</strong> : <span key={index}>{segment.text}</span>,
            )}
          </p>
          {conclusion.tradeoffs && (
            <>
              <p>{conclusion.tradeoffs.label}</p>
              {conclusion.tradeoffs.lines.map((line) => (
                <p key={line.label} className="print-small">
                  {line.label}: {line.value}
                </p>
              ))}
            </>
          )}
          {conclusion.nextStep && <p className="print-warning">{conclusion.nextStep}</p>}
          {conclusion.advanceWarning && <p className="print-warning">{conclusion.advanceWarning}</p>}
          {conclusion.quotedScope && <p className="print-small">{conclusion.quotedScope}</p>}
          {conclusion.deliveryScope && <p className="print-small">{conclusion.deliveryScope}</p>}
          {conclusion.totalScope && <p className="print-warning">{conclusion.totalScope}</p>}
        </div>
      </div>
    </>
  );
}

function OfferCard({
  offer,
  entered,
  mark,
}: {
  offer: DecisionBrief['offers'][number];
  entered: string[];
  mark: string;
}) {
  const lines = [...offer.price.lines, ...offer.conditions.lines];
  // A value the purchaser entered says so beside it.
  const marked = (field: string | undefined, value: string) =>
    field !== undefined && entered.includes(field) ? `${value} (${mark})` : value;
  return (
    <div className="print-block">
      <div className={offer.highlighted ? 'print-offer print-offer-recommended' : 'print-offer'}>
        <div className="print-offer-head">
          <h3>{offer.name}</h3>
          <span className="print-small">{offer.subtitle}</span>
          <span className="print-badge">{offer.badge.text}</span>
          {offer.selected && <span className="print-badge print-badge-selected">{offer.selected}</span>}
        </div>
        <div className="print-offer-columns">
          <div>
            <p className="print-eyebrow">{offer.price.label}</p>
            <p className="print-card-value">{offer.price.value}</p>
            {offer.price.difference && <p className="print-small">{offer.price.difference}</p>}
          </div>
          <div>
            <p className="print-eyebrow">{offer.product.label}</p>
            <p>{marked('item', offer.product.item)}</p>
            <p className="print-small">{offer.product.badge.text}</p>
          </div>
          <div>
            <p className="print-eyebrow">{offer.delivery.label}</p>
            <p>{marked('lead_time', offer.delivery.leadTime)}</p>
            <p className="print-small">{offer.delivery.trigger}</p>
          </div>
          <div>
            <p className="print-eyebrow">{offer.payment.label}</p>
            <p>{marked('payment_terms', offer.payment.terms)}</p>
            {offer.payment.advance && <p className="print-small">{offer.payment.advance.text}</p>}
          </div>
        </div>
        {lines.length > 0 && (
          <dl className="print-lines">
            {lines.map((line) => (
              <div key={line.label}>
                <dt>{line.label}</dt>
                <dd>{marked(line.field, line.value)}</dd>
              </div>
            ))}
          </dl>
        )}
        {offer.scope && (
          <div className="print-scope">
            <p className="print-eyebrow">{offer.scope.label}</p>
            {offer.scope.lines.map((line, position) => (
              <p key={position} className="print-small">
                {line.item} · {line.quantity} {line.unit} · {line.unitPrice} · {line.amount}
              </p>
            ))}
          </div>
        )}
        {[
          offer.withoutDocumentNote,
          offer.product.warning,
          offer.scannedWarning,
          offer.processingWarning,
          ...offer.risks,
        ]
          .filter(Boolean)
          .map((risk) => (
            <p key={risk} className="print-warning">
              {risk}
            </p>
          ))}
      </div>
    </div>
  );
}

export function PrintSheet({ document, brief, table, lines, facts, format, t, onReady }: PrintSheetProps) {
  const measure = useRef<HTMLDivElement>(null);
  const [pages, set_pages] = useState<PagePiece[][] | null>(null);
  const { options } = document;
  const rated = rate_entries(document);
  const converted = document.quotes.some((quote) => !!quote.currency && quote.currency !== options.currency);

  // Every block of the document in reading order; the table is the one block that may be cut.
  const blocks: Array<{ key: string; node: ReactNode } | { key: string; table: ExportTable }> = [
    {
      key: 'head',
      node: (
        <div className="print-block print-head">
          <p className="print-eyebrow">{brief.title}</p>
          <h1>{document.title}</h1>
          <p className="print-small">
            {brief.badge} · {brief.status.text} · {t('comparison.currency')}: {options.currency} ·{' '}
            {t('comparison.priceBasis')}:{' '}
            {t(price_basis(options) === 'total' ? 'comparison.basis.total' : 'comparison.basis.unit')}
          </p>
        </div>
      ),
    },
    { key: 'brief', node: <Brief brief={brief} /> },
    {
      key: 'rates',
      node: (
        <div className="print-block print-rates">
          <p className="print-eyebrow">{t('sharing.rates')}</p>
          {!converted ? (
            <p className="print-small">{t('sharing.noRates')}</p>
          ) : rated.length === 0 ? (
            <p className="print-small">{t('risk.fx')}</p>
          ) : (
            rated.map((entry) => (
              <p key={entry.currency}>
                1 {entry.currency} = {format.number(entry.rate, { maximumFractionDigits: 6 })} {options.currency}
                <span className="print-small"> · {rate_note(entry, t, format.dateTime)}</span>
              </p>
            ))
          )}
        </div>
      ),
    },
    ...brief.offers.map((offer) => ({
      key: `offer-${offer.index}`,
      node: <OfferCard offer={offer} entered={entered_fields(options, offer.index)} mark={t('correction.entered')} />,
    })),
    {
      key: 'table-title',
      node: (
        <div className="print-block print-table-title">
          <h2>{t('sharing.table')}</h2>
        </div>
      ),
    },
    { key: 'table', table },
    // The lines compared may run over several pages: cut between rows like the table.
    ...(lines
      ? [
          {
            key: 'lines-title',
            node: (
              <div className="print-block print-table-title">
                <h2>{t('lines.title')}</h2>
              </div>
            ),
          },
          { key: 'lines', table: lines },
        ]
      : []),
    ...(document.decisionSummary?.trim()
      ? [
          {
            key: 'notes',
            node: (
              <div className="print-block print-notes">
                <p className="print-eyebrow">{t('comparison.note')}</p>
                <p>{document.decisionSummary}</p>
              </div>
            ),
          },
        ]
      : []),
    ...(brief.duplicates
      ? [{ key: 'duplicates', node: <p className="print-block print-small">{brief.duplicates}</p> }]
      : []),
  ];

  const table_rows = (shown: ExportTable, from: number, to: number) => (
    <table className="print-table">
      <thead>
        <tr>
          <th scope="col">{shown.heading}</th>
          {shown.offers.map((name, index) => (
            <th key={index} scope="col">
              {name}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {shown.rows.slice(from, to).map((row) => (
          <tr key={row.label} className={row.total ? 'print-total' : undefined}>
            <th scope="row">{row.label}</th>
            {row.values.map((value, index) => (
              <td key={index}>{table_value(value, format)}</td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );

  useLayoutEffect(() => {
    if (pages) return;
    let cancelled = false;
    // Measured only once the typeface has loaded: a fall-back face has other heights.
    void document_fonts().then(() => {
      const container = measure.current;
      if (cancelled || !container) return;
      const measured: PrintBlock[] = Array.from(container.children).map((element) => {
        const table = element.querySelector('table');
        if (element.classList.contains('print-table-block') && table) {
          return {
            kind: 'table',
            head: table.tHead?.getBoundingClientRect().height ?? 0,
            rows: Array.from(table.tBodies[0].rows).map((row) => row.getBoundingClientRect().height),
          };
        }
        return { kind: 'block', height: element.getBoundingClientRect().height };
      });
      set_pages(paginate(measured, TEXT_HEIGHT));
    });
    return () => {
      cancelled = true;
    };
  }, [pages]);

  useLayoutEffect(() => {
    if (pages) onReady();
  }, [pages, onReady]);

  const made = facts.revision
    ? `${t('sharing.revision')} ${facts.revision.number} · ${format.dateTime(facts.revision.made)}`
    : t('sharing.unsaved');
  const render = (piece: PagePiece) => {
    const block = blocks[piece.block];
    if ('node' in block) return <div key={block.key}>{block.node}</div>;
    const [from, to] = piece.rows ?? [0, block.table.rows.length];
    return (
      <div key={`${block.key}-${from}`} className="print-table-block">
        {table_rows(block.table, from, to)}
      </div>
    );
  };

  return createPortal(
    <div className="print-sheet" aria-hidden="true" data-testid="print-sheet" data-ready={pages ? 'true' : 'false'}>
      {pages === null ? (
        <div className="print-measure" ref={measure}>
          {blocks.map((block) =>
            'node' in block ? (
              <div key={block.key}>{block.node}</div>
            ) : (
              <div key={block.key} className="print-table-block">
                {table_rows(block.table, 0, block.table.rows.length)}
              </div>
            ),
          )}
        </div>
      ) : (
        pages.map((page, index) => (
          <section key={index} className="print-page">
            <div className="print-page-text">{page.map(render)}</div>
            <footer className="print-footer">
              <span>
                {document.title} · {made}
              </span>
              <span>
                {t('sharing.page')} {index + 1} / {pages.length}
              </span>
            </footer>
          </section>
        ))
      )}
    </div>,
    globalThis.document.body,
  );
}

function document_fonts(): Promise<unknown> {
  return globalThis.document.fonts?.ready ?? Promise.resolve();
}
