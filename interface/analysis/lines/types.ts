// Shapes of the line-by-line comparison: the lines of each offer, how they are paired
// into items, and the figures of each item, the common scope and the split award.

/** One quantity break of a line: from `quantity` units on, each costs `unit_price`. */
export interface PriceTier {
  quantity: number;
  unit_price: number;
}

/** A line as the purchaser entered or corrected it; a value not stated is null. */
export interface EnteredLine {
  item: string;
  quantity: number | null;
  unit: string | null;
  unit_price: number | null;
  amount: number | null;
}

/** Quote index as decimal text → line index as decimal text → the entered line, or null for a deleted one. */
export type EnteredLines = Record<string, Record<string, EnteredLine | null>>;

/** One priced line of an offer as the comparison reads it. */
export interface OfferLine {
  item: string;
  /** article or part number as printed, when the line names one */
  article: string | null;
  quantity: number | null;
  unit: string | null;
  unit_price: number | null;
  amount: number | null;
  /** quantity breaks, smallest quantity first; empty for a single price */
  tiers: PriceTier[];
  /** true when the purchaser entered or changed the line */
  entered: boolean;
}

/** The lines of one offer by line index; a deleted line leaves a gap (null). */
export type OfferLines = (OfferLine | null)[];

/** One item: quote index as decimal text → line index. A missing member: that offer does not quote it. */
export type LinePair = Record<string, number>;

/** Why a line of an item is not set against the others, or is set against them with care. */
export type LineFlag =
  'lines.unitDiffers' | 'lines.quantityDiffers' | 'lines.belowTiers' | 'lines.noRate' | 'lines.noPrice';

/** A quantity break above the one that applies whose larger quantity costs less in total. */
interface NextTier {
  /** the larger quantity to buy */
  quantity: number;
  /** the saving in the offer's own currency */
  saving: number;
  /** the saving in the base currency, or null without a rate */
  savingBase: number | null;
}

/** One offer's line in an item, priced for the item's quantity. */
export interface ItemLine {
  line: number;
  entered: boolean;
  quantity: number | null;
  unit: string | null;
  /** the unit price that applies, in the offer's own currency */
  unitPrice: number | null;
  /** the line total in the offer's own currency: as printed, else quantity × unit price */
  amount: number | null;
  unitPriceBase: number | null;
  /** the cost of the item's quantity in the base currency; null when the line cannot be set against the others */
  cost: number | null;
  /** the tier that prices the line, or null for a single price */
  tier: PriceTier | null;
  tiers: PriceTier[];
  nextTier: NextTier | null;
  flags: LineFlag[];
  cheapest: boolean;
}

/** One item across the offers. */
export interface ComparedItem {
  description: string;
  article: string | null;
  /** the quantity the item is compared at: the one most of its lines quote */
  quantity: number | null;
  unit: string | null;
  /** by quote index; null where the offer does not quote the item */
  lines: (ItemLine | null)[];
  /** true when every offer quotes the item at a cost that can be compared */
  common: boolean;
}

/** One offer's figures over the lines. */
export interface OfferScope {
  /** cost of the common-scope items, base currency */
  scopeGoods: number | null;
  /** the quoted total in the base currency, or null */
  quotedTotal: number | null;
  /** shipping in the base currency, or null when not known */
  shipping: number | null;
  /** how many items the offer quotes */
  quoted: number;
}

/** One supplier of a split award and what it is given. */
export interface AwardShare {
  index: number;
  /** item indices */
  items: number[];
  goods: number;
  shipping: number | null;
  minimumOrderQuantity: number | null;
}

/** Buying each common-scope item from its cheapest offer, against the best single offer. */
export interface SplitAward {
  shares: AwardShare[];
  goods: number;
  /** each chosen supplier's shipping once; null when one of them is unknown */
  shipping: number | null;
  total: number | null;
  /** the cheapest single offer over the same items, shipping included */
  best: { index: number; total: number } | null;
  /** best single total − split total; positive when the split costs less */
  difference: number | null;
}

export interface LineComparison {
  items: ComparedItem[];
  offers: OfferScope[];
  /** indices of the common-scope items */
  common: number[];
  /** null when the common scope is empty or a single supplier is cheapest for every item */
  split: SplitAward | null;
}
