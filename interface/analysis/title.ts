// The name a new comparison starts with: what it compares and when, so that the
// history tells one comparison from the next. The purchaser may rename it.
import type { ComparisonQuote } from './types';
import { trim_white_space } from '../intake/text';

const LONGEST_SUBJECT = 80;
const NAMED_SUPPLIERS = 3;

/** Cut at a word's end to at most `longest` characters, marked with "…" when cut. */
function shortened(text: string, longest: number): string {
  if (text.length <= longest) return text;
  const cut = text.slice(0, longest - 1);
  const word_end = cut.lastIndexOf(' ');
  return `${(word_end > longest / 2 ? cut.slice(0, word_end) : cut).trimEnd()}…`;
}

/**
 * "Oak boards 27 mm · 14/12/2026": the first product read, else the suppliers (three at
 * most), else `fallback`, followed by the day it was made.
 */
export function comparison_title(quotes: readonly ComparisonQuote[], fallback: string, day: string): string {
  const product = quotes
    .map((quote) => trim_white_space((quote.item ?? '').split('\n')[0]))
    .find((item) => item !== '');
  const suppliers = [
    ...new Set(quotes.map((quote) => trim_white_space(quote.supplier ?? '')).filter((name) => name !== '')),
  ];
  const named =
    suppliers.length > NAMED_SUPPLIERS ? `${suppliers.slice(0, NAMED_SUPPLIERS).join(' · ')} …` : suppliers.join(' · ');
  const subject = product ?? (named !== '' ? named : fallback);
  return `${shortened(subject, LONGEST_SUBJECT)} · ${day}`;
}
