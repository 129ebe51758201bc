// Terms that a document labels: lead time, payment terms, validity, shipping, other
// costs and the minimum order, and the one product of a quote that states it on labelled
// lines rather than in a table. A label whose lines disagree gives nothing.

import {
  ITEM_LABELS,
  LEAD_TIME_LABELS,
  MINIMUM_ORDER_LABELS,
  OTHER_COSTS_LABELS,
  PAYMENT_LABELS,
  QUANTITY_LABELS,
  SHIPPING_LABELS,
  UNIT_PRICE_LABELS,
  VALIDITY_LABELS,
} from './labels';
import { values_of, type Pair } from './layouts';
import { unique_choice } from './choice';
import { FREE_SHIPPING } from '../verify_field';

export interface Terms {
  lead_time?: string;
  payment_terms?: string;
  validity?: string;
  shipping?: string;
  minimum_order_quantity?: string;
  other_costs?: string;
  item?: string;
  quantity?: string;
  unit_price?: string;
}

function labelled(pairs: readonly Pair[], family: string, shape: RegExp): string | undefined {
  const values = values_of(pairs, family)
    .map((pair) => pair.value.trim())
    .filter((value) => shape.test(value));
  return unique_choice(values, '');
}

// A term holds a figure or a word of its own; a shipping cost a figure or a free word; a minimum order a figure.
const HAS_FIGURE = /\d/u;
const TERM = /[\p{L}\d]/u;
const SHIPPING_VALUE = new RegExp(`\\d|${FREE_SHIPPING.source}`, FREE_SHIPPING.flags);
// A quantity is a figure with at most a unit word after it: "500 pcs", "12,5 kg".
const QUANTITY_VALUE = /^\d[\d,.' ]*(?:\s*[\p{L}][\p{L}\d²³.-]{0,15})?$/u;
// A product name holds letters and is no figure alone.
const ITEM_VALUE = /\p{L}{2}/u;

export function read_terms(pairs: readonly Pair[]): Terms {
  return {
    lead_time: labelled(pairs, LEAD_TIME_LABELS, HAS_FIGURE),
    payment_terms: labelled(pairs, PAYMENT_LABELS, TERM),
    validity: labelled(pairs, VALIDITY_LABELS, HAS_FIGURE),
    shipping: labelled(pairs, SHIPPING_LABELS, SHIPPING_VALUE),
    minimum_order_quantity: labelled(pairs, MINIMUM_ORDER_LABELS, /^\d/u),
    other_costs: labelled(pairs, OTHER_COSTS_LABELS, HAS_FIGURE),
    item: labelled(pairs, ITEM_LABELS, ITEM_VALUE),
    quantity: labelled(pairs, QUANTITY_LABELS, QUANTITY_VALUE),
    unit_price: labelled(pairs, UNIT_PRICE_LABELS, HAS_FIGURE),
  };
}
