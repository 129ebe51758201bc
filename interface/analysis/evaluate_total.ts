// An offer priced by its quoted total instead of one unit price: what the quote
// costs for its whole scope, before tax, in the base currency. The checks of
// quantity, unit and unit price do not apply; every other check stands as the
// unit-basis evaluation made it.
import type { ComparisonOptions, ComparisonQuote, OfferEvaluation } from './types';
import { cent_amount } from './rounding';
import { offer_status } from './offer_status';
import { converted_cost, own_entry, price_scope } from './offer_costs';
import { known } from './values';
import { extra_placements, type Placement } from './total_parts';

/** Findings about the quantity, the unit and the unit price, which say nothing about a total. */
const UNIT_BASIS_REASONS = new Set([
  'risk.unitMismatch',
  'risk.unit',
  'risk.shipping',
  'risk.fees',
  'risk.price',
  'risk.quantityInput',
  'risk.normalized',
  'risk.total',
  'risk.multipleItems',
]);
const UNIT_BASIS_MISSING = new Set([
  'missing.unit',
  'missing.shipping',
  'missing.fees',
  'missing.quantity',
  'missing.price',
]);

/** A stated cost in the base currency as it adds to the total: 0 when inside it, null when unknown. */
function added_cost(value: unknown, placement: Placement | null, rate: number | null): number | null {
  const cost = converted_cost(value, rate);
  if (cost === null || placement === null || placement === 'unclear') return null;
  return placement === 'included' ? 0 : cost;
}

/** Places the keys after the exchange-rate risk, where the price findings of the unit basis stood. */
function with_price_findings(findings: readonly string[], added: readonly string[]): string[] {
  const after = findings[0] === 'risk.fx' ? 1 : 0;
  return [...findings.slice(0, after), ...added, ...findings.slice(after)];
}

/**
 * The offer evaluated on the unit basis, re-priced by the quote's total: the net total
 * (a total that includes VAT only when no net total is stated, and then flagged) times
 * the rate, plus shipping and the quote's other costs only where they stand apart from
 * the total, and the purchaser's other costs in place of the quote's.
 */
export function priced_by_total(
  offer: OfferEvaluation,
  quote: ComparisonQuote,
  index: number,
  options: ComparisonOptions,
): OfferEvaluation {
  const reasons = offer.reasons.filter((reason) => !UNIT_BASIS_REASONS.has(reason));
  const missing = offer.missing.filter((key) => !UNIT_BASIS_MISSING.has(key));
  // Without a requested quantity there is nothing to hold against the MOQ: the total is for the quoted scope.
  const moq_kept = options.quantity > 0 ? reasons : reasons.filter((reason) => reason !== 'risk.moq');
  const { rate } = offer;
  const added_reasons: string[] = [];
  const added_missing: string[] = [];

  const total = known(quote.total_price) && quote.total_price > 0 ? quote.total_price : null;
  const gross = total !== null && quote.total_includes_tax === true;
  if (total === null) {
    added_reasons.push('risk.noTotal');
    added_missing.push('missing.total');
  } else if (gross) {
    added_reasons.push('risk.grossTotal');
    added_missing.push('missing.netTotal');
  }
  const goods = total !== null && rate !== null ? cent_amount(total * rate) : null;

  const placements = extra_placements(quote);
  const shipping = added_cost(quote.shipping, placements.shipping, rate);
  if (placements.shipping === null) added_missing.push('missing.shipping');
  if (placements.shipping === 'unclear') {
    added_reasons.push('risk.shippingInTotal');
    added_missing.push('missing.shippingInTotal');
  }

  const entry = own_entry(options.fees, String(index));
  const fees = entry.found
    ? converted_cost(entry.value, rate)
    : added_cost(quote.other_costs, placements.other_costs, rate);
  if (fees === null) {
    added_missing.push('missing.fees');
    added_reasons.push('risk.fees');
  }

  // A gross total is not on the tax basis of the others, so it never counts as a complete cost.
  const landed =
    goods !== null && shipping !== null && fees !== null && !gross ? cent_amount(goods + shipping + fees) : null;
  // Unknown parts are left out of the quoted cost and named on the offer, never counted as zero.
  const comparison_cost = goods === null ? null : cent_amount(goods + (shipping ?? 0) + (fees ?? 0));

  const all_reasons = with_price_findings(moq_kept, added_reasons);
  const all_missing = [...added_missing, ...missing];
  return {
    ...offer,
    goods,
    shipping,
    fees,
    landed,
    comparisonCost: comparison_cost,
    priceScope: price_scope(landed, comparison_cost),
    reasons: all_reasons,
    missing: all_missing,
    status: offer_status(all_reasons, all_missing),
    normalized: false,
  };
}
