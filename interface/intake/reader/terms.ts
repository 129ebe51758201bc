// Terms that a document labels: lead time, payment terms, validity, shipping
// and the minimum order. A label whose lines disagree gives nothing.

import { LEAD_TIME_LABELS, MINIMUM_ORDER_LABELS, PAYMENT_LABELS, SHIPPING_LABELS, VALIDITY_LABELS } from './labels';
import { values_of, type Pair } from './layouts';
import { unique_choice } from './choice';
import { FREE_SHIPPING } from '../verify_field';

export interface Terms {
  lead_time?: string;
  payment_terms?: string;
  validity?: string;
  shipping?: string;
  minimum_order_quantity?: string;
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

export function read_terms(pairs: readonly Pair[]): Terms {
  return {
    lead_time: labelled(pairs, LEAD_TIME_LABELS, HAS_FIGURE),
    payment_terms: labelled(pairs, PAYMENT_LABELS, TERM),
    validity: labelled(pairs, VALIDITY_LABELS, HAS_FIGURE),
    shipping: labelled(pairs, SHIPPING_LABELS, SHIPPING_VALUE),
    minimum_order_quantity: labelled(pairs, MINIMUM_ORDER_LABELS, /^\d/u),
  };
}
