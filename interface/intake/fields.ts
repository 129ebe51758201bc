import type { FieldName, NumericFieldName, TextFieldName, WireName } from './types';

/** Interface fields with their wire names, in processing order. */
export const FIELDS: ReadonlyArray<readonly [FieldName, WireName]> = [
  ['supplier', 'supplier_legal_name'],
  ['quote_number', 'quote_number'],
  ['currency', 'currency_code'],
  ['item', 'product_description'],
  ['quantity', 'ordered_quantity_not_minimum_order'],
  ['unit_price', 'price_per_unit'],
  ['total_price', 'quoted_total_or_order_value'],
  ['shipping', 'shipping_cost_or_free_or_not_specified'],
  ['other_costs', 'other_costs'],
  ['minimum_order_quantity', 'minimum_order_quantity'],
  ['lead_time', 'delivery_lead_time'],
  ['payment_terms', 'payment_terms'],
  ['validity', 'quote_validity'],
];

export const FIELD_NAMES: readonly FieldName[] = FIELDS.map(([field]) => field);

/** A member of a quote that the screens label: one of the fields, or the unit its quantity is counted in. */
export type LabelledMember = FieldName | 'quantity_unit';

/**
 * The catalogue key of each member's label, the one name it has wherever a purchaser
 * meets it: its row in the detailed table and in the exports, its line in the
 * revisions, the field a review flag names.
 */
export const LABEL_KEYS: Readonly<Record<LabelledMember, string>> = {
  supplier: 'Supplier',
  quote_number: 'Quote number',
  currency: 'Currency',
  item: 'Product',
  quantity: 'Quantity',
  quantity_unit: 'comparison.unit',
  unit_price: 'Unit price',
  total_price: 'Quoted total',
  shipping: 'Shipping',
  other_costs: 'intake.otherCosts',
  minimum_order_quantity: 'MOQ',
  lead_time: 'Delivery',
  payment_terms: 'Payment terms',
  validity: 'Validity',
};

/**
 * The members the detailed table and the exports show as rows, in their order. The
 * supplier is not among them, since it names each offer's column, nor are the other
 * costs, which are shown as the offer's fees with the costs.
 */
export const ROW_MEMBERS = [
  'quote_number',
  'item',
  'currency',
  'quantity',
  'quantity_unit',
  'unit_price',
  'total_price',
  'shipping',
  'minimum_order_quantity',
  'lead_time',
  'payment_terms',
  'validity',
] as const satisfies readonly LabelledMember[];

export type RowMember = (typeof ROW_MEMBERS)[number];

export const NUMERIC_FIELDS: readonly NumericFieldName[] = [
  'quantity',
  'unit_price',
  'total_price',
  'shipping',
  'other_costs',
  'minimum_order_quantity',
];

export const TEXT_FIELDS: readonly TextFieldName[] = [
  'supplier',
  'quote_number',
  'item',
  'lead_time',
  'payment_terms',
  'validity',
];

export function is_numeric_field(field: FieldName): field is NumericFieldName {
  return (NUMERIC_FIELDS as readonly string[]).includes(field);
}

export function is_quantity_field(field: FieldName): boolean {
  return field === 'quantity' || field === 'minimum_order_quantity';
}
