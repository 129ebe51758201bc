import { describe, expect, it } from 'vitest';
import { formatters, translator } from '../../catalogue';
import { evaluate, type OfferEvaluation } from '../../analysis';
import { complete_quote, make_options } from '../../analysis/quote_fixture';
import { computation_notes } from './computation-notes';

describe('the goods note of an offer priced by quantity breaks', () => {
  it.each([
    ['en', 'USD', 'Computed: 500 pcs × €1.68 · price break from 500 pcs · Exchange rate 1 USD = €0.80'],
    ['de', 'EUR', 'Berechnet: 500 pcs × 2,10 € · Staffelpreis ab 500 pcs'],
  ] as const)('in %s, quoted in %s, names the break that priced the quantity', (language, currency, note) => {
    const quote = complete_quote({
      currency,
      quantity: 100,
      unit_price: 2.4,
      total_price: null,
      lines: [{ item: '100 pcs 2.40 / 500 pcs 2.10', quantity: 100, unit: 'pcs', unit_price: 2.4, amount: 240 }],
    });
    const options = make_options({ rates: { USD: 0.8 } });
    const result = evaluate([quote], options, '2026-06-01');
    if (!result.ok) throw new Error(result.error);
    const offer: OfferEvaluation = result.analysis.offers[0]!;
    const format = { t: translator(language), ...formatters(language) };
    expect(computation_notes(quote, offer, options, format).goods?.replace(/\s/gu, ' ')).toBe(note);
  });
});
