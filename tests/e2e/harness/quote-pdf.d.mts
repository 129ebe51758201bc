// Types of the shared quote-PDF builder for the TypeScript tests.

export interface QuoteLines {
  supplier: string;
  number: string;
  unitPrice: string;
  total: string;
  lead: string;
  payment?: string;
}

export const THREE_SUPPLIERS: QuoteLines[];
export const IMPORT_QUOTES: QuoteLines[];
export const UNVERIFIABLE_LETTER: string[];
export function quotePdfBytes(quoteOrLines: QuoteLines | string[]): Promise<Uint8Array>;
export function quotePdfFile(
  quoteOrLines: QuoteLines | string[],
  name: string,
): Promise<{ name: string; size: number; arrayBuffer(): Promise<ArrayBuffer> }>;
export function labelledAnswer(text: string): {
  supplier_legal_name: string | null;
  quote_number: string | null;
  currency_code: string | null;
};

export interface ProjectQuote {
  supplier: string;
  number: string;
  currency: string;
  /** item, quantity with unit, unit price and amount as printed */
  lines: [string, string, string, string][];
  net: string;
  vat: string;
  gross: string;
  lead: string;
}

export function projectQuoteLines(quote: ProjectQuote): string[];
export const PROJECT_QUOTES: ProjectQuote[];

export type PositionedRun = [x: number, y: number, text: string, size?: number];
export function positionedQuotePdfBytes(runs: readonly PositionedRun[]): Promise<Uint8Array>;
export const TWO_COLUMN_QUOTE: PositionedRun[];

export interface ItemQuote {
  supplier: string;
  number: string;
  currency: string;
  /** item, quantity with unit, unit price and amount as printed */
  lines: [string, string, string, string][];
  net: string;
  shipping: string;
}

export const ITEM_QUOTES: ItemQuote[];
export function itemQuoteLines(quote: ItemQuote): string[];
