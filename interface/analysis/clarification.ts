// The text that asks a supplier for what its offer leaves out.
import type { Analysis, ComparisonDocument, ComparisonQuote, NumberFormatter, Translator } from './types';
import { entered_fields, type CorrectableField } from './corrections';

// The quote field each missing-information key asks for.
const ASKED_FIELD: Readonly<Record<string, CorrectableField>> = {
  'missing.unit': 'quantity_unit',
  'missing.shipping': 'shipping',
  'missing.quantity': 'quantity',
  'missing.moq': 'minimum_order_quantity',
  'missing.price': 'unit_price',
  'missing.payment': 'payment_terms',
  'missing.spec': 'item',
  'missing.validity': 'validity',
};

/** The offer as its supplier knows it: supplier and quote number when known, else the file name. */
function offer_reference(quote: ComparisonQuote): string {
  const known = [quote.supplier, quote.quote_number].filter(
    (part): part is string => typeof part === 'string' && part.trim() !== '',
  );
  return known.length > 0 ? known.join(' · ') : quote.filename;
}

/**
 * The clarification request for the offer at `index`, in the current language:
 * greeting, quote reference, one bullet per missing value, the quantity question
 * when the offer was priced for another quantity or is below its MOQ, thanks. A value
 * the purchaser entered is never asked for.
 */
export function clarification_request(
  document: ComparisonDocument,
  analysis: Analysis,
  index: number,
  translate: Translator,
  format_number: NumberFormatter,
): string {
  const quote = document.quotes[index];
  const offer = analysis.offers[index];
  const { quantity, unit } = document.options;
  const entered = new Set<string>(entered_fields(document.options, index));
  const bullets = offer.missing
    .filter((key) => !entered.has(ASKED_FIELD[key] ?? ''))
    .map((key) => `• ${translate(key)}`)
    .join('\n');
  const ask_quantity = offer.normalized || offer.reasons.includes('risk.moq');
  const question = ask_quantity
    ? `${translate('missing.quantityQuestion')} ${format_number(quantity)} ${unit}.\n\n`
    : '';
  return (
    `${translate('missing.prefix')}\n` +
    `${offer_reference(quote)}\n\n` +
    `${bullets}\n\n` +
    question +
    translate('missing.thanks')
  );
}
