// The decision brief at the top of the result page. Its texts arrive translated
// and formatted from the comparison analysis; this only lays them out.

import type { ReactNode } from 'react';
import type { BriefBadge, BriefLine, BriefOfferSummary, DecisionBrief } from '../../analysis';
import { Figure } from './evidence-figure';
import { QuoteLines } from './quote-lines';

function Badge({ badge }: { badge: BriefBadge }) {
  return <span className={`workspace-badge tone-${badge.tone}`}>{badge.text}</span>;
}

function Lines({ lines, index }: { lines: BriefLine[]; index: number }) {
  return (
    <dl className="workspace-brief-lines">
      {lines.map((line) => (
        <div key={line.label}>
          <dt>{line.label}</dt>
          <dd>{line.field ? <Figure index={index} field={line.field} text={line.value} /> : line.value}</dd>
        </div>
      ))}
    </dl>
  );
}

function Warning({ text }: { text: string }) {
  return <p className="workspace-warning">{text}</p>;
}

// One of the four panes of an offer's card: a small heading over its figures.
function OfferPane({ label, children }: { label: string; children: ReactNode }) {
  return (
    <section className="workspace-offer-pane">
      <h4 className="eyebrow">{label}</h4>
      {children}
    </section>
  );
}

function OfferSummary({ offer }: { offer: BriefOfferSummary }) {
  return (
    <article
      className={
        offer.highlighted ? 'card-offer workspace-offer workspace-offer-recommended' : 'card-offer workspace-offer'
      }
      aria-label={offer.name}
    >
      <header className="workspace-offer-head">
        <div>
          <h3>{offer.name}</h3>
          <p className="small-print">{offer.subtitle}</p>
        </div>
        <Badge badge={offer.badge} />
        {offer.selected && <Badge badge={{ text: offer.selected, tone: 'success' }} />}
      </header>
      <div className="workspace-offer-panes">
        <OfferPane label={offer.price.label}>
          <p className="workspace-offer-price">
            {offer.price.field ? (
              <Figure index={offer.index} field={offer.price.field} text={offer.price.value} />
            ) : (
              offer.price.value
            )}
          </p>
          {offer.price.difference && <p className="workspace-attention">{offer.price.difference}</p>}
          <Lines lines={offer.price.lines} index={offer.index} />
        </OfferPane>
        <OfferPane label={offer.product.label}>
          <p>
            <Figure index={offer.index} field="item" text={offer.product.item} />
          </p>
          {offer.product.details && <p className="workspace-details selectable">{offer.product.details}</p>}
          <Badge badge={offer.product.badge} />
          {offer.product.warning && <Warning text={offer.product.warning} />}
        </OfferPane>
        <OfferPane label={offer.delivery.label}>
          <p>
            <Figure index={offer.index} field="lead_time" text={offer.delivery.leadTime} />
          </p>
          <p className="small-print">{offer.delivery.trigger}</p>
          <p className="small-print">{offer.delivery.terms}</p>
        </OfferPane>
        <OfferPane label={offer.payment.label}>
          <p>
            <Figure index={offer.index} field="payment_terms" text={offer.payment.terms} />
          </p>
          {offer.payment.advance && <Badge badge={offer.payment.advance} />}
        </OfferPane>
      </div>
      <details className="workspace-disclosure">
        <summary aria-label={`${offer.conditions.label} · ${offer.name}`}>{offer.conditions.label}</summary>
        <Lines lines={offer.conditions.lines} index={offer.index} />
        <p className={offer.conditions.sourceConditionsFound ? 'workspace-conditions selectable' : 'small-print'}>
          {offer.conditions.sourceConditions}
        </p>
      </details>
      {offer.scope && <QuoteLines scope={offer.scope} name={offer.name} />}
      {offer.withoutDocumentNote && <Warning text={offer.withoutDocumentNote} />}
      {offer.scannedWarning && <Warning text={offer.scannedWarning} />}
      {offer.processingWarning && <Warning text={offer.processingWarning} />}
      {offer.risks.map((risk) => (
        <Warning key={risk} text={risk} />
      ))}
    </article>
  );
}

// Marks the ranking card; the card's label says the same in words.
function Medal() {
  return (
    <span className="ranking-medal" aria-hidden="true">
      <svg viewBox="0 0 16 16">
        <circle cx="8" cy="10" r="4" />
        <path d="M5.5 6.8 3.8 1.5h3L8 5M10.5 6.8l1.7-5.3h-3L8 5" />
      </svg>
    </span>
  );
}

// The price card is the ranking card while at least one offer is ranked;
// otherwise it says plainly that nothing could be ranked.
function criterion_class(kind: string, tone: string, ranked: boolean): string {
  const status = kind === 'price' ? (ranked ? ' ranking-card' : ' no-ranking') : '';
  return `card-criterion workspace-criterion workspace-criterion-${ranked || kind !== 'price' ? tone : 'neutral'}${status}`;
}

export function Brief({ brief, ranked }: { brief: DecisionBrief; ranked: boolean }) {
  const { conclusion } = brief;
  return (
    <section className="workspace-brief" aria-label={brief.title}>
      <header className="workspace-brief-head">
        <h2>{brief.title}</h2>
        <span className="workspace-badge workspace-badge-text tone-information">{brief.badge}</span>
        <span className={`workspace-badge workspace-badge-text tone-${brief.status.tone}`}>{brief.status.text}</span>
      </header>
      <div className="workspace-criteria grid-brief">
        {brief.cards.map((card) => (
          <article key={card.kind} className={criterion_class(card.kind, card.tone, ranked)} aria-label={card.label}>
            {card.kind === 'price' && ranked && <Medal />}
            <p className={card.kind === 'price' && ranked ? 'eyebrow ranking-title' : 'eyebrow'}>{card.label}</p>
            <p
              className={
                card.kind === 'price' && ranked
                  ? 'workspace-criterion-value ranking-price'
                  : 'workspace-criterion-value'
              }
            >
              {card.value}
            </p>
            <p className="small-print">{card.offers}</p>
          </article>
        ))}
      </div>
      <section className="workspace-conclusion" aria-label={conclusion.badge.text}>
        {conclusion.selection && (
          <p className="workspace-selection" data-testid="brief-selection">
            <strong>{conclusion.selection.name}</strong> · {conclusion.selection.text}
          </p>
        )}
        <Badge badge={conclusion.badge} />
        <h3 className="workspace-headline">{conclusion.headline}</h3>
        <p>
          {conclusion.paragraph.map((segment, index) =>
            segment.strong ? <strong key={index}>{segment.text}</strong> : <span key={index}>{segment.text}</span>,
          )}
        </p>
        {conclusion.tradeoffs && (
          <>
            <p>{conclusion.tradeoffs.label}</p>
            <Lines lines={conclusion.tradeoffs.lines} index={-1} />
          </>
        )}
        {conclusion.nextStep && <p className="workspace-attention">{conclusion.nextStep}</p>}
        {conclusion.advanceWarning && <Warning text={conclusion.advanceWarning} />}
        {conclusion.quotedScope && <p className="small-print">{conclusion.quotedScope}</p>}
        {conclusion.deliveryScope && <p className="small-print">{conclusion.deliveryScope}</p>}
        {conclusion.totalScope && <Warning text={conclusion.totalScope} />}
        {conclusion.lineNotes?.map((note) => (
          <p key={note} className="workspace-line-note" data-testid="line-note">
            {note}
          </p>
        ))}
      </section>
      <div className="workspace-offers">
        {brief.offers.map((offer) => (
          <OfferSummary key={offer.index} offer={offer} />
        ))}
      </div>
      {brief.duplicates && <p className="workspace-duplicates">{brief.duplicates}</p>}
    </section>
  );
}
