// Quantity breaks of a line ("100 pcs 2.40 / 500 pcs 2.10 / 1,000 pcs 1.95"): the tier
// that applies to a quantity prices it, and a tier above is worth naming only when its
// larger quantity costs less in total.
import { read_one_number } from '../../intake/numbers';
import { cent_round } from '../rounding';
import { is_record, known } from '../values';
import type { PriceTier } from './types';

const SEGMENT_BREAK = /\s*[/|;\n]\s*/u;
// "100 pcs 2.40", "from 500 pcs: 2.10", "1,000+ à 1.95": a quantity, an optional unit word, a price.
const SEGMENT = /^(?:\p{L}+\.?\s+)?(\d[\d\s,.']*?)\s*\+?\s*(?:\p{L}+\.?)?\s*[:=@à]?\s*(\d[\d\s,.']*)\s*\p{L}*$/u;

/** Stored tiers read defensively: positive figures only, smallest quantity first, one price per quantity. */
export function stored_tiers(stored: unknown): PriceTier[] {
  if (!Array.isArray(stored)) return [];
  const tiers = stored
    .filter(is_record)
    .filter((tier) => known(tier.quantity) && tier.quantity > 0 && known(tier.unit_price) && tier.unit_price >= 0)
    .map((tier) => ({ quantity: tier.quantity as number, unit_price: tier.unit_price as number }))
    .sort((one, other) => one.quantity - other.quantity);
  return tiers.filter((tier, index) => index === 0 || tier.quantity !== tiers[index - 1]?.quantity);
}

/** Tiers written as quantity–price pairs separated by slashes, bars or semicolons; none unless two or more read cleanly. */
export function tiers_in(text: string): PriceTier[] {
  const segments = text.split(SEGMENT_BREAK).filter((segment) => segment !== '');
  if (segments.length < 2) return [];
  const tiers: PriceTier[] = [];
  for (const segment of segments) {
    const match = SEGMENT.exec(segment);
    const quantity = match?.[1] ? read_one_number(match[1], { comma_thousands: true }) : null;
    const unit_price = match?.[2] ? read_one_number(match[2]) : null;
    if (quantity === null || unit_price === null || quantity === 0) return [];
    const previous = tiers.at(-1);
    if (previous && previous.quantity >= quantity) return [];
    tiers.push({ quantity, unit_price });
  }
  return tiers;
}

/** The tier with the largest quantity not above `quantity`; null below the first tier. */
export function applicable_tier(tiers: readonly PriceTier[], quantity: number): PriceTier | null {
  let applied: PriceTier | null = null;
  for (const tier of tiers) if (tier.quantity <= quantity) applied = tier;
  return applied;
}

/** The next tier up when buying its quantity costs less than `quantity` at the applicable tier; else null. */
export function cheaper_next_tier(
  tiers: readonly PriceTier[],
  quantity: number,
): { quantity: number; saving: number } | null {
  const applied = applicable_tier(tiers, quantity);
  if (applied === null) return null;
  const next = tiers[tiers.indexOf(applied) + 1];
  if (next === undefined) return null;
  const saving = cent_round(quantity * applied.unit_price - next.quantity * next.unit_price);
  return saving > 0 ? { quantity: next.quantity, saving } : null;
}
