// Shapes shared by quote intake and the modules that consume its result.

/** The thirteen interface fields of a quote, in processing and key order. */
export type FieldName =
  | 'supplier'
  | 'quote_number'
  | 'currency'
  | 'item'
  | 'quantity'
  | 'unit_price'
  | 'total_price'
  | 'shipping'
  | 'other_costs'
  | 'minimum_order_quantity'
  | 'lead_time'
  | 'payment_terms'
  | 'validity';

export type TextFieldName = 'supplier' | 'quote_number' | 'item' | 'lead_time' | 'payment_terms' | 'validity';

export type NumericFieldName =
  'quantity' | 'unit_price' | 'total_price' | 'shipping' | 'other_costs' | 'minimum_order_quantity';

/** The wire names the local model fills, each with text copied from the document or null. */
export interface RawFieldSet {
  supplier_legal_name: string | null;
  quote_number: string | null;
  currency_code: string | null;
  product_description: string | null;
  ordered_quantity_not_minimum_order: string | null;
  price_per_unit: string | null;
  quoted_total_or_order_value: string | null;
  shipping_cost_or_free_or_not_specified: string | null;
  other_costs: string | null;
  minimum_order_quantity: string | null;
  delivery_lead_time: string | null;
  payment_terms: string | null;
  quote_validity: string | null;
}

export type WireName = keyof RawFieldSet;

/** The model's answer mapped onto interface fields; any JSON value survives until verification. */
export type RawValues = Record<FieldName, unknown>;

/** One verified supplier quote; member order is the stored key order. */
export interface ExtractedQuote {
  supplier: string | null;
  quote_number: string | null;
  currency: string | null;
  item: string | null;
  quantity: number | null;
  unit_price: number | null;
  total_price: number | null;
  shipping: number | null;
  other_costs: number | null;
  minimum_order_quantity: number | null;
  lead_time: string | null;
  payment_terms: string | null;
  validity: string | null;
  filename: string;
  /** The whole document text, unchanged. */
  source: string;
  /** Raw value of every field that passed the type, length and grounding checks. */
  evidence: Partial<Record<FieldName, string>>;
  /** Review flags and notes, in the order raised. */
  warnings: string[];
  calculated_subtotal: number | null;
  /** Canonical unit code of the quantity. */
  quantity_unit: string | null;
  technical_details: string | null;
  /** Set by the workspace when the model step failed and only the document-text rules ran. */
  processingIssue?: string;
  /** Set by the import run: later chosen files with identical bytes. */
  duplicateFiles?: string[];
  /** The priced lines of the document's line-item table, as the layout reader found them. */
  lines?: QuoteLine[];
  /** True when the only total the document states includes VAT (no net total is printed). */
  total_includes_tax?: boolean;
  /** True when the document text was recognised from page images rather than read from a text layer. */
  scanned?: boolean;
  /** True for an offer taken by telephone or e-mail: no document, every value entered by the purchaser. */
  withoutDocument?: boolean;
}

/** One priced line of a quote's line-item table; a value the line does not state is null. */
export interface QuoteLine {
  item: string;
  quantity: number | null;
  /** Canonical unit code, or the unit word as printed when no code is known. */
  unit: string | null;
  unit_price: number | null;
  amount: number | null;
}

/** What verification makes of one field. */
export interface FieldVerification {
  value: string | number | null;
  /** True when the raw value goes into `evidence`. */
  evidence: boolean;
  warnings: string[];
  /** Unit word learned from a quantity written as number and unit. */
  learned_unit?: string;
}

/** A chosen file: a browser File qualifies. */
export interface FileLike {
  name: string;
  size: number;
  arrayBuffer(): Promise<ArrayBuffer>;
}
