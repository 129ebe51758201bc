// How a computed figure of the table came about: the figures it was made of, in the
// base currency, and the exchange rate used when the offer is in another currency.

import { price_basis, type ComparisonDocument, type OfferEvaluation } from '../../analysis';
import type { ExtractedQuote } from '../../intake';
import { display_unit, type ValueFormat } from './display';
import { filled } from './filled-text';

export interface ComputationNotes {
  converted: string | null;
  goods: string | null;
  shipping: string | null;
  landed: string | null;
}

const CONVERTED_DIGITS = { maximumFractionDigits: 6 };

export function computation_notes(
  quote: ExtractedQuote,
  offer: OfferEvaluation,
  options: ComparisonDocument['options'],
  format: ValueFormat,
): ComputationNotes {
  const base = options.currency;
  const { rate } = offer;
  const foreign = rate !== null && quote.currency !== null && quote.currency !== base;
  const rate_text = foreign
    ? filled(format.t('evidence.rateUsed'), {
        currency: quote.currency as string,
        rate: format.amount(rate, base, CONVERTED_DIGITS),
      })
    : null;
  const with_rate = (figures: string) => (rate_text ? `${figures} · ${rate_text}` : figures);
  const own = (value: number) => format.amount(value, quote.currency ?? base);
  const computed = format.t('evidence.computed');

  // By total, the goods figure is the quoted total converted, not a quantity times a price.
  const by_total = price_basis(options) === 'total';
  // A price written as quantity breaks is taken at the break the requested quantity reaches.
  const unit_price = offer.tier?.unit_price ?? quote.unit_price;
  const converted = rate !== null && unit_price !== null ? unit_price * rate : null;
  const price_break = offer.tier
    ? ` · ${filled(format.t('evidence.priceBreak'), { quantity: `${format.number(offer.tier.quantity)} ${display_unit(options.unit)}` })}`
    : '';
  return {
    converted: foreign && unit_price !== null ? with_rate(own(unit_price)) : null,
    goods: by_total
      ? foreign && offer.goods !== null && quote.total_price !== null
        ? with_rate(own(quote.total_price))
        : null
      : offer.goods !== null && converted !== null
        ? with_rate(
            `${computed}: ${format.number(options.quantity)} ${display_unit(options.unit)} × ${format.amount(converted, base, CONVERTED_DIGITS)}${price_break}`,
          )
        : null,
    shipping: foreign && offer.shipping !== null && quote.shipping !== null ? with_rate(own(quote.shipping)) : null,
    landed:
      offer.landed !== null && offer.goods !== null && offer.shipping !== null && offer.fees !== null
        ? `${computed}: ${[offer.goods, offer.shipping, offer.fees].map((value) => format.amount(value, base)).join(' + ')}`
        : null,
  };
}

/** A computation note under a figure of the table. */
export function Computation({ text }: { text: string | null }) {
  return text === null ? null : <span className="workspace-cell-note workspace-computation">{text}</span>;
}
