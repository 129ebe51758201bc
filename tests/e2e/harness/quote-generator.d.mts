// Types of the synthetic quote generator for the TypeScript tests.

export type LanguageCode = 'en' | 'de' | 'de-CH' | 'fr' | 'it' | 'es' | 'nl' | 'cs' | 'sk' | 'pl';
export type NumberFormat = 'dot-comma' | 'comma-dot' | 'space-comma' | 'apostrophe-dot' | 'typographic-apostrophe-dot';

/** The layout choices one generated quote made. */
export interface QuoteLayout {
  letterhead: 'left' | 'right' | 'none';
  header: 'two-column' | 'stacked';
  /** How blocks that stand side by side are written: row by row (interleaved) or one after the other. */
  streamOrder: 'rows' | 'columns';
  /** The customer's block is written before the seller's letterhead. */
  customerFirst: boolean;
  /** The customer's block has a label; otherwise a window address under the seller's return line. */
  customerLabelled: boolean;
  sellerLabelled: boolean;
  meta: 'inline' | 'tabbed' | 'grid';
  titleWithNumber: boolean;
  totals: 'in-table' | 'under' | 'side-by-side';
  footer: 'legal' | 'none';
  currencyShown: 'code' | 'sign';
  currencyAfter: boolean;
  numberFormat: NumberFormat;
  /** False when only the total including VAT is printed. */
  netPrinted: boolean;
  /** False when only the net total is printed, with a note that VAT comes on top. */
  vatLines: boolean;
  sections: boolean;
  /** The seller's tax number stands among the header's values beside the quote number. */
  taxNumberBesideNumber: boolean;
  /** Each priced line has a line of article number under it. */
  itemDetails: boolean;
  /** Two pages: the totals and terms stand on the second. */
  pages: 1 | 2;
}

export interface GeneratedLine {
  item: string;
  quantity: number;
  /** The unit word as printed. */
  unit: string;
  unit_price: number;
  amount: number;
}

/** What a generated quote states, in the form of the corpus's truth. */
export interface GeneratedTruth {
  seed: number;
  language: LanguageCode;
  supplier: string;
  customer: string;
  number: string;
  currency: string;
  /** Null when only the total including VAT is printed. */
  net_total: number | null;
  /** Null when only the net total is printed. */
  gross_total: number | null;
  net_total_printed: boolean;
  vat_rate: number;
  vat_amount: number | null;
  lines: GeneratedLine[];
  sections: { title: string; subtotal: number }[];
  /** The values as the document prints them. */
  printed: { number: string; net_total: string | null; gross_total: string | null };
  layout: QuoteLayout;
}

export interface PlannedRun {
  text: string;
  x: number;
  /** Baseline from the top of the page. */
  y: number;
  size: number;
  bold: boolean;
  align?: 'right';
  /** 0 for the first page. */
  page: number;
}

export interface QuotePlan {
  name: string;
  truth: GeneratedTruth;
  runs: PlannedRun[];
  /** Table rules: the page and the baseline above which each is drawn. */
  rules: { page: number; y: number }[];
}

export interface GeneratedQuote {
  name: string;
  bytes: Uint8Array;
  truth: GeneratedTruth;
}

export const LANGUAGE_CODES: LanguageCode[];
export const LAYOUT_CHOICES: { [Choice in keyof QuoteLayout]: QuoteLayout[Choice][] };
export function formatAmount(cents: number, numberFormat: NumberFormat): string;
/** The part of the label words a quote is written with: development, or the part kept out of it. */
export type LabelWords = 'development' | 'held-out';
export type LabelFamily =
  'titles' | 'numberLabels' | 'customerLabels' | 'sellerLabels' | 'netTotals' | 'grossTotals' | 'grossOnlyTotals';
export function labelWords(code: LanguageCode, part?: LabelWords): Record<LabelFamily, string[]>;
export function quotePlan(seed: number, labelWords?: LabelWords): QuotePlan;
export function generatedQuote(seed: number, labelWords?: LabelWords): Promise<GeneratedQuote>;
export function generatedQuotes(
  count: number,
  firstSeed?: number,
  labelWords?: LabelWords,
): AsyncGenerator<GeneratedQuote>;
export function pdfFile(
  bytes: Uint8Array,
  name: string,
): { name: string; size: number; arrayBuffer(): Promise<ArrayBuffer> };
