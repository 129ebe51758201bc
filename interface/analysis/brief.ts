// The decision brief as ready-to-show data: every text translated, every figure
// formatted, so the screen only lays it out.
import { line_notes } from './lines/line_notes';
import { display_unit, LABEL_KEYS } from '../intake';
import type {
  Analysis,
  BriefBadge,
  BriefCard,
  BriefConclusion,
  BriefLine,
  BriefOfferSummary,
  BriefSegment,
  ComparisonDocument,
  ComparisonQuote,
  CountTranslator,
  CurrencyFormatter,
  DateFormatter,
  DecisionBrief,
  NumberFormatter,
  OfferEvaluation,
  OfferStatus,
  Tone,
  Translator,
} from './types';
import { cent_round } from './rounding';
import { trim_white_space } from '../intake/text';
import { has_no_document } from './offer_without_document';
import { price_basis } from './price_basis';
import { quote_lines } from './quote_lines';
import { rate_entries, rate_note } from './rate_memory';
import { purchaser_selection, type PurchaserSelection } from './selection';

/** Risks shown as warning lines on an offer's summary card. */
const CARD_RISKS = new Set([
  'risk.specHard',
  'risk.unitMismatch',
  'risk.moq',
  'risk.total',
  'risk.expired',
  'risk.deliveryTerms',
  'risk.normalized',
  'risk.fx',
  'risk.multipleItems',
  'risk.noTotal',
  'risk.grossTotal',
  'risk.shippingInTotal',
]);
const STATUS_TONES: Readonly<Record<OfferStatus, Tone>> = {
  comparable: 'success',
  partial: 'warning',
  not: 'critical',
};
const MATCH_TONES: Readonly<Record<OfferEvaluation['technical'], Tone>> = {
  hard: 'critical',
  soft: 'warning',
  missing: 'warning',
  same: 'success',
};
const CONDITION_LINE =
  /(?:^|\n)\s*(?:Additional note|Certification|Notes?|Remarks?|Conditions?|Poznámky|Anmerkungen)(?:[ \t]*:[ \t]*|[ \t]{2,})([^\r\n]+)/gi;

export function offer_name(quote: ComparisonQuote): string {
  return quote.supplier ?? quote.filename;
}

/** The condition lines of a quote's source, one per line. */
function source_conditions(source: string): string[] {
  const lines: string[] = [];
  for (const match of source.matchAll(CONDITION_LINE)) {
    const line = trim_white_space(match[1]);
    if (line !== '') lines.push(line);
  }
  return lines;
}

interface Language {
  t: Translator;
  counted: CountTranslator;
  number: NumberFormatter;
  amount: CurrencyFormatter;
  date: DateFormatter;
  unknown: string;
}

/** "10–15 working days", "21 days", the lead time as written, or "Not specified". */
function lead_time_text(offer: OfferEvaluation, quote: ComparisonQuote, language: Language): string {
  const { delivery } = offer;
  if (delivery === null) return quote.lead_time ?? language.unknown;
  const span =
    delivery.min === delivery.max
      ? language.number(delivery.max)
      : `${language.number(delivery.min)}–${language.number(delivery.max)}`;
  const days = delivery.basis === 'working' ? 'terms.workingDays' : 'terms.days';
  return `${span} ${language.counted(days, delivery.min, delivery.max)}`;
}

/**
 * An amount in the quote's own currency. Without a stated currency the figure is
 * shown bare: a currency the document does not name is never put beside it.
 */
function own_amount(value: number | null, quote: ComparisonQuote, language: Language): string {
  if (value === null) return language.unknown;
  return quote.currency ? language.amount(value, quote.currency) : language.number(value);
}

/** The other costs the evaluation used, in the quote's own currency: the purchaser's entry, else the quote's. */
function other_costs(document: ComparisonDocument, index: number): number | null {
  const fees = document.options.fees;
  const entry =
    fees !== null && typeof fees === 'object' && Object.hasOwn(fees, String(index)) ? fees[String(index)] : undefined;
  const value = entry !== undefined ? entry : document.quotes[index].other_costs;
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

function offer_summary(
  index: number,
  document: ComparisonDocument,
  analysis: Analysis,
  language: Language,
  selection: PurchaserSelection | null,
): BriefOfferSummary {
  const { t, unknown } = language;
  const quote = document.quotes[index];
  const offer = analysis.offers[index];
  const base = document.options.currency;
  const amount = (value: number | null) => (value === null ? unknown : language.amount(value, base));
  const risks = offer.reasons.filter((reason) => CARD_RISKS.has(reason)).map(t);
  const unit = quote.quantity_unit;

  const first_best = analysis.best.length > 0 ? analysis.offers[analysis.best[0]] : null;
  const best_cost = first_best?.comparisonCost ?? null;
  const difference =
    offer.rank !== null && offer.comparisonCost !== null && best_cost !== null && offer.comparisonCost > best_cost
      ? `+${language.amount(cent_round(offer.comparisonCost - best_cost), base)} ${t('brief.priceDifference')}`
      : null;
  const price_value =
    offer.comparisonCost !== null ? amount(offer.comparisonCost) : own_amount(quote.total_price, quote, language);
  const unit_price =
    quote.unit_price === null
      ? unknown
      : `${own_amount(quote.unit_price, quote, language)}${unit ? ` / ${display_unit(unit)}` : ''}`;

  const item = quote.item ?? null;
  const detail_lines = (offer.spec.details ?? '')
    .split('\n')
    .filter((line) => item === null || trim_white_space(line) !== item);
  const conditions = source_conditions(quote.source ?? '');
  const trigger = offer.delivery?.trigger ?? 'unspecified';
  const delivery_terms = [offer.incoterm, offer.destination].filter((part): part is string => !!part);
  const moq = quote.minimum_order_quantity;
  const by_total = price_basis(document.options) === 'total';
  const scope_lines = quote_lines(quote, language.number, language.amount, unknown);
  const no_document = has_no_document(quote);
  // The rate that converted this offer, with when it was entered, so a reader can judge its age.
  const rate = rate_entries({ quotes: [quote], options: document.options })[0];
  const rate_line =
    rate === undefined
      ? []
      : [
          {
            label: t('sharing.rate'),
            value: `1 ${rate.currency} = ${language.number(rate.rate, { maximumFractionDigits: 6 })} ${base} · ${rate_note(rate, t, language.date)}`,
          },
        ];

  return {
    index,
    name: offer_name(quote),
    highlighted: offer.rank === 1,
    badge: {
      text: offer.rank !== null ? `#${offer.rank} · ${t('brief.costRank')}` : t('brief.unranked'),
      tone: offer.rank === 1 ? 'success' : risks.length > 0 ? 'warning' : 'information',
    },
    subtitle: quote.quote_number ?? quote.filename,
    price: {
      label: t('brief.priceSection'),
      value: price_value,
      difference,
      ...(offer.comparisonCost === null ? { field: 'total_price' as const } : {}),
      lines: [
        by_total
          ? {
              label: t(LABEL_KEYS.total_price),
              value: own_amount(quote.total_price, quote, language),
              field: 'total_price',
            }
          : { label: t(LABEL_KEYS.unit_price), value: unit_price, field: 'unit_price' },
        { label: t(by_total ? 'comparison.netTotal' : 'comparison.goods'), value: amount(offer.goods) },
        { label: t(LABEL_KEYS.shipping), value: amount(offer.shipping) },
        // The label says "original currency": the purchaser's entry or the quote's own figure, in its own currency.
        { label: t('comparison.fees'), value: own_amount(other_costs(document, index), quote, language) },
        ...rate_line,
      ],
    },
    product: {
      label: t(LABEL_KEYS.item),
      item: item ?? unknown,
      details: trim_white_space(detail_lines.join('\n')) === '' ? null : detail_lines.join('\n'),
      badge: { text: t(`brief.spec.${offer.technical}`), tone: MATCH_TONES[offer.technical] },
      warning: offer.technical === 'soft' ? t('risk.specSoft') : null,
    },
    delivery: {
      label: t(LABEL_KEYS.lead_time),
      leadTime: lead_time_text(offer, quote, language),
      trigger: t(`terms.${trigger}`),
      terms: delivery_terms.length > 0 ? delivery_terms.join(' · ') : unknown,
    },
    payment: {
      label: t(LABEL_KEYS.payment_terms),
      terms: quote.payment_terms ?? unknown,
      advance:
        offer.advancePercent !== null
          ? { text: `${t('brief.advance')} ${language.number(offer.advancePercent)} %`, tone: 'warning' }
          : null,
    },
    conditions: {
      label: t('brief.conditions'),
      lines: [
        { label: t(LABEL_KEYS.validity), value: quote.validity ?? unknown, field: 'validity' },
        {
          label: t(LABEL_KEYS.minimum_order_quantity),
          field: 'minimum_order_quantity',
          value: moq === null ? unknown : `${language.number(moq)}${unit ? ` ${display_unit(unit)}` : ''}`,
        },
        {
          label: t('missing.title'),
          value: offer.missing.length > 0 ? offer.missing.map(t).join(', ') : t('common.none'),
        },
      ],
      sourceConditions:
        conditions.length > 0
          ? conditions.join('\n')
          : t(no_document ? 'brief.conditionsWithoutDocument' : 'brief.sourceConditions'),
      sourceConditionsFound: conditions.length > 0,
    },
    processingWarning:
      quote.processingIssue !== undefined && quote.processingIssue !== null ? t('brief.partialProcessing') : null,
    scope: scope_lines.length > 0 ? { label: t('brief.quoteLines'), lines: scope_lines } : null,
    scannedWarning: quote.scanned === true ? t('brief.scanned') : null,
    withoutDocumentNote: no_document ? t('brief.withoutDocument') : null,
    risks,
    selected: selection?.index === index ? selection.text : null,
  };
}

/**
 * The decision brief for a freshly computed analysis of the document. `translate`
 * and `counted` are the current language's lookups; the formatters are that language's.
 */
export function decision_brief(
  document: ComparisonDocument,
  analysis: Analysis,
  translate: Translator,
  format_number: NumberFormatter,
  format_amount: CurrencyFormatter,
  counted: CountTranslator,
  format_date: DateFormatter,
): DecisionBrief {
  const t = translate;
  const unknown = t('common.unknown');
  const language: Language = { t, counted, number: format_number, amount: format_amount, date: format_date, unknown };
  const { quotes, options } = document;
  const { offers, best, fastest, recommended } = analysis;
  const by_total = price_basis(options) === 'total';
  const amount = (value: number | null) => (value === null ? unknown : format_amount(value, options.currency));
  const names = (indices: readonly number[]) =>
    indices.length > 0 ? indices.map((index) => offer_name(quotes[index])).join(' / ') : t('brief.completeFirst');

  const distinct = offers.map((offer, index) => index).filter((index) => offers[index].duplicateOf === null);
  const payers = distinct.filter((index) => {
    const offer = offers[index];
    return offer.status !== 'not' && offer.paymentDays !== null && offer.advancePercent === null;
  });
  const longest_term =
    payers.length > 0 ? Math.max(...payers.map((index) => offers[index].paymentDays as number)) : null;
  const payment_choice = payers.filter((index) => offers[index].paymentDays === longest_term);
  const first_best = best.length > 0 ? best[0] : null;
  const best_cost = first_best === null ? null : offers[first_best].comparisonCost;

  // The heading says what it counts: the offers compared, how many of them have a cost
  // rank, and the quantity they are priced for.
  const ranked = analysis.eligible.length;
  const quantity =
    options.quantity === 0
      ? t('brief.noQuantity')
      : `${t('comparison.quantity')}: ${format_number(options.quantity)} ${display_unit(options.unit)}`.trimEnd();
  const badge = [
    `${distinct.length} ${counted('brief.compared', distinct.length)}`,
    `${ranked} ${counted('brief.ranked', ranked)}`,
    quantity,
  ].join(' · ');
  const selection = purchaser_selection(document, t, format_date);

  const cards: BriefCard[] = [
    {
      kind: 'price',
      label: t('brief.priceChoice'),
      value: first_best === null ? unknown : amount(best_cost),
      offers: names(best),
      tone: 'success',
    },
    {
      kind: 'delivery',
      label: t('brief.deliveryChoice'),
      value: fastest.length > 0 ? lead_time_text(offers[fastest[0]], quotes[fastest[0]], language) : unknown,
      offers: names(fastest),
      tone: 'information',
    },
    {
      kind: 'payment',
      label: t('brief.paymentChoice'),
      value:
        longest_term === null ? unknown : `${format_number(longest_term)} ${counted('terms.daysNet', longest_term)}`,
      offers: names(payment_choice),
      tone: 'information',
    },
  ];

  // Once every ranked offer is reviewed the brief concludes as far as the ranking rules
  // allow: the dominant offer when there is one, else the cheapest with the points where
  // others do better, or the cheapest offers of equal cost side by side.
  const all_reviewed =
    analysis.eligible.length > 0 && analysis.eligible.every((index) => options.confirmed.includes(index));
  const concluded = recommended === null && best.length > 0 && all_reviewed;
  const conclusion_badge: BriefBadge =
    recommended !== null
      ? { text: t('brief.recommendation'), tone: 'success' }
      : concluded && best.length === 1
        ? { text: t('brief.reviewedChoice'), tone: 'success' }
        : { text: t('brief.conclusion'), tone: 'information' };
  const headline = recommended !== null ? offer_name(quotes[recommended]) : names(best);
  const closing =
    recommended !== null
      ? t('brief.noHigherCost')
      : !concluded
        ? t('brief.tradeoffHint')
        : best.length === 1
          ? t('brief.reviewedCheapest')
          : t('brief.reviewedEqual');
  const paragraph: BriefSegment[] =
    best.length === 0
      ? [{ text: t('brief.missingHint') }]
      : [{ text: `${t('brief.priceChoice')}: ` }, { text: amount(best_cost), strong: true }, { text: `. ${closing}` }];
  const tradeoffs: BriefLine[] = [];
  if (concluded && best.length === 1 && first_best !== null) {
    if (fastest.length > 0 && !fastest.includes(first_best)) {
      tradeoffs.push({
        label: t('brief.deliveryChoice'),
        value: `${names(fastest)} · ${lead_time_text(offers[fastest[0]], quotes[fastest[0]], language)}`,
      });
    }
    if (longest_term !== null && payment_choice.length > 0 && !payment_choice.includes(first_best)) {
      tradeoffs.push({
        label: t('brief.paymentChoice'),
        value: `${names(payment_choice)} · ${format_number(longest_term)} ${counted('terms.daysNet', longest_term)}`,
      });
    }
  }
  const advance = first_best === null ? null : offers[first_best].advancePercent;
  const conclusion: BriefConclusion = {
    badge: conclusion_badge,
    headline,
    paragraph,
    advanceWarning:
      advance === null || first_best === null
        ? null
        : `${t('brief.advance')}: ${format_number(advance)} %. ${quotes[first_best].payment_terms ?? ''}`.trimEnd(),
    quotedScope:
      !by_total && distinct.some((index) => offers[index].priceScope === 'quoted') ? t('brief.quotedScope') : null,
    deliveryScope: fastest.length > 0 ? t('brief.deliveryScope') : null,
    totalScope: by_total ? t('brief.totalScope') : null,
    tradeoffs: tradeoffs.length > 0 ? { label: t('brief.weighTradeoffs'), lines: tradeoffs } : null,
    nextStep: recommended === null && best.length > 0 && !all_reviewed ? t('brief.reviewToConclude') : null,
    selection: selection === null ? null : { name: offer_name(quotes[selection.index]), text: selection.text },
  };

  const duplicate_names = [
    ...quotes.flatMap((quote) => quote.duplicateFiles ?? []),
    ...quotes.filter((quote, index) => offers[index].duplicateOf !== null).map((quote) => quote.filename),
  ];

  return {
    title: t('brief.title'),
    badge,
    status: { text: t(`brief.status.${analysis.status}`), tone: STATUS_TONES[analysis.status] },
    cards,
    conclusion: {
      ...conclusion,
      lineNotes: line_notes(document, quotes.map(offer_name), t, format_number, format_amount),
    },
    offers: distinct.map((index) => offer_summary(index, document, analysis, language, selection)),
    duplicates: duplicate_names.length > 0 ? `${t('brief.duplicates')} ${duplicate_names.join(', ')}` : null,
  };
}
