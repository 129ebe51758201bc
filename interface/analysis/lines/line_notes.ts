// What the decision brief says about the lines: a split award only when it costs less
// than the best single offer with every chosen supplier's shipping counted, and each
// line whose next quantity break up costs less in total than the quantity asked for.
import type { ComparisonDocument, CurrencyFormatter, NumberFormatter, Translator } from '../types';
import { compare_lines } from './line_comparison';

/** The brief's notes on the lines, translated; none when fewer than two offers list lines. */
export function line_notes(
  document: Pick<ComparisonDocument, 'quotes' | 'options'>,
  names: readonly string[],
  t: Translator,
  format_number: NumberFormatter,
  format_amount: CurrencyFormatter,
): string[] {
  const comparison = compare_lines(document);
  if (comparison === null) return [];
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
      const saving = currency ? format_amount(line.nextTier.saving, currency) : format_number(line.nextTier.saving);
      const text = t('lines.nextTier')
        .replace('{quantity}', format_number(line.nextTier.quantity))
        .replace('{requested}', format_number(item.quantity))
        .replace('{saving}', saving);
      notes.push(`${names[quote]} · ${item.description}: ${text}`);
    });
  }
  return notes;
}
