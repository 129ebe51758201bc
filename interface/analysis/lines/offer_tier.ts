// An offer of one item whose price is written as quantity breaks: the requested
// quantity is priced at its own tier, not at whichever tier the quote happened to
// quote. Only when the offer's unit price is one of that line's tiers, so a price
// the purchaser entered, or one read from elsewhere, is never replaced.
import { applicable_tier } from './price_tiers';
import type { OfferLines, PriceTier } from './types';

/** The tier that prices `requested`; null when the offer has no single tiered line its price comes from. */
export function offer_tier(lines: OfferLines, unit_price: number | null, requested: number): PriceTier | null {
  if (unit_price === null || requested <= 0) return null;
  const priced = lines.filter((line) => line !== null && (line.unit_price !== null || line.tiers.length > 0));
  if (priced.length !== 1) return null;
  const { tiers } = priced[0]!;
  if (tiers.length < 2 || !tiers.some((tier) => tier.unit_price === unit_price)) return null;
  return applicable_tier(tiers, requested);
}
