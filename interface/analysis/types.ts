// Plain data shared by the comparison analysis and the screens that show it.
import type { ExtractedQuote, FieldName } from '../intake/types';
import type { Corrections } from './corrections';
import type { EnteredLines, LinePair, PriceTier } from './lines/types';
import type { RememberedRates } from './rate_memory';

/** A quote as the comparison holds it (the import's `processingIssue` and `duplicateFiles` included). */
export type ComparisonQuote = ExtractedQuote;

/** The purchaser's settings for comparing the offers. Member order is the written order. */
export interface ComparisonOptions {
  /** requested quantity in `unit`; 0 means none was entered */
  quantity: number;
  /** requested unit code; "" means none is set */
  unit: string;
  /** base currency (ISO 4217) in which every amount is compared */
  currency: string;
  /** one unit of the keyed currency in the base currency */
  rates: Record<string, number>;
  rateSource: 'manual';
  /** index of the quote whose specification the others are compared with */
  reference: number;
  /** purchaser's other costs per quote index (decimal text), in the quote's own currency */
  fees: Record<string, number>;
  /** indices of the quotes marked as reviewed */
  confirmed: number[];
  /** ISO 8601 UTC timestamp with milliseconds of the last change of the rates */
  rateTimestamp: string;
  /** when each rate was entered (ISO 8601 UTC); a rate without one dates from `rateTimestamp` */
  rateDates?: Record<string, string>;
  /** currencies whose rate was carried from an earlier entry (a comparison or Settings) and not typed here */
  carriedRates?: string[];
  /** what the offers are priced by; absent (or anything but "total") means the unit price */
  priceBasis?: PriceBasis;
  /** values the purchaser entered in place of those read, per quote index (decimal text) and field */
  corrections?: Corrections;
  /** the purchaser's pairing of offers' lines into items, one object per item (quote index → line index) */
  linePairs?: LinePair[];
  /** lines the purchaser entered, changed (a line) or deleted (null), per quote index and line index */
  enteredLines?: EnteredLines;
}

/** "unit": unit price × requested quantity + shipping; "total": each quote's stated total. */
export type PriceBasis = 'unit' | 'total';

/** The comparison document. `analysis` only in the saved form, `updatedAt` only from the store. */
export interface ComparisonDocument {
  id: string;
  title: string;
  quotes: ComparisonQuote[];
  options: ComparisonOptions;
  /** index of the chosen quote as decimal text */
  selectedOffer?: string;
  /** ISO 8601 UTC moment the purchaser chose `selectedOffer` */
  selectedAt?: string;
  decisionSummary?: string;
  analysis?: Analysis;
  updatedAt?: number;
}

/** What every save sends: never `updatedAt`; `analysis` last, absent when the options fail. */
export type SavedComparison = Omit<ComparisonDocument, 'updatedAt'>;

/** The comparison defaults of the desktop state. */
export interface ComparisonDefaults {
  currency: string;
  rates: Record<string, number>;
  /** when each rate was saved in Settings (ISO 8601 UTC), where known */
  rateDates?: Record<string, string>;
}

/** Arguments for creating a new comparison from imported quotes. */
export interface NewComparison {
  quotes: ComparisonQuote[];
  defaults: ComparisonDefaults;
  /** the rates typed in earlier comparisons; none when left out */
  remembered?: RememberedRates;
  /** the translated "Quote comparison" */
  title: string;
  /** the moment of creation */
  now: Date;
  /** a version-4 UUID; made with crypto.randomUUID() when left out */
  id?: string;
}

export type TechnicalMatch = 'hard' | 'soft' | 'missing' | 'same';

/** Sixteen technical attributes of a quote, in display order. */
export interface TechnicalAttributes {
  material: string | null;
  dimensions: string | null;
  moisture: string | null;
  finish: string | null;
  drying: string | null;
  certification: string | null;
  quality: string | null;
  model: string | null;
  details: string | null;
  standard: string | null;
  grade: string | null;
  diameter: string | null;
  tolerance: string | null;
  coating: string | null;
  unit: string | null;
  product: string | null;
}

export type DeliveryBasis = 'working' | 'calendar';
export type DeliveryTrigger = 'confirmation' | 'payment' | 'receipt' | 'unspecified';

/** A parsed lead time in days. */
export interface DeliveryTerms {
  min: number;
  max: number;
  basis: DeliveryBasis;
  trigger: DeliveryTrigger;
}

export type PriceScope = 'complete' | 'quoted' | 'unknown';
export type OfferStatus = 'comparable' | 'partial' | 'not';

/** One offer in comparable figures; amounts in the base currency, cent-rounded. */
export interface OfferEvaluation {
  goods: number | null;
  shipping: number | null;
  fees: number | null;
  landed: number | null;
  comparisonCost: number | null;
  priceScope: PriceScope;
  technical: TechnicalMatch;
  advancePercent: number | null;
  balancePercent: number | null;
  balanceDays: number | null;
  rate: number | null;
  /** risk keys ("risk.*") in the order added */
  reasons: string[];
  /** missing-information keys ("missing.*") in the order added */
  missing: string[];
  status: OfferStatus;
  spec: TechnicalAttributes;
  incoterm: string | null;
  destination: string | null;
  normalized: boolean;
  deliveryDays: number | null;
  delivery: DeliveryTerms | null;
  paymentDays: number | null;
  validUntil: string | null;
  duplicateOf: number | null;
  /** the quantity break that priced the requested quantity, when the offer's price is written as breaks */
  tier: PriceTier | null;
  rank: number | null;
}

/** The evaluation of a whole comparison: offers plus the ranking summary. */
export interface Analysis {
  offers: OfferEvaluation[];
  /** indices ranked by cost, cheapest first */
  eligible: number[];
  recommended: number | null;
  best: number[];
  fastest: number[];
  lowestMoq: number[];
  status: OfferStatus;
}

/** The ranking summary alone (the analysis without its offers). */
export type RankingSummary = Omit<Analysis, 'offers'>;

export type ComparisonInputError = 'error.comparisonInput';

/** Evaluation result: the analysis, or the key of the failed input check. */
export type EvaluationResult = { ok: true; analysis: Analysis } | { ok: false; error: ComparisonInputError };

// ---- Decision brief: everything already translated and formatted ----

export type Translator = (key: string) => string;
/** The form of a text that follows `count`, or a range of counts up to `upper`: "1 day", "21 days". */
export type CountTranslator = (key: string, count: number, upper?: number) => string;
/** A number in the language's form; up to three decimals unless told otherwise. */
export type NumberFormatter = (value: number, options?: { maximumFractionDigits?: number }) => string;
export type DateFormatter = (moment: Date) => string;
export type CurrencyFormatter = (amount: number, currency: string) => string;

export type Tone = 'success' | 'information' | 'warning' | 'critical';

export interface BriefBadge {
  text: string;
  tone: Tone;
}

/** A piece of running text; `strong` pieces are shown in bold. */
export interface BriefSegment {
  text: string;
  strong?: boolean;
}

/** A label and its value, shown as "label: value" or in two columns. */
export interface BriefLine {
  label: string;
  value: string;
  /** The quote field the value was read from, when it was read from the document. */
  field?: FieldName;
}

export interface BriefCard {
  kind: 'price' | 'delivery' | 'payment';
  label: string;
  value: string;
  /** names of the offers concerned joined by " / ", or the "compare below" text */
  offers: string;
  tone: Tone;
}

export interface BriefConclusion {
  badge: BriefBadge;
  headline: string;
  paragraph: BriefSegment[];
  /** advance-payment warning of the first best offer */
  advanceWarning: string | null;
  quotedScope: string | null;
  deliveryScope: string | null;
  /** set when the offers were compared by their quoted totals: the purchaser must confirm the scopes */
  totalScope: string | null;
  /** after review without a dominant offer: where other offers do better than the cheapest, or null */
  tradeoffs: { label: string; lines: BriefLine[] } | null;
  /** what the purchaser still has to do before the brief can conclude, or null */
  nextStep: string | null;
  /** the offer the purchaser chose and when, or null */
  selection: { name: string; text: string } | null;
  /** the split award when it costs less than the best single offer, and quantity breaks worth taking; translated */
  lineNotes?: string[];
}

/** One priced line of a quote as shown under its offer; every value formatted, a missing one as "Not specified". */
export interface BriefQuoteLine {
  item: string;
  quantity: string;
  unit: string;
  unitPrice: string;
  amount: string;
}

export interface BriefOfferSummary {
  /** index of the quote */
  index: number;
  name: string;
  /** shown in the recommended style (rank 1) */
  highlighted: boolean;
  badge: BriefBadge;
  /** quote number, or the file name */
  subtitle: string;
  price: {
    label: string;
    value: string;
    /** "+difference above lowest quoted cost", or null */
    difference: string | null;
    /** Set when the value is the quoted total as read from the document. */
    field?: FieldName;
    lines: BriefLine[];
  };
  product: {
    label: string;
    item: string;
    /** description lines without the item line itself; selectable text */
    details: string | null;
    badge: BriefBadge;
    warning: string | null;
  };
  delivery: {
    label: string;
    leadTime: string;
    trigger: string;
    terms: string;
  };
  payment: {
    label: string;
    terms: string;
    advance: BriefBadge | null;
  };
  conditions: {
    label: string;
    lines: BriefLine[];
    /** condition lines of the source, one per line, or the hint to read the source */
    sourceConditions: string;
    sourceConditionsFound: boolean;
  };
  processingWarning: string | null;
  /** the priced lines the reader found in the document, for comparing scopes side by side; null without lines */
  scope: { label: string; lines: BriefQuoteLine[] } | null;
  /** the note that the quote was read from a scanned document, or null */
  scannedWarning: string | null;
  /** the note that the offer has no document and every value was entered by the purchaser, or null */
  withoutDocumentNote: string | null;
  /** translated risk texts, shown as warnings */
  risks: string[];
  /** "Selected by the purchaser on …" on the chosen offer, else null */
  selected: string | null;
}

export interface DecisionBrief {
  title: string;
  /** "3 offers compared · 2 ranked by cost · Requested quantity: 500 pcs" */
  badge: string;
  /** how far the offers can be compared, in words */
  status: BriefBadge;
  cards: BriefCard[];
  conclusion: BriefConclusion;
  offers: BriefOfferSummary[];
  /** the duplicate-files notice, or null */
  duplicates: string | null;
}

// ---- Revisions and price trends ----

/** Quote members compared between two states of an offer, in display order. */
export type ComparedField =
  | 'unit_price'
  | 'shipping'
  | 'lead_time'
  | 'payment_terms'
  | 'minimum_order_quantity'
  | 'quantity'
  | 'item'
  | 'currency'
  | 'validity';

export type FieldValue = string | number | null | undefined;

export interface FieldDifference {
  field: ComparedField;
  before: FieldValue;
  after: FieldValue;
}

/** One stored price of a supplier's offer, oldest first. */
export interface PriceObservation {
  supplier: string | null;
  product: string | null;
  /** null when the stored price is not a finite number */
  price: number | null;
  currency: string | null;
  unit: string | null;
  quantity: number | null;
  timestamp: number;
  /**
   * the technical attributes the analysis read from the quote when it was saved, as
   * stored (read defensively); null for a price saved without them, which comes with
   * its quote instead
   */
  attributes?: unknown;
  quote: ComparisonQuote | null;
  /** true when the purchaser entered the price in place of the one read from the document */
  entered?: boolean;
}

export interface Trend {
  first: number | null;
  last: number | null;
  previous: number | null;
  /** percentage change since the first price, or null when not like for like */
  change: number | null;
}
