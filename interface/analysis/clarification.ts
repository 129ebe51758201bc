// The text that asks a supplier for what its offer leaves out.
import type { Analysis, ComparisonDocument, NumberFormatter, Translator } from './types';

/**
 * The clarification request for the offer at `index`, in the current language:
 * greeting, quote reference, one bullet per missing value, the quantity question
 * when the offer was priced for another quantity or is below its MOQ, thanks.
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
  const bullets = offer.missing.map((key) => `• ${translate(key)}`).join('\n');
  const ask_quantity = offer.normalized || offer.reasons.includes('risk.moq');
  const question = ask_quantity
    ? `${translate('missing.quantityQuestion')} ${format_number(quantity)} ${unit}.\n\n`
    : '';
  return (
    `${translate('missing.prefix')}\n` +
    `${quote.quote_number ?? quote.filename}\n\n` +
    `${bullets}\n\n` +
    question +
    translate('missing.thanks')
  );
}
