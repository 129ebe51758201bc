// Whether the shipping and other costs a quote states lie inside its quoted total or
// come on top of it. Decided by arithmetic only: the priced lines (or the goods
// subtotal) with or without each cost must give the total; anything else is unclear.
import type { ComparisonQuote } from './types';
import { known } from './values';

/** "included": already in the total; "apart": stated beside it, to be added; "unclear": cannot tell. */
export type Placement = 'included' | 'apart' | 'unclear';

export interface ExtraPlacements {
  /** null when the quote states no shipping figure */
  shipping: Placement | null;
  /** null when the quote states no other costs */
  other_costs: Placement | null;
}

type Extra = keyof ExtraPlacements;

const TOLERANCE = 0.02;
/** Floating-point slack far below a cent, so that an exact 0.02 gap is not lost to representation. */
const REPRESENTATION_SLACK = 1e-9;

function agrees(first: number, second: number): boolean {
  return Math.abs(first - second) <= TOLERANCE + REPRESENTATION_SLACK;
}

/** The amounts of the quote's priced lines, when there are lines and every one has an amount. */
function line_amounts(quote: ComparisonQuote): number[] | null {
  const lines: unknown = quote.lines;
  if (!Array.isArray(lines) || lines.length === 0) return null;
  const amounts = lines.map((line: unknown) =>
    line !== null && typeof line === 'object' ? (line as { amount?: unknown }).amount : undefined,
  );
  return amounts.every(known) ? (amounts as number[]) : null;
}

/** Where each stated extra cost stands against the quoted total (before tax). */
export function extra_placements(quote: ComparisonQuote): ExtraPlacements {
  const placements: ExtraPlacements = {
    shipping: known(quote.shipping) ? 'included' : null,
    other_costs: known(quote.other_costs) ? 'included' : null,
  };
  // A stated 0 (free shipping, no other costs) adds nothing wherever it stands.
  const positive = (['shipping', 'other_costs'] as const).filter(
    (extra) => known(quote[extra]) && (quote[extra] as number) > 0,
  );
  if (positive.length === 0) return placements;
  const total = quote.total_price;
  const amounts = line_amounts(quote);
  const base = amounts !== null ? amounts.reduce((sum, amount) => sum + amount, 0) : quote.calculated_subtotal;
  const unclear = () => {
    for (const extra of positive) placements[extra] = 'unclear';
    return placements;
  };
  if (!known(total) || !known(base)) return unclear();

  // A cost printed as one of several priced lines is part of the lines' sum already.
  const in_lines = new Set<Extra>(
    amounts !== null && amounts.length >= 2
      ? positive.filter((extra) => amounts.some((amount) => agrees(amount, quote[extra] as number)))
      : [],
  );
  const open = positive.filter((extra) => !in_lines.has(extra));
  // Each open cost is either inside the total or beside it; exactly one choice may fit.
  const fitting: Set<Extra>[] = [];
  for (let mask = 0; mask < 1 << open.length; mask += 1) {
    const inside = new Set(open.filter((_extra, position) => (mask & (1 << position)) !== 0));
    const expected = [...inside].reduce((sum, extra) => sum + (quote[extra] as number), base);
    if (agrees(expected, total)) fitting.push(inside);
  }
  if (fitting.length !== 1) return unclear();
  for (const extra of open) placements[extra] = fitting[0].has(extra) ? 'included' : 'apart';
  return placements;
}
