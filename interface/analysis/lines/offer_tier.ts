// An offer of one item whose price is written as quantity breaks: the requested
// quantity is priced at its own tier, not at whichever tier the quote happened to
// quote. Only when the offer's unit price is one of that line's tiers, so a price
// the purchaser entered, or one read from elsewhere, is never replaced.
import { applicable_tier, cheaper_next_tier } from './price_tiers';
import type { OfferLine, OfferLines, PriceTier } from './types';

/** The one tiered line the offer's unit price comes from; null when there is none or more than one priced line. */
function tiered_line(lines: OfferLines, unit_price: number | null, requested: number): OfferLine | null {
  if (unit_price === null || requested <= 0) return null;
  const priced = lines.filter((line) => line !== null && (line.unit_price !== null || line.tiers.length > 0));
  if (priced.length !== 1) return null;
  const line = priced[0]!;
  return line.tiers.length >= 2 && line.tiers.some((tier) => tier.unit_price === unit_price) ? line : null;
}

/** The tier that prices `requested`; null when the offer has no single tiered line its price comes from. */
export function offer_tier(lines: OfferLines, unit_price: number | null, requested: number): PriceTier | null {
  const line = tiered_line(lines, unit_price, requested);
  return line === null ? null : applicable_tier(line.tiers, requested);
}

/** The next break up of such an offer when buying its quantity costs less in total than `requested`. */
export function offer_next_tier(
  lines: OfferLines,
  unit_price: number | null,
  requested: number,
): { item: string; quantity: number; saving: number } | null {
  const line = tiered_line(lines, unit_price, requested);
  const next = line === null ? null : cheaper_next_tier(line.tiers, requested);
  return line === null || next === null ? null : { item: line.item, ...next };
}
