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
