import { describe, expect, it } from 'vitest';
import { count_translator, formatters, text_of, translator } from '../catalogue';
import { decision_brief } from './brief';
import { clarification_request } from './clarification';
import { evaluate } from './evaluate';
import { complete_quote, make_options } from './quote_fixture';
import type { Language } from '../catalogue';
import type { Analysis, ComparisonDocument, ComparisonOptions, ComparisonQuote, DecisionBrief } from './types';

const TODAY = '2026-06-01';
const english = translator('en');
const english_counts = count_translator('en');
const { number, amount, date } = formatters('en');

function document_of(quotes: ComparisonQuote[], options: Partial<ComparisonOptions> = {}): ComparisonDocument {
  return {
    id: 'c0ffee00-0000-4000-8000-000000000000',
    title: 'Quote comparison',
    quotes,
    options: make_options(options),
  };
}

function analysis_of(document: ComparisonDocument): Analysis {
  const result = evaluate(document.quotes, document.options, TODAY);
  if (!result.ok) throw new Error(result.error);
  return result.analysis;
}

function brief_of(quotes: ComparisonQuote[], options: Partial<ComparisonOptions> = {}): DecisionBrief {
  const document = document_of(quotes, options);
  return decision_brief(document, analysis_of(document), english, number, amount, english_counts, date);
}

function priced(supplier: string, unit_price: number, members: Partial<ComparisonQuote> = {}): ComparisonQuote {
  return complete_quote({ supplier, unit_price, shipping: 0, other_costs: 0, total_price: null, ...members });
}

describe('decision brief heading and cards', () => {
  it.each([
    [{}, 'Tendrix Decision Brief', '2 offers compared · 2 ranked by cost · Requested quantity: 500 pcs'],
    // Without a quantity, or in another unit than the quotes', no offer has a cost to rank by.
    [{ quantity: 0 }, 'Tendrix Decision Brief', '2 offers compared · 0 ranked by cost · No requested quantity'],
    [
      { quantity: 1250.5, unit: 'm3' },
      'Tendrix Decision Brief',
      '2 offers compared · 0 ranked by cost · Requested quantity: 1,250.5 m³',
    ],
  ])('heading with options %j', (options, title, badge) => {
    const brief = brief_of([priced('A', 2), priced('B', 3)], options);
    expect(brief.title).toBe(title);
    expect(brief.badge).toBe(badge);
  });

  it('names both cheapest offers of ranks 1, 1, 3 and shows the trade-off', () => {
    const brief = brief_of([priced('A', 2), priced('B', 2), priced('C', 2.4)]);
    expect(brief.cards[0]).toEqual({
      kind: 'price',
      label: 'Lowest quoted cost',
      value: '€1,000.00',
      offers: 'A / B',
      tone: 'success',
    });
    expect(brief.conclusion.badge).toEqual({ text: 'Purchasing overview', tone: 'information' });
    expect(brief.conclusion.headline).toBe('A / B');
    expect(brief.conclusion.paragraph).toEqual([
      { text: 'Lowest quoted cost: ' },
      { text: '€1,000.00', strong: true },
      { text: `. ${english('brief.tradeoffHint')}` },
    ]);
  });

  it('calls no single priced offer the lowest cost', () => {
    const brief = brief_of([priced('A', 2), priced('B', 1, { quantity_unit: 'kg' })]);
    expect(brief.cards[0]).toMatchObject({ value: 'Not specified', offers: 'Compare the known values below' });
    expect(brief.conclusion.headline).toBe('Compare the known values below');
    expect(brief.conclusion.paragraph).toEqual([{ text: english('brief.missingHint') }]);
    expect(brief.offers[0].badge).toEqual({ text: '#1 · cost', tone: 'success' });
  });

  it('shows the cheaper offer and the trade-off when another delivers sooner', () => {
    const brief = brief_of([priced('A', 2), priced('B', 3, { lead_time: '5 working days after order confirmation' })]);
    expect(brief.conclusion.badge.text).toBe('Purchasing overview');
    expect(brief.conclusion.headline).toBe('A');
    expect(brief.cards[1]).toMatchObject({ value: '5 working days', offers: 'B' });
    expect(brief.conclusion.deliveryScope).toBe(english('brief.deliveryScope'));
  });

  it('recommends a dominant offer', () => {
    const brief = brief_of([priced('B', 3), priced('A', 2)]);
    expect(brief.conclusion.badge).toEqual({ text: 'Recommended candidate', tone: 'success' });
    expect(brief.conclusion.headline).toBe('A');
    expect(brief.conclusion.paragraph.at(-1)).toEqual({ text: '. No higher total cost than the alternatives' });
  });

  it('leaves the delivery card open when lead-time bases are mixed', () => {
    const brief = brief_of([
      priced('A', 2, { lead_time: '10 working days' }),
      priced('B', 3, { lead_time: '14 days' }),
    ]);
    expect(brief.cards[1]).toMatchObject({ value: 'Not specified', offers: 'Compare the known values below' });
    expect(brief.conclusion.deliveryScope).toBeNull();
  });

  it.each([
    ['14 days net', '60 days net', 'B'],
    ['90 days net', '60 days net', 'B'],
  ])('an expired offer with %j leaves the payment card at %j', (expired_terms, value, offers) => {
    const brief = brief_of([
      priced('A', 2, { payment_terms: 'Net 30' }),
      priced('B', 2, { payment_terms: '60 days net' }),
      priced('C', 2, { payment_terms: expired_terms, validity: '2026-01-31' }),
    ]);
    expect(brief.cards[2]).toMatchObject({ value, offers });
  });

  it('leaves offers with an advance payment out of the payment choice', () => {
    const brief = brief_of([
      priced('A', 2, { payment_terms: 'Net 30' }),
      priced('B', 2, { payment_terms: '30 % advance, Net 60' }),
    ]);
    expect(brief.cards[2]).toMatchObject({ value: '30 days net', offers: 'A' });
  });

  it('says when the ranking rests on a quoted total', () => {
    const brief = brief_of([priced('A', 2, { other_costs: null, total_price: 1000 }), priced('B', 3)]);
    expect(brief.cards[0]).toMatchObject({ value: '€1,000.00', offers: 'A' });
    expect(brief.conclusion.quotedScope).toBe(english('brief.quotedScope'));
  });

  it('leaves all three cards open when every offer has expired', () => {
    const brief = brief_of([priced('A', 2, { validity: '2026-01-01' }), priced('B', 3, { validity: '2026-01-01' })]);
    expect(brief.cards.map((card) => card.value)).toEqual(['Not specified', 'Not specified', 'Not specified']);
  });

  it('warns about an advance payment on the first best offer', () => {
    const terms = '30 % advance, 70 % within 30 days after delivery';
    const brief = brief_of([priced('A', 2, { payment_terms: terms }), priced('B', 3)]);
    expect(brief.conclusion.advanceWarning).toBe(`Advance payment: 30 %. ${terms}`);
    expect(brief.offers[0].payment.advance).toEqual({ text: 'Advance payment 30 %', tone: 'warning' });
  });
});

describe('offer summaries', () => {
  it('shows each pane of a ranked offer', () => {
    const quote = priced('A', 2, {
      quote_number: 'Q-17',
      item: 'Oak boards, planed, kiln dried',
      technical_details: 'Oak boards, planed, kiln dried\nThickness 27 mm\nWidth 150 mm',
      source: 'A\nIncoterm: DAP Brno plant\nNotes: prices exclude VAT\nRemarks   pallets returnable\n',
    });
    const [summary] = brief_of([quote, priced('B', 3)]).offers;
    expect(summary).toMatchObject({
      index: 0,
      name: 'A',
      highlighted: true,
      badge: { text: '#1 · cost', tone: 'success' },
      subtitle: 'Q-17',
      price: {
        label: 'Quoted price',
        value: '€1,000.00',
        difference: null,
        lines: [
          { label: 'Unit price', value: '€2.00 / pcs' },
          { label: 'Goods', value: '€1,000.00' },
          { label: 'Shipping', value: '€0.00' },
          { label: 'Other costs (original currency)', value: '€0.00' },
        ],
      },
      product: {
        label: 'Product',
        item: 'Oak boards, planed, kiln dried',
        details: 'Thickness 27 mm\nWidth 150 mm',
        badge: { text: 'Main specification matches', tone: 'success' },
        warning: null,
      },
      delivery: {
        label: 'Delivery',
        leadTime: '10 working days',
        trigger: 'After order confirmation',
        terms: 'DAP · Brno plant',
      },
      payment: { label: 'Payment terms', terms: 'Net 30', advance: null },
      conditions: {
        label: 'Conditions & missing information',
        lines: [
          { label: 'Validity', value: '2026-12-31' },
          { label: 'MOQ', value: '100 pcs' },
          { label: 'Missing information', value: 'None' },
        ],
        sourceConditions: 'prices exclude VAT\npallets returnable',
        sourceConditionsFound: true,
      },
      processingWarning: null,
      risks: [],
    });
  });

  it.each([
    ['5-8 working days after order confirmation', '5–8 working days', 'After order confirmation'],
    ['21 days', '21 days', 'Start of delivery period not specified'],
    ['3 days after payment', '3 days', 'After payment'],
    ['approx. 3 weeks', 'approx. 3 weeks', 'Start of delivery period not specified'],
    [null, 'Not specified', 'Start of delivery period not specified'],
  ])('writes the lead time %j as %j', (lead_time, text, trigger) => {
    const [summary] = brief_of([priced('A', 2, { lead_time }), priced('B', 3)]).offers;
    expect(summary.delivery).toMatchObject({ leadTime: text, trigger });
  });

  // Czech and Slovak words after a number take one of three forms (1 den, 2–4 dny, 5 dní).
  it.each<[Language, number, string, string, string, string, string]>([
    ['cs', 2, '1 day', '1 den', '2 days net', '2 dny netto', '2 porovnávané nabídky'],
    ['cs', 5, '2-4 days', '2–4 dny', '5 days net', '5 dní netto', '5 porovnávaných nabídek'],
    ['cs', 3, '5-8 working days', '5–8 pracovních dní', '21 days net', '21 dní netto', '3 porovnávané nabídky'],
    ['cs', 4, '2-4 working days', '2–4 pracovní dny', '1 day net', '1 den netto', '4 porovnávané nabídky'],
    ['sk', 2, '1 day', '1 deň', '3 days net', '3 dni netto', '2 porovnávané ponuky'],
    ['sk', 5, '22 days', '22 dní', '30 days net', '30 dní netto', '5 porovnávaných ponúk'],
    ['de', 2, '1 day', '1 Tag', '30 days net', '30 Tage netto', '2 verglichene Angebote'],
    ['it', 2, '1 day', '1 giorno', '60 days net', '60 giorni netti', '2 offerte confrontate'],
    ['es', 3, '4 days', '4 días', '1 day net', '1 día neto', '3 ofertas comparadas'],
    ['en', 2, '1 day', '1 day', '1 day net', '1 day net', '2 offers compared'],
  ])(
    'writes counts in %s with their plural forms (%i offers, %j)',
    (language, offers, lead_time, lead, payment_terms, payment, badge) => {
      const quotes = Array.from({ length: offers }, (_, index) =>
        priced(`Supplier ${index + 1}`, 2 + index, { lead_time: index === 0 ? lead_time : null, payment_terms }),
      );
      const document = document_of(quotes);
      const format = formatters(language);
      const brief = decision_brief(
        document,
        analysis_of(document),
        translator(language),
        format.number,
        format.amount,
        count_translator(language),
        format.date,
      );
      expect(brief.offers[0].delivery.leadTime).toBe(lead);
      expect(brief.cards[2].value).toBe(payment);
      expect(brief.badge.startsWith(`${badge} · `), brief.badge).toBe(true);
    },
  );

  it('shows the gap to the lowest cost on a dearer ranked offer', () => {
    const summary = brief_of([priced('A', 2), priced('B', 2.4)]).offers[1];
    expect(summary.badge).toEqual({ text: '#2 · cost', tone: 'information' });
    expect(summary.highlighted).toBe(false);
    expect(summary.price.difference).toBe('+€200.00 above lowest quoted cost');
  });

  it('shows an unranked offer with its risks, in the order raised', () => {
    const quote = priced('B', 1, {
      currency: 'USD',
      quantity: 1000,
      lead_time: 'approx. 3 weeks',
      total_price: 1200,
      quantity_unit: 'pcs',
      source: 'B offer',
      processingIssue: 'error.engineTimeout',
      payment_terms: null,
      minimum_order_quantity: null,
      validity: null,
    });
    const summary = brief_of([priced('A', 2), quote]).offers[1];
    expect(summary.badge).toEqual({ text: 'Not price-ranked', tone: 'warning' });
    expect(summary.price.value).toBe('$1,200.00');
    expect(summary.price.lines[0].value).toBe('$1.00 / pcs');
    expect(summary.delivery).toMatchObject({
      leadTime: 'approx. 3 weeks',
      trigger: 'Start of delivery period not specified',
      terms: 'Not specified',
    });
    expect(summary.conditions.lines).toEqual([
      { label: 'Validity', value: 'Not specified', field: 'validity' },
      { label: 'MOQ', value: 'Not specified', field: 'minimum_order_quantity' },
      {
        label: 'Missing information',
        value:
          'other costs, including any applicable tax or duties, minimum order quantity, Incoterm, payment terms, offer validity date',
      },
    ]);
    expect(summary.conditions).toMatchObject({
      sourceConditions: 'Review full conditions in the source text below.',
      sourceConditionsFound: false,
    });
    expect(summary.processingWarning).toBe(english('brief.partialProcessing'));
    expect(summary.risks).toEqual(['Exchange rate missing or invalid', 'Different quantity · analytical price only']);
  });

  it('never puts a currency beside an amount whose quote names none', () => {
    const quote = priced('B', 1.5, { currency: null, total_price: 750 });
    const summary = brief_of([priced('A', 2), quote]).offers[1];
    expect(summary.price.value).toBe('750');
    expect(summary.price.lines[0].value).toBe('1.5 / pcs');
  });

  it.each([
    [
      'soft',
      { item: 'Oak boards, planed, air dried' },
      { text: 'Secondary difference · verify', tone: 'warning' },
      true,
    ],
    ['hard', { technical_details: 'Thickness 40 mm' }, { text: 'Different specification', tone: 'critical' }, false],
    ['missing', { technical_details: null }, { text: 'Product match needs confirmation', tone: 'warning' }, false],
  ])('marks a %s specification match', (_case, members, badge, warned) => {
    const summary = brief_of([priced('A', 2), priced('B', 2, members)]).offers[1];
    expect(summary.product.badge).toEqual(badge);
    expect(summary.product.warning).toBe(warned ? english('risk.specSoft') : null);
  });

  it('counts duplicate files once and names them', () => {
    const first = priced('A', 2, { duplicateFiles: ['a-copy.pdf'] });
    const copy = priced('A', 2, { filename: 'a-again.pdf' });
    const brief = brief_of([first, copy, priced('B', 3)]);
    expect(brief.badge).toBe('2 offers compared · 2 ranked by cost · Requested quantity: 500 pcs');
    expect(brief.offers.map((summary) => summary.index)).toEqual([0, 2]);
    expect(brief.duplicates).toBe('Duplicate files counted only once: a-copy.pdf, a-again.pdf');
    expect(brief_of([priced('A', 2), priced('B', 3)]).duplicates).toBeNull();
  });

  it('uses only texts that the catalogue translates', () => {
    const used = new Set<string>();
    const recording = (key: string) => (used.add(key), key);
    const recording_counts = (key: string) => (used.add(key), key);
    const quotes = [
      priced('A', 2, { payment_terms: '30 % advance, Net 30', duplicateFiles: ['x.pdf'], processingIssue: 'x' }),
      priced('B', 3, { lead_time: '5 working days after payment', currency: 'USD', quantity: 10 }),
      priced('C', 1, { item: 'Oak boards, air dried', other_costs: null, total_price: 500 }),
      priced('D', 2, { technical_details: 'Thickness 40 mm', lead_time: '5 days after receipt of order' }),
      priced('E', 2, { technical_details: null, lead_time: '5 days', minimum_order_quantity: 9999 }),
    ];
    const document = document_of(quotes);
    const analysis = analysis_of(document);
    decision_brief(document, analysis, recording, number, amount, recording_counts, date);
    quotes.forEach((quote, index) => clarification_request(document, analysis, index, recording, number));
    expect(used.size).toBeGreaterThan(40);
    const languages = ['cs', 'sk', 'de', 'it', 'es'] as const;
    // "MOQ" is written the same in every language
    used.delete('MOQ');
    for (const key of used) {
      expect(
        languages.some((language) => text_of(language, key) !== key),
        key,
      ).toBe(true);
    }
  });
});

describe('the brief concludes', () => {
  const cheaper = priced('A', 2);
  const sooner = priced('B', 3, { lead_time: '5 working days after order confirmation' });
  const tradeoff = {
    label: 'Other offers are better on these points; weigh them before ordering:',
    lines: [{ label: 'Shortest stated lead time', value: 'B · 5 working days' }],
  };
  it.each([
    ['a trade-off not yet reviewed', [cheaper, sooner], [], 'Purchasing overview', 'tradeoffHint', null, true],
    ['a trade-off half reviewed', [cheaper, sooner], [0], 'Purchasing overview', 'tradeoffHint', null, true],
    [
      'a reviewed trade-off',
      [cheaper, sooner],
      [0, 1],
      'Lowest cost after review',
      'reviewedCheapest',
      tradeoff,
      false,
    ],
    [
      'reviewed offers of equal cost',
      [cheaper, priced('B', 2)],
      [0, 1],
      'Purchasing overview',
      'reviewedEqual',
      null,
      false,
    ],
    ['a dominant offer', [cheaper, priced('B', 3)], [], 'Recommended candidate', 'noHigherCost', null, false],
  ])('with %s', (_case, quotes, confirmed, badge, closing, tradeoffs, asks_review) => {
    const { conclusion } = brief_of(quotes, { confirmed });
    expect(conclusion.badge.text).toBe(badge);
    expect(conclusion.headline).toBe(closing === 'reviewedEqual' ? 'A / B' : 'A');
    expect(conclusion.paragraph.at(-1)).toEqual({ text: `. ${english(`brief.${closing}`)}` });
    expect(conclusion.tradeoffs).toEqual(tradeoffs);
    expect(conclusion.nextStep).toBe(asks_review ? english('brief.reviewToConclude') : null);
  });

  it('asks for no review while nothing can be ranked', () => {
    const { conclusion } = brief_of([cheaper, priced('B', 1, { quantity_unit: 'kg' })]);
    expect(conclusion.nextStep).toBeNull();
    expect(conclusion.paragraph).toEqual([{ text: english('brief.missingHint') }]);
  });

  it.each([
    [
      'partial',
      [cheaper, priced('B', 3, { shipping: null })],
      'Partly comparable: see the notes on each offer',
      'warning',
    ],
    ['not', [cheaper], 'Not comparable: fewer than two offers can be compared', 'critical'],
  ])('says what a %s status means', (_status, quotes, text, tone) => {
    expect(brief_of(quotes).status).toEqual({ text, tone });
  });
});

describe("the purchaser's selection", () => {
  const quotes = [priced('A', 2), priced('B', 3)];
  const chosen_at = '2026-06-03T11:00:00.000Z';
  const on_date = `Selected by the purchaser on ${date(new Date(chosen_at))}`;
  it.each([
    ['with its date', { selectedOffer: '1', selectedAt: chosen_at }, 1, on_date],
    ['without a saved moment', { selectedOffer: '1' }, 1, 'Selected by the purchaser'],
    ['with an unreadable moment', { selectedOffer: '0', selectedAt: 'yesterday' }, 0, 'Selected by the purchaser'],
    ['naming no quote', { selectedOffer: '7', selectedAt: chosen_at }, null, null],
    ['not an index', { selectedOffer: '1.0', selectedAt: chosen_at }, null, null],
  ])('is named %s', (_case, members, index, text) => {
    const document = { ...document_of(quotes), ...members };
    const brief = decision_brief(document, analysis_of(document), english, number, amount, english_counts, date);
    expect(brief.conclusion.selection).toEqual(index === null ? null : { name: ['A', 'B'][index], text });
    expect(brief.offers.map((offer) => offer.selected)).toEqual([0, 1].map((at) => (at === index ? text : null)));
  });
});

describe('supplier clarification request', () => {
  it('asks for what is missing and for the quantity of a normalised offer', () => {
    const quote = priced('A', 2, { quantity: 1000, shipping: null, source: 'A offer without delivery terms' });
    const document = document_of([quote]);
    expect(clarification_request(document, analysis_of(document), 0, english, number)).toBe(
      'Hello, please confirm the following details for your offer:\n' +
        'A · Q-1\n\n' +
        '• shipping cost\n' +
        '• Incoterm\n\n' +
        'Please also confirm whether the quoted unit price and shipping apply to this order quantity: 500 pcs.\n\n' +
        'Thank you.',
    );
  });

  it('asks about the quantity below the MOQ, names the supplier without a quote number and keeps the unit code', () => {
    const quote = priced('A', 2, {
      quote_number: null,
      filename: 'alpha.pdf',
      minimum_order_quantity: 2000,
      quantity: 1500,
      quantity_unit: 'm3',
    });
    const document = document_of([quote], { quantity: 1500, unit: 'm3', confirmed: [0] });
    expect(clarification_request(document, analysis_of(document), 0, english, number)).toBe(
      'Hello, please confirm the following details for your offer:\nA\n\n\n\n' +
        'Please also confirm whether the quoted unit price and shipping apply to this order quantity: 1,500 m3.\n\n' +
        'Thank you.',
    );
  });

  it('is written in the current language', () => {
    const quote = priced('A', 2, { validity: null });
    const document = document_of([quote]);
    const text = clarification_request(document, analysis_of(document), 0, translator('de'), formatters('de').number);
    expect(text.startsWith(text_of('de', 'missing.prefix'))).toBe(true);
    expect(text).toContain(`• ${text_of('de', 'missing.validity')}`);
    expect(text.endsWith(text_of('de', 'missing.thanks'))).toBe(true);
  });
});
