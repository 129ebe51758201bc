// The analysis on real documents: grades only where a wire grade is meant, terms in the
// languages quotes arrive in, stored quotes read defensively, reason codes instead of sentences.
import { describe, expect, it } from 'vitest';
import { evaluate } from './evaluate';
import { complete_quote, make_options, make_quote } from './quote_fixture';
import { revision_difference } from './revisions';
import { technical_attributes } from './technical_attributes';
import { like_for_like_key, technical_match } from './technical';
import { parse_lead_time, parse_net_days } from './terms';
import { price_series, trend } from './trends';
import type { Analysis, ComparisonQuote, PriceObservation } from './types';

const TODAY = '2026-06-01';

function analyse(quotes: ComparisonQuote[]): Analysis {
  const result = evaluate(quotes, make_options({ confirmed: quotes.map((_quote, index) => index) }), TODAY);
  if (!result.ok) throw new Error(result.error);
  return result.analysis;
}

describe('spring-wire grade', () => {
  it.each<[string, string, string | null]>([
    ['a length in decimetres', 'Oak boards, planed, kiln dried\nLength 25 dm', null],
    ['a forwarder named SM', 'Oak boards, planed, kiln dried\nDelivered by SM Logistics', null],
    ['a capital code without the wire standard', 'Copper tube DH', null],
    ['the grade beside the standard', 'Spring steel wire EN 10270-1 SH', 'SH'],
    ['the standard and grade in lower case', 'Spring steel wire en 10270 - 1 dm', 'DM'],
    ['the grade on its own line of a wire quote', 'Spring steel wire\nStandard: EN 10270-1\nGrade: SL', 'SL'],
    [
      'a wire quote citing its certificate standard first',
      'Spring steel wire SM\nCertificate EN 10204 3.1\nEN 10270-1',
      'SM',
    ],
  ])('%s', (_case, source, grade) => {
    const item = source.split('\n')[0];
    expect(technical_attributes(make_quote({ item, source })).grade).toBe(grade);
  });

  it('two oak quotes that differ only in such words are not a hard mismatch', () => {
    const quote = (line: string) =>
      complete_quote({ source: `Alpha s.r.o.\nOak boards, planed, kiln dried\n27 mm x 150 mm\n${line}` });
    const analysis = analyse([quote('Length 25 dm'), quote('Delivered by SM Logistics')]);
    expect(analysis.offers[1].reasons).not.toContain('risk.specHard');
    expect(
      technical_match(technical_attributes(quote('Length 25 dm')), technical_attributes(quote('SM logistics'))),
    ).not.toBe('hard');
  });
});

describe('lead times in every interface language and in French and Dutch', () => {
  it.each([
    ['14 pracovných dní', { min: 14, max: 14, basis: 'working', trigger: 'unspecified' }],
    ['10 giorni lavorativi', { min: 10, max: 10, basis: 'working', trigger: 'unspecified' }],
    ['10 días hábiles', { min: 10, max: 10, basis: 'working', trigger: 'unspecified' }],
    ['10 jours ouvrés', { min: 10, max: 10, basis: 'working', trigger: 'unspecified' }],
    ['10 werkdagen', { min: 10, max: 10, basis: 'working', trigger: 'unspecified' }],
    ['5 business days', { min: 5, max: 5, basis: 'working', trigger: 'unspecified' }],
    ['21 dní', { min: 21, max: 21, basis: 'calendar', trigger: 'unspecified' }],
    ['30 giorni', { min: 30, max: 30, basis: 'calendar', trigger: 'unspecified' }],
    ['30 días naturales', { min: 30, max: 30, basis: 'calendar', trigger: 'unspecified' }],
    ['15 jours', { min: 15, max: 15, basis: 'calendar', trigger: 'unspecified' }],
    ['14 dagen', { min: 14, max: 14, basis: 'calendar', trigger: 'unspecified' }],
    ['2 weeks', { min: 14, max: 14, basis: 'calendar', trigger: 'unspecified' }],
    ['3-4 Wochen nach Auftragsbestätigung', { min: 21, max: 28, basis: 'calendar', trigger: 'confirmation' }],
    ['2 týždne', { min: 14, max: 14, basis: 'calendar', trigger: 'unspecified' }],
    ['3 settimane', { min: 21, max: 21, basis: 'calendar', trigger: 'unspecified' }],
    ['4 semanas', { min: 28, max: 28, basis: 'calendar', trigger: 'unspecified' }],
    ['2 semaines', { min: 14, max: 14, basis: 'calendar', trigger: 'unspecified' }],
    ['3 weken', { min: 21, max: 21, basis: 'calendar', trigger: 'unspecified' }],
    ['10 pracovných dní po potvrdení objednávky', { min: 10, max: 10, basis: 'working', trigger: 'confirmation' }],
    ["10 giorni lavorativi dalla conferma d'ordine", { min: 10, max: 10, basis: 'working', trigger: 'confirmation' }],
    ['10 giorni lavorativi dal ricevimento dell’ordine', { min: 10, max: 10, basis: 'working', trigger: 'receipt' }],
    ['10 días hábiles tras el pago', { min: 10, max: 10, basis: 'working', trigger: 'payment' }],
    ['10 jours ouvrés après confirmation de commande', { min: 10, max: 10, basis: 'working', trigger: 'confirmation' }],
    ['10 werkdagen na ontvangst van de bestelling', { min: 10, max: 10, basis: 'working', trigger: 'receipt' }],
    ['14 Tage nach Zahlungseingang', { min: 14, max: 14, basis: 'calendar', trigger: 'payment' }],
    // A one takes the singular.
    ['1 working day', { min: 1, max: 1, basis: 'working', trigger: 'unspecified' }],
    ['1 business day after order confirmation', { min: 1, max: 1, basis: 'working', trigger: 'confirmation' }],
    ['1 pracovní den', { min: 1, max: 1, basis: 'working', trigger: 'unspecified' }],
    ['1 pracovný deň po zaplatení', { min: 1, max: 1, basis: 'working', trigger: 'payment' }],
    ['1 Werktag nach Auftragsbestätigung', { min: 1, max: 1, basis: 'working', trigger: 'confirmation' }],
    ['1 giorno lavorativo', { min: 1, max: 1, basis: 'working', trigger: 'unspecified' }],
    ['1 día hábil', { min: 1, max: 1, basis: 'working', trigger: 'unspecified' }],
    ['1 jour ouvré', { min: 1, max: 1, basis: 'working', trigger: 'unspecified' }],
    ['1 werkdag', { min: 1, max: 1, basis: 'working', trigger: 'unspecified' }],
    ['1 calendar day', { min: 1, max: 1, basis: 'calendar', trigger: 'unspecified' }],
    ['1 den', { min: 1, max: 1, basis: 'calendar', trigger: 'unspecified' }],
    ['1 deň', { min: 1, max: 1, basis: 'calendar', trigger: 'unspecified' }],
    ['1 Tag', { min: 1, max: 1, basis: 'calendar', trigger: 'unspecified' }],
    ['1 giorno', { min: 1, max: 1, basis: 'calendar', trigger: 'unspecified' }],
    ['1 día', { min: 1, max: 1, basis: 'calendar', trigger: 'unspecified' }],
    ['1 jour', { min: 1, max: 1, basis: 'calendar', trigger: 'unspecified' }],
    ['1 dag', { min: 1, max: 1, basis: 'calendar', trigger: 'unspecified' }],
  ])('%j', (text, parsed) => {
    expect(parse_lead_time(text)).toEqual(parsed);
  });

  it.each(['approx. 3 weeks', '600 weeks', '10 giorni circa', 'ca. 10 werkdagen'])('%j gives null', (text) => {
    expect(parse_lead_time(text)).toBeNull();
  });
});

describe('net payment days in every interface language and in French and Dutch', () => {
  it.each([
    ['splatnosť 30 dní', 30],
    ['30 dní netto', 30],
    ['pago a 30 días', 30],
    ['30 días fecha factura', 30],
    ['30 giorni data fattura', 30],
    ['pagamento a 60 giorni', 60],
    ['paiement à 30 jours', 30],
    ['45 jours nets', 45],
    ['betaling binnen 30 dagen', 30],
    ['30 dagen netto', 30],
    ['30 Tage netto', 30],
    ['payment within 30 days', 30],
    ['Net 30 days', 30],
    ['pago a 30 días, 2 % descuento', null],
    ['betaling vooraf', null],
  ])('%j gives %s', (text, days) => {
    expect(parse_net_days(text)).toBe(days);
  });

  it('an Italian offer that is cheaper, faster and pays later is recommended', () => {
    const english = complete_quote({ supplier: 'Alpha', unit_price: 2.1, total_price: 1100 });
    const italian = complete_quote({
      supplier: 'Beta',
      source: 'Beta\nQuotation\nIncoterm: DAP Brno plant\nOak boards 27 mm x 150 mm',
      lead_time: "8 giorni lavorativi dalla conferma d'ordine",
      payment_terms: '30 giorni data fattura',
    });
    const analysis = analyse([english, italian]);
    expect(analysis.offers[1]).toMatchObject({ deliveryDays: 8, paymentDays: 30 });
    expect(analysis.recommended).toBe(1);
    expect(analysis.fastest).toEqual([1]);
  });
});

describe('stored quotes read defensively', () => {
  const wire_source = 'Spring steel wire EN 10270-1 SH\nDiameter: 2.5 mm\nSurface: zinc';
  const stored_quotes: [string, Record<string, unknown>][] = [
    ['without item and unit', { source: wire_source }],
    ['with a numeric item and unit', { source: wire_source, item: 42, quantity_unit: 7 }],
    ['with a numeric source', { source: 5, technical_details: 3 }],
    [
      'with an item list and object details',
      { source: wire_source, item: ['wire'], quantity_unit: 'kg', technical_details: {} },
    ],
    ['with warnings that are no list', { source: wire_source, quantity_unit: 'kg', warnings: 'review.totalDiffers' }],
  ];

  it.each(stored_quotes)('a quote %s gives a price series, a key and a match without throwing', (_case, members) => {
    const quote = members as unknown as ComparisonQuote;
    const observation: PriceObservation = {
      supplier: 'Alpha',
      product: null,
      price: 2,
      currency: 'EUR',
      unit: 'kg',
      quantity: 500,
      timestamp: 1,
      quote,
    };
    const series = price_series([observation, { ...observation, price: 2.2, timestamp: 2 }]);
    expect(series).toHaveLength(1);
    expect(trend(series[0])).toMatchObject({ first: 2, last: 2.2 });
    expect(() => like_for_like_key(quote)).not.toThrow();
    expect(() => technical_match(technical_attributes(quote), technical_attributes(quote))).not.toThrow();
    expect(() => revision_difference(quote, complete_quote())).not.toThrow();
  });

  it('a wire quote with only its unit of the wrong type has no like-for-like key, the complete one has', () => {
    const complete = make_quote({ item: 'Spring steel wire EN 10270-1 SH', source: wire_source, quantity_unit: 'kg' });
    expect(like_for_like_key(complete)).not.toBeNull();
    expect(like_for_like_key({ ...complete, quantity_unit: 7 } as unknown as ComparisonQuote)).toBeNull();
  });

  it.each<[string, unknown, unknown, { field: string; before: unknown; after: unknown }[]]>([
    [
      'an object where a price was',
      { unit_price: { amount: 2 } },
      { unit_price: 2 },
      [{ field: 'unit_price', before: null, after: 2 }],
    ],
    ['a list on both sides', { item: ['a'] }, { item: ['a'] }, []],
    ['a text against the same text', { lead_time: '10 days' }, { lead_time: '10 days' }, []],
    ['an absent member against a value', {}, { shipping: 20 }, [{ field: 'shipping', before: null, after: 20 }]],
  ])('revision difference: %s', (_case, before, after, differences) => {
    expect(revision_difference(before as Partial<ComparisonQuote>, after as Partial<ComparisonQuote>)).toEqual(
      differences,
    );
  });

  it('an evaluation of stored quotes of the wrong shape still ranks the sound offer', () => {
    const odd = {
      ...complete_quote({ supplier: 'Odd' }),
      item: 7,
      source: 9,
      quantity_unit: ['pcs'],
    } as unknown as ComparisonQuote;
    const analysis = analyse([complete_quote(), odd]);
    expect(analysis.offers[1].reasons).toContain('risk.unit');
    expect(analysis.offers[0].rank).not.toBeNull();
  });
});

describe('review flags as reason codes', () => {
  it.each<[string, unknown, boolean]>([
    ['the code', ['review.totalDiffers'], true],
    [
      'the sentence saved by earlier versions',
      [
        'Quoted total differs from quantity × unit price + shipping + specified other costs. Check tax, discounts and source.',
      ],
      true,
    ],
    ['another flag', ['review.shippingUnspecified'], false],
    ['a list that is no list', 'review.totalDiffers', false],
    ['a flag that is no text', [{ code: 'review.totalDiffers' }], false],
  ])('a conflicting total from %s', (_case, warnings, conflict) => {
    const evaluation = analyse([complete_quote({ warnings: warnings as string[] })]).offers[0];
    expect(evaluation.reasons.includes('risk.total')).toBe(conflict);
  });

  it('blank payment terms from an older quote are missing terms', () => {
    const evaluation = analyse([complete_quote({ payment_terms: '  ' })]).offers[0];
    expect(evaluation.missing).toContain('missing.payment');
  });
});
