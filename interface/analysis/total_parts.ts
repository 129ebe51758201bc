// Whether the shipping and other costs a quote states lie inside its quoted total or
// come on top of it. Decided by arithmetic only: the priced lines (or the goods
// subtotal) with or without each cost must give the total; anything else is unclear.
import { OTHER_COSTS_LABELS, SHIPPING_LABELS } from '../intake/reader/labels';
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

/** Words that make a line the cost itself: "Freight", "Versandkosten pauschal", "Other costs". */
const NAMED_BY: Record<Extra, RegExp> = {
  shipping: new RegExp(`(?:^|[^\\p{L}])(?:${SHIPPING_LABELS})(?:$|[^\\p{L}])`, 'iu'),
  other_costs: new RegExp(`(?:^|[^\\p{L}])(?:${OTHER_COSTS_LABELS})(?:$|[^\\p{L}])`, 'iu'),
};

interface PricedLine {
  item: string;
  amount: number;
}

/** The quote's priced lines, when there are lines and every one has an amount. */
function priced_lines(quote: ComparisonQuote): PricedLine[] | null {
  const lines: unknown = quote.lines;
  if (!Array.isArray(lines) || lines.length === 0) return null;
  const priced = lines.map((line: unknown) => {
    const { item, amount } =
      line !== null && typeof line === 'object' ? (line as { item?: unknown; amount?: unknown }) : {};
    return known(amount) ? { item: typeof item === 'string' ? item : '', amount } : null;
  });
  return priced.every((line) => line !== null) ? (priced as PricedLine[]) : null;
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
  const lines = priced_lines(quote);
  const base = lines !== null ? lines.reduce((sum, line) => sum + line.amount, 0) : quote.calculated_subtotal;
  const unclear = () => {
    for (const extra of positive) placements[extra] = 'unclear';
    return placements;
  };
  if (!known(total) || !known(base)) return unclear();

  // A cost printed as one of several priced lines, under its own name, is part of the
  // lines' sum already. A line of the same amount that names something else may be the
  // cost or a coincidence (a 25.00 washer beside 25.00 freight): that cannot be told.
  const carrying = (extra: Extra) =>
    lines !== null && lines.length >= 2 ? lines.filter((line) => agrees(line.amount, quote[extra] as number)) : [];
  const in_lines = new Set<Extra>();
  for (const extra of positive) {
    const carriers = carrying(extra);
    if (carriers.some((line) => NAMED_BY[extra].test(line.item))) in_lines.add(extra);
    else if (carriers.length > 0) return unclear();
  }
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
