// Offers compared line by line: lines paired into items, fair totals, the split award and quantity breaks.
export type {
  AwardShare,
  ComparedItem,
  EnteredLine,
  ItemLine,
  LineComparison,
  LineFlag,
  LinePair,
  OfferScope,
  PriceTier,
  SplitAward,
} from './types';
export { compare_lines } from './line_comparison';
export {
  all_offer_lines,
  next_line_index,
  read_lines,
  restored_line,
  with_entered_line,
  without_line,
} from './offer_lines';
export { line_pairs, paired, unpaired, with_line_pairs } from './pairing';
export { line_changes } from './line_changes';
