// Ranks the offers by cost, picks the best on each criterion and names a
// recommendation only when one offer is at least as good as every other on all
// known criteria.
import type { Analysis, ComparisonOptions, ComparisonQuote, OfferEvaluation, OfferStatus } from './types';
import { is_wire_product } from './technical';
import { loose_form } from './text';
import { price_basis } from './price_basis';

/** Risks that keep an offer out of the cost ranking. */
const UNRANKABLE = new Set([
  'risk.specHard',
  'risk.unitMismatch',
  'risk.moq',
  'risk.fx',
  'risk.shipping',
  'risk.price',
  'risk.unit',
  'risk.normalized',
  'risk.total',
  'risk.multipleItems',
  'risk.expired',
  'risk.deliveryTerms',
]);

function is_eligible(offer: OfferEvaluation): boolean {
  if (offer.comparisonCost === null || offer.duplicateOf !== null) return false;
  if (offer.reasons.some((reason) => UNRANKABLE.has(reason))) return false;
  // Wire must be fully specified to be priced against other wire; other goods may rank with gaps.
  return !(offer.missing.includes('missing.spec') && is_wire_product(offer.spec.standard, offer.spec.product));
}

/** Indices, in quote order, of the offers whose value is the smallest known one. */
function lowest(indices: readonly number[], value_of: (index: number) => number | null): number[] {
  let smallest: number | null = null;
  for (const index of indices) {
    const value = value_of(index);
    if (value !== null && (smallest === null || value < smallest)) smallest = value;
  }
  return smallest === null ? [] : indices.filter((index) => value_of(index) === smallest);
}

function known_number(value: unknown): number | null {
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

/** True when offer a is at least as good as offer b on every known criterion and better on one. */
function dominates(
  a: OfferEvaluation,
  b: OfferEvaluation,
  a_quote: ComparisonQuote,
  b_quote: ComparisonQuote,
): boolean {
  if (a.priceScope !== 'complete' || b.priceScope !== 'complete') return false;
  if (a.landed === null || b.landed === null) return false;
  if (a.technical === 'missing' || b.technical === 'missing') return false;
  if (a.incoterm === null || a.incoterm !== b.incoterm) return false;
  if (a.destination === null || b.destination === null) return false;
  if (loose_form(a.destination) !== loose_form(b.destination)) return false;
  const [a_delivery, b_delivery] = [a.delivery, b.delivery];
  if (a_delivery === null || b_delivery === null) return false;
  if (a_delivery.basis !== b_delivery.basis || a_delivery.trigger !== b_delivery.trigger) return false;
  if (a_delivery.trigger === 'unspecified') return false;
  if (a.paymentDays === null || b.paymentDays === null) return false;
  const a_moq = known_number(a_quote.minimum_order_quantity);
  const b_moq = known_number(b_quote.minimum_order_quantity);
  if (a_moq === null || b_moq === null || a_moq > b_moq) return false;
  if (
    a.landed > b.landed ||
    a_delivery.min > b_delivery.min ||
    a_delivery.max > b_delivery.max ||
    a.paymentDays < b.paymentDays
  ) {
    return false;
  }
  return (
    a.landed < b.landed ||
    a_delivery.min < b_delivery.min ||
    a_delivery.max < b_delivery.max ||
    a.paymentDays > b.paymentDays
  );
}

/** Completes the analysis from the offer evaluations: ranks, picks, status and recommendation. */
export function summarise(
  quotes: readonly ComparisonQuote[],
  options: ComparisonOptions,
  evaluations: readonly OfferEvaluation[],
): Analysis {
  const offers = evaluations.map((offer) => ({ ...offer, rank: null as number | null }));
  const cost = (index: number) => offers[index].comparisonCost as number;

  // Array.prototype.sort is stable, so equal costs keep the quotes' order.
  const eligible = offers
    .map((offer, index) => index)
    .filter((index) => is_eligible(offers[index]))
    .sort((first, second) => cost(first) - cost(second));
  for (const index of eligible) {
    offers[index].rank = 1 + eligible.filter((other) => cost(other) < cost(index)).length;
  }
  const best = eligible.length >= 2 ? eligible.filter((index) => offers[index].rank === 1) : [];

  const candidates = offers
    .map((offer, index) => index)
    .filter((index) => offers[index].status !== 'not' && offers[index].duplicateOf === null);

  const timed = candidates.filter((index) => offers[index].delivery !== null);
  const one_basis = new Set(timed.map((index) => offers[index].delivery?.basis)).size === 1;
  const fastest = one_basis ? lowest(timed, (index) => offers[index].deliveryDays) : [];

  const same_unit = candidates.filter((index) => quotes[index].quantity_unit === options.unit);
  const lowest_moq = lowest(same_unit, (index) => known_number(quotes[index].minimum_order_quantity));

  const status: OfferStatus =
    candidates.length < 2
      ? 'not'
      : candidates.some((index) => offers[index].status === 'partial')
        ? 'partial'
        : 'comparable';

  // A total says nothing of what it covers: by total, only an offer whose scope the
  // purchaser confirmed may be recommended.
  const reviewed = (index: number) =>
    price_basis(options) === 'unit' || (Array.isArray(options.confirmed) && options.confirmed.includes(index));
  let recommended: number | null = null;
  if (eligible.length >= 2) {
    const dominant = eligible.filter(
      (index) =>
        reviewed(index) &&
        eligible.every(
          (other) => other === index || dominates(offers[index], offers[other], quotes[index], quotes[other]),
        ),
    );
    if (dominant.length === 1) recommended = dominant[0];
  }

  return { offers, eligible, recommended, best, fastest, lowestMoq: lowest_moq, status };
}
