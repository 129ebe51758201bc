// What the correction rules put in force for each offer, as a save sends it beside the
// document: the offers and the supplier price history are recorded from these values,
// so the core keeps no correction rules of its own.
import { CORRECTABLE_FIELDS, corrected_quote, corrections_of, type CorrectableField } from './corrections';
import type { ComparisonDocument } from './types';

/** The members recorded for an offer: those a purchaser can enter and the subtotal that follows them. */
const IN_FORCE_MEMBERS = [...CORRECTABLE_FIELDS, 'calculated_subtotal'] as const;

type InForceMember = (typeof IN_FORCE_MEMBERS)[number];

export type OfferInForce = Record<InForceMember, string | number | null> & {
  /** the members the purchaser entered, in table order */
  entered: CorrectableField[];
};

/** Each quote's values in force, every member present (null when unknown). */
export function offers_in_force(document: Pick<ComparisonDocument, 'quotes' | 'options'>): OfferInForce[] {
  const corrections = corrections_of(document.options);
  return document.quotes.map((quote, index) => {
    const entries = corrections[String(index)] ?? {};
    const corrected = corrected_quote(quote, entries);
    const values = Object.fromEntries(IN_FORCE_MEMBERS.map((member) => [member, corrected[member] ?? null]));
    return {
      ...(values as Record<InForceMember, string | number | null>),
      entered: CORRECTABLE_FIELDS.filter((field) => Object.hasOwn(entries, field)),
    };
  });
}
