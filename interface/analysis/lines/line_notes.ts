// What the decision brief says about the lines: a split award only when it costs less
// than the best single offer with every chosen supplier's shipping counted, and each
// line whose next quantity break up costs less in total than the quantity asked for.
import type { ComparisonDocument, CurrencyFormatter, NumberFormatter, Translator } from '../types';
import { known } from '../values';
import { compare_lines } from './line_comparison';
import { all_offer_lines } from './offer_lines';
import { offer_next_tier } from './offer_tier';

/** "Buying 500 instead of 480 costs €102.00 less", in the offer's own currency. */
function next_tier_text(
  next: { quantity: number; saving: number },
  requested: number,
  currency: string | null | undefined,
  t: Translator,
  format_number: NumberFormatter,
  format_amount: CurrencyFormatter,
): string {
  const saving = currency ? format_amount(next.saving, currency) : format_number(next.saving);
  return t('lines.nextTier')
    .replace('{quantity}', format_number(next.quantity))
    .replace('{requested}', format_number(requested))
    .replace('{saving}', saving);
}

/** The next-break notes of offers of one tiered item, when the lines are not compared side by side. */
function single_item_notes(
  document: Pick<ComparisonDocument, 'quotes' | 'options'>,
  names: readonly string[],
  t: Translator,
  format_number: NumberFormatter,
  format_amount: CurrencyFormatter,
): string[] {
  const requested = document.options.quantity;
  const lines = all_offer_lines(document);
  return document.quotes.flatMap((quote, index) => {
    const next = offer_next_tier(lines[index] ?? [], known(quote.unit_price) ? quote.unit_price : null, requested);
    if (next === null) return [];
    const text = next_tier_text(next, requested, quote.currency, t, format_number, format_amount);
    return [`${names[index]} · ${next.item}: ${text}`];
  });
}

/** The brief's notes on the lines, translated; with fewer than two offers listing lines, only an offer's next break. */
export function line_notes(
  document: Pick<ComparisonDocument, 'quotes' | 'options'>,
  names: readonly string[],
  t: Translator,
  format_number: NumberFormatter,
  format_amount: CurrencyFormatter,
): string[] {
  const comparison = compare_lines(document);
  if (comparison === null) return single_item_notes(document, names, t, format_number, format_amount);
  const notes: string[] = [];
  const { split, items } = comparison;
  if (split !== null && split.best !== null && split.difference !== null && split.difference > 0) {
    const shares = split.shares
      .map((share) => `${names[share.index]}: ${share.items.map((item) => items[item]?.description).join(', ')}`)
      .join('; ');
    notes.push(
      t('brief.splitAward')
        .replace('{saving}', format_amount(split.difference, document.options.currency))
        .replace('{supplier}', names[split.best.index] ?? '')
        .replace('{shares}', shares),
    );
  }
  for (const item of items) {
    item.lines.forEach((line, quote) => {
      if (line?.nextTier == null || item.quantity === null) return;
      const currency = document.quotes[quote]?.currency;
      const text = next_tier_text(line.nextTier, item.quantity, currency, t, format_number, format_amount);
      notes.push(`${names[quote]} · ${item.description}: ${text}`);
    });
  }
  return notes;
}
