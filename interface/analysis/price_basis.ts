// What the offers of a comparison are priced by: one unit price times the requested
// quantity, or the total each quote states for its whole scope. Quotes with several
// lines, services and projects have no single unit price, only a total.
import type { ComparisonOptions, ComparisonQuote, PriceBasis } from './types';
import { has_warning } from '../intake/warnings';
import { known } from './values';

/** The stored choice; anything but "total" (absent, misspelt, another type) reads as the unit basis. */
export function price_basis(options: Partial<ComparisonOptions> | null | undefined): PriceBasis {
  return options !== null && typeof options === 'object' && options.priceBasis === 'total' ? 'total' : 'unit';
}

/** True when the quote states a total but no single priced line that the unit basis could use. */
function total_without_single_line(quote: ComparisonQuote): boolean {
  if (!known(quote.total_price) || quote.total_price <= 0) return false;
  const lines = Array.isArray(quote.lines) ? quote.lines : [];
  return lines.length >= 2 || !known(quote.unit_price) || has_warning(quote.warnings, 'review.multipleItems');
}

/** The basis an import proposes: the quoted total when most quotes state one but no single priced line. */
export function proposed_price_basis(quotes: readonly ComparisonQuote[]): PriceBasis {
  const by_total = quotes.filter(total_without_single_line).length;
  return by_total * 2 > quotes.length ? 'total' : 'unit';
}

/** The basis before and after, when two saved states of a comparison were priced differently. */
export function price_basis_change(
  before: { options?: unknown } | null | undefined,
  after: { options?: unknown } | null | undefined,
): { before: PriceBasis; after: PriceBasis } | null {
  if (!before || !after) return null;
  const old_basis = price_basis(before.options as Partial<ComparisonOptions>);
  const new_basis = price_basis(after.options as Partial<ComparisonOptions>);
  return old_basis === new_basis ? null : { before: old_basis, after: new_basis };
}
