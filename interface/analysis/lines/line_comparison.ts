// The offers set against each other item by item: each line priced for the item's
// quantity in the base currency, the cheapest per item, each offer's cost over the
// items every offer quotes, and the split award that buys each of those items from
// its cheapest offer. A line whose unit differs or whose price or rate is unknown is
// shown but never set against the others.
import { is_currency_code } from '../../intake/currency';
import { own_entry } from '../offer_costs';
import { cent_amount, cent_round } from '../rounding';
import type { ComparisonDocument, ComparisonOptions, ComparisonQuote } from '../types';
import { known } from '../values';
import { all_offer_lines } from './offer_lines';
import { line_pairs } from './pairing';
import { applicable_tier, cheaper_next_tier } from './price_tiers';
import type {
  AwardShare,
  ComparedItem,
  ItemLine,
  LineComparison,
  LineFlag,
  LinePair,
  OfferLine,
  OfferScope,
  SplitAward,
} from './types';

function rate_of(quote: ComparisonQuote, options: ComparisonOptions): number | null {
  if (!is_currency_code(options.currency)) return null;
  if (quote.currency === options.currency) return 1;
  if (typeof quote.currency !== 'string') return null;
  const { value } = own_entry(options.rates, quote.currency);
  return known(value) && value > 0 ? value : null;
}

/** The value most members give; a tie goes to the earliest offer. */
function most_common<T>(values: readonly (T | null)[]): T | null {
  const counts = new Map<T, number>();
  for (const value of values) if (value !== null) counts.set(value, (counts.get(value) ?? 0) + 1);
  let chosen: T | null = null;
  for (const [value, count] of counts) if (chosen === null || count > (counts.get(chosen) ?? 0)) chosen = value;
  return chosen;
}

function unit_price_at(line: OfferLine, quantity: number | null): number | null {
  if (line.tiers.length > 0 && quantity !== null) return applicable_tier(line.tiers, quantity)?.unit_price ?? null;
  if (line.unit_price !== null) return line.unit_price;
  return line.amount !== null && line.quantity !== null && line.quantity > 0 ? line.amount / line.quantity : null;
}

function item_line(
  index: number,
  line: OfferLine,
  item: Pick<ComparedItem, 'quantity' | 'unit'>,
  rate: number | null,
): ItemLine {
  const flags: LineFlag[] = [];
  const unit_differs = item.unit !== null && line.unit !== item.unit;
  if (unit_differs) flags.push('lines.unitDiffers');
  if (!unit_differs && item.quantity !== null && line.quantity !== null && line.quantity !== item.quantity) {
    flags.push('lines.quantityDiffers');
  }
  const quantity = unit_differs ? line.quantity : (item.quantity ?? line.quantity);
  const tier = line.tiers.length > 0 && quantity !== null ? applicable_tier(line.tiers, quantity) : null;
  if (line.tiers.length > 0 && quantity !== null && tier === null) flags.push('lines.belowTiers');
  const unit_price = unit_price_at(line, quantity);
  if (unit_price === null && !flags.includes('lines.belowTiers')) flags.push('lines.noPrice');
  if (rate === null) flags.push('lines.noRate');
  const own_price = unit_price_at(line, line.quantity);
  const amount =
    line.amount ?? (line.quantity !== null && own_price !== null ? cent_amount(line.quantity * own_price) : null);
  let cost: number | null = null;
  if (!unit_differs && rate !== null) {
    if (quantity !== null && unit_price !== null) cost = cent_amount(quantity * unit_price * rate);
    else if (quantity === null && amount !== null) cost = cent_amount(amount * rate);
  }
  const next = quantity !== null ? cheaper_next_tier(line.tiers, quantity) : null;
  return {
    line: index,
    entered: line.entered,
    quantity: line.quantity,
    unit: line.unit,
    unitPrice: unit_price,
    amount,
    unitPriceBase: unit_price !== null && rate !== null ? unit_price * rate : null,
    cost,
    tier,
    tiers: line.tiers,
    nextTier: next && { ...next, savingBase: rate !== null ? cent_amount(next.saving * rate) : null },
    flags,
    cheapest: false,
  };
}

function compared_item(pair: LinePair, lines: readonly (OfferLine | null)[][], rates: (number | null)[]): ComparedItem {
  const members = rates.map((_, quote) => {
    const index = pair[String(quote)];
    return index === undefined ? null : { index, line: lines[quote]?.[index] ?? null };
  });
  const present = members.flatMap((member) => (member?.line ? [member.line] : []));
  const unit = most_common(present.map((line) => line.unit));
  const quantity = most_common(present.filter((line) => line.unit === unit).map((line) => line.quantity));
  const first = present[0];
  const item_lines = members.map((member, quote) =>
    member?.line ? item_line(member.index, member.line, { quantity, unit }, rates[quote] ?? null) : null,
  );
  const costs = item_lines.flatMap((line) => (line?.cost != null ? [line.cost] : []));
  if (costs.length >= 2) {
    const lowest = Math.min(...costs);
    for (const line of item_lines) if (line !== null && line.cost === lowest) line.cheapest = true;
  }
  return {
    description: first?.item ?? '',
    article: present.find((line) => line.article !== null)?.article ?? null,
    quantity,
    unit,
    lines: item_lines,
    common: rates.length >= 2 && item_lines.every((line) => line !== null && line.cost !== null),
  };
}

function split_award(items: readonly ComparedItem[], common: readonly number[]) {
  const shares = new Map<number, AwardShare>();
  for (const item_index of common) {
    const item = items[item_index] as ComparedItem;
    const quote = item.lines.findIndex((line) => line?.cheapest);
    const chosen = quote >= 0 ? quote : item.lines.findIndex((line) => line !== null);
    const cost = item.lines[chosen]?.cost ?? 0;
    const share = shares.get(chosen) ?? {
      index: chosen,
      items: [],
      goods: 0,
      shipping: null,
      minimumOrderQuantity: null,
    };
    share.items.push(item_index);
    share.goods = cent_round(share.goods + cost);
    shares.set(chosen, share);
  }
  return [...shares.values()].sort((one, other) => one.index - other.index);
}

function award(
  quotes: readonly ComparisonQuote[],
  items: readonly ComparedItem[],
  common: readonly number[],
  offers: readonly OfferScope[],
): SplitAward | null {
  if (common.length === 0) return null;
  const shares = split_award(items, common).map((share) => {
    const moq = quotes[share.index]?.minimum_order_quantity;
    return {
      ...share,
      shipping: offers[share.index]?.shipping ?? null,
      minimumOrderQuantity: known(moq) ? moq : null,
    };
  });
  if (shares.length < 2) return null;
  const goods = cent_round(shares.reduce((sum, share) => sum + share.goods, 0));
  const shipping = shares.every((share) => share.shipping !== null)
    ? cent_round(shares.reduce((sum, share) => sum + (share.shipping ?? 0), 0))
    : null;
  const total = shipping === null ? null : cent_round(goods + shipping);
  let best: SplitAward['best'] = null;
  offers.forEach((offer, index) => {
    if (offer.scopeGoods === null || offer.shipping === null) return;
    const single = cent_round(offer.scopeGoods + offer.shipping);
    if (best === null || single < best.total) best = { index, total: single };
  });
  const chosen = best as SplitAward['best'];
  const difference = chosen !== null && total !== null ? cent_round(chosen.total - total) : null;
  return { shares, goods, shipping, total, best: chosen, difference };
}

/** The offers compared line by line, or null when fewer than two offers list priced lines. */
export function compare_lines(document: Pick<ComparisonDocument, 'quotes' | 'options'>): LineComparison | null {
  const { quotes, options } = document;
  const lines = all_offer_lines(document);
  if (lines.filter((offer) => offer.some((line) => line !== null)).length < 2) return null;
  const rates = quotes.map((quote) => rate_of(quote, options));
  const items = line_pairs(options, lines).map((pair) => compared_item(pair, lines, rates));
  const common = items.flatMap((item, index) => (item.common ? [index] : []));
  const offers: OfferScope[] = quotes.map((quote, quote_index) => {
    const rate = rates[quote_index] ?? null;
    const costs = common.map((item) => items[item]?.lines[quote_index]?.cost ?? 0);
    return {
      scopeGoods: common.length > 0 ? cent_round(costs.reduce((sum, cost) => sum + cost, 0)) : null,
      quotedTotal: known(quote.total_price) && rate !== null ? cent_amount(quote.total_price * rate) : null,
      shipping:
        known(quote.shipping) && quote.shipping >= 0 && rate !== null ? cent_amount(quote.shipping * rate) : null,
      quoted: items.filter((item) => item.lines[quote_index] !== null).length,
    };
  });
  return { items, offers, common, split: award(quotes, items, common, offers) };
}
