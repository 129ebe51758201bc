// Turns each quote into comparable figures in the base currency, with what is
// missing or risky about it. Unknown stays null: no unit conversion, no guessed
// rate, no unknown cost counted as zero.
import type {
  ComparisonOptions,
  ComparisonQuote,
  EvaluationResult,
  OfferEvaluation,
  TechnicalAttributes,
} from './types';
import { is_currency_code } from '../intake/currency';
import { has_warning } from '../intake/warnings';
import { cent_amount } from './rounding';
import { technical_attributes } from './technical_attributes';
import { technical_match } from './technical';
import {
  destination_of,
  incoterm_of,
  parse_lead_time,
  parse_net_days,
  parse_payment_shares,
  parse_validity,
} from './terms';
import { is_blank, loose_form, text_member } from './text';
import { summarise } from './ranking';
import { price_basis } from './price_basis';
import { priced_by_total } from './evaluate_total';
import { offer_status } from './offer_status';
import { writes_month_first } from './dates';
import { converted_cost, own_entry, price_scope } from './offer_costs';
import { is_record, known } from './values';
import { all_offer_lines } from './lines/offer_lines';
import { offer_tier } from './lines/offer_tier';
import type { PriceTier } from './lines/types';

const LARGEST_QUANTITY = 1_000_000_000;
const UNIT_CODE = /^[\p{L}][\p{L}\d²³.-]{0,15}$/u;
/** Largest gap between a quoted total and its parts that still counts as agreement. */
const TOTAL_TOLERANCE = 0.02;
/** Floating-point slack far below a cent, so that an exact 0.02 gap is not lost to representation. */
const REPRESENTATION_SLACK = 1e-9;

export { is_currency_code };

/** The options pass when quantity, currency, unit and reference can be evaluated. */
function options_valid(quotes: readonly ComparisonQuote[], options: ComparisonOptions): boolean {
  if (!Array.isArray(quotes) || !is_record(options)) return false;
  const { quantity, currency, unit, reference } = options;
  if (typeof quantity !== 'number' || !Number.isFinite(quantity) || quantity < 0 || quantity > LARGEST_QUANTITY) {
    return false;
  }
  if (!is_currency_code(currency)) return false;
  if (typeof unit !== 'string' || (unit !== '' && !UNIT_CODE.test(unit))) return false;
  return Number.isInteger(reference) && reference >= 0 && reference < quotes.length;
}

function rate_of(quote: ComparisonQuote, options: ComparisonOptions): number | null {
  if (quote.currency === options.currency) return 1;
  if (quote.currency === null || quote.currency === undefined) return null;
  const { value } = own_entry(options.rates, quote.currency);
  return known(value) && value > 0 ? value : null;
}

interface ReferenceFacts {
  attributes: TechnicalAttributes;
  destination: string | null;
  incoterm: string | null;
}

function evaluate_offer(
  index: number,
  quote: ComparisonQuote,
  attributes: TechnicalAttributes,
  options: ComparisonOptions,
  reference: ReferenceFacts,
  today: string,
  duplicate_of: number | null,
  tier: PriceTier | null,
): OfferEvaluation {
  const reasons: string[] = [];
  const missing: string[] = [];
  const requested = options.quantity;
  const source = text_member(quote.source) ?? '';

  const rate = rate_of(quote, options);
  if (rate === null) reasons.push('risk.fx');

  const unit = text_member(quote.quantity_unit);
  if (unit !== null && unit !== options.unit) reasons.push('risk.unitMismatch');
  if (unit === null) {
    reasons.push('risk.unit');
    missing.push('missing.unit');
  }

  const unit_price = known(quote.unit_price) ? quote.unit_price : null;
  const priced_at = tier?.unit_price ?? unit_price;
  const quoted_shipping = known(quote.shipping) ? quote.shipping : null;
  const goods =
    requested > 0 && rate !== null && unit === options.unit && priced_at !== null
      ? cent_amount(requested * priced_at * rate)
      : null;
  const shipping = quoted_shipping !== null && rate !== null ? cent_amount(quoted_shipping * rate) : null;

  const entry = own_entry(options.fees, String(index));
  const other_costs = entry.found ? entry.value : quote.other_costs;
  const fees = converted_cost(other_costs, rate);
  const landed = goods !== null && shipping !== null && fees !== null ? cent_amount(goods + shipping + fees) : null;

  if (quoted_shipping === null) {
    missing.push('missing.shipping');
    reasons.push('risk.shipping');
  }
  if (fees === null) {
    missing.push('missing.fees');
    reasons.push('risk.fees');
  }
  if (quote.quantity === null || quote.quantity === undefined) missing.push('missing.quantity');
  const moq = known(quote.minimum_order_quantity) ? quote.minimum_order_quantity : null;
  if (moq === null) missing.push('missing.moq');
  if (unit_price === null) {
    missing.push('missing.price');
    reasons.push('risk.price');
  }
  if (moq !== null && requested < moq) reasons.push('risk.moq');
  if (requested === 0) reasons.push('risk.quantityInput');

  const normalized = quote.quantity !== requested;
  if (normalized) reasons.push('risk.normalized');

  const incoterm = incoterm_of(source);
  const destination = destination_of(source);
  if (
    (reference.destination !== null &&
      destination !== null &&
      loose_form(reference.destination) !== loose_form(destination)) ||
    (reference.incoterm !== null && incoterm !== null && reference.incoterm !== incoterm)
  ) {
    reasons.push('risk.deliveryTerms');
  }
  if (incoterm === null) {
    missing.push('missing.incoterm');
    reasons.push('risk.incoterm');
  }
  // Blank terms, as quotes saved by earlier versions may hold them, state nothing.
  if (is_blank(quote.payment_terms)) missing.push('missing.payment');

  const technical = technical_match(reference.attributes, attributes);
  if (technical === 'hard') reasons.push('risk.specHard');
  if (technical === 'soft') reasons.push('risk.specSoft');
  if (technical === 'missing' || is_blank(quote.item)) {
    missing.push('missing.spec');
    reasons.push('risk.specUnknown');
  }

  const confirmed = Array.isArray(options.confirmed) && options.confirmed.includes(index);
  if (!confirmed) reasons.push('risk.review');
  const total_conflict = has_warning(quote.warnings, 'review.totalDiffers');
  if (total_conflict) reasons.push('risk.total');
  if (has_warning(quote.warnings, 'review.multipleItems')) reasons.push('risk.multipleItems');

  const total_price = known(quote.total_price) ? quote.total_price : null;
  let quoted_landed: number | null = null;
  if (rate !== null && total_price !== null && goods !== null && shipping !== null && !normalized && !total_conflict) {
    const converted_total = total_price * rate;
    const gap = Math.abs(converted_total - goods - shipping - (fees ?? 0));
    if (gap <= TOTAL_TOLERANCE + REPRESENTATION_SLACK) quoted_landed = cent_amount(converted_total);
  }
  const comparison_cost = total_conflict ? null : (landed ?? quoted_landed);

  const delivery = parse_lead_time(quote.lead_time ?? null);
  const valid_until = parse_validity(quote.validity ?? null, writes_month_first(quote.source ?? ''));
  if (valid_until !== null && valid_until < today) reasons.push('risk.expired');
  if (valid_until === null) missing.push('missing.validity');

  if (duplicate_of !== null) reasons.push('risk.duplicate');

  const status = offer_status(reasons, missing);

  const payment_terms = quote.payment_terms ?? null;
  const shares = parse_payment_shares(payment_terms);

  return {
    goods,
    shipping,
    fees,
    landed,
    comparisonCost: comparison_cost,
    priceScope: price_scope(landed, quoted_landed),
    technical,
    advancePercent: shares.advancePercent,
    balancePercent: shares.balancePercent,
    balanceDays: shares.balanceDays,
    rate,
    reasons,
    missing,
    status,
    spec: attributes,
    incoterm,
    destination,
    normalized,
    deliveryDays: delivery?.max ?? null,
    delivery,
    paymentDays: parse_net_days(payment_terms),
    validUntil: valid_until,
    duplicateOf: duplicate_of,
    tier,
    rank: null,
  };
}

/** For each quote, the index of an earlier quote with loosely the same source text. */
function duplicate_indices(quotes: readonly ComparisonQuote[]): (number | null)[] {
  const first_with: Map<string, number> = new Map();
  return quotes.map((quote, index) => {
    const source = text_member(quote.source) ?? '';
    if (is_blank(source)) return null;
    const form = loose_form(source);
    const first = first_with.get(form);
    if (first === undefined) {
      first_with.set(form, index);
      return null;
    }
    return first;
  });
}

/** The offer evaluations, one per quote in quote order; null when the options fail the input check. */
export function evaluate_offers(
  quotes: readonly ComparisonQuote[],
  options: ComparisonOptions,
  today: string,
): OfferEvaluation[] | null {
  if (!options_valid(quotes, options)) return null;
  const attributes = quotes.map((quote) => technical_attributes(quote));
  const reference_quote = quotes[options.reference];
  const reference_source = text_member(reference_quote.source) ?? '';
  const reference: ReferenceFacts = {
    attributes: attributes[options.reference],
    destination: destination_of(reference_source),
    incoterm: incoterm_of(reference_source),
  };
  const duplicates = duplicate_indices(quotes);
  const by_total = price_basis(options) === 'total';
  const lines = all_offer_lines({ quotes: [...quotes], options });
  return quotes.map((quote, index) => {
    const tier = offer_tier(lines[index] ?? [], known(quote.unit_price) ? quote.unit_price : null, options.quantity);
    const offer = evaluate_offer(index, quote, attributes[index], options, reference, today, duplicates[index], tier);
    return by_total ? priced_by_total(offer, quote, index, options) : offer;
  });
}

/**
 * Evaluates and ranks the offers of a comparison. `today` is the local calendar
 * date as "YYYY-MM-DD". Fails only with "error.comparisonInput".
 */
export function evaluate(
  quotes: readonly ComparisonQuote[],
  options: ComparisonOptions,
  today: string,
): EvaluationResult {
  const offers = evaluate_offers(quotes, options, today);
  if (offers === null) return { ok: false, error: 'error.comparisonInput' };
  return { ok: true, analysis: summarise(quotes, options, offers) };
}
