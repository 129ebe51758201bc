// Comparison analysis: the comparison document, specification matching, offer
// evaluation, ranking, the decision brief, revision differences and price trends.
export type {
  Analysis,
  BriefBadge,
  BriefCard,
  BriefConclusion,
  BriefLine,
  BriefOfferSummary,
  BriefQuoteLine,
  BriefSegment,
  ComparedField,
  ComparisonDefaults,
  ComparisonDocument,
  ComparisonInputError,
  ComparisonOptions,
  ComparisonQuote,
  CountTranslator,
  CurrencyFormatter,
  DateFormatter,
  DecisionBrief,
  DeliveryBasis,
  DeliveryTerms,
  DeliveryTrigger,
  EvaluationResult,
  FieldDifference,
  FieldValue,
  NewComparison,
  NumberFormatter,
  OfferEvaluation,
  OfferStatus,
  PriceBasis,
  PriceObservation,
  PriceScope,
  RankingSummary,
  SavedComparison,
  TechnicalAttributes,
  TechnicalMatch,
  Tone,
  Translator,
  Trend,
} from './types';

export { create_comparison, saved_form, comparison_text, local_calendar_date } from './document';
export { offered_rates, rate_entries, rate_note, remembered_rates_of, remembered_with } from './rate_memory';
export type { OfferedRates, RateEntry, RememberedRates } from './rate_memory';
export { technical_attributes, TECHNICAL_ATTRIBUTE_NAMES } from './technical_attributes';
export { technical_match, like_for_like_key } from './technical';
export { cent_round } from './rounding';
export { evaluate, evaluate_offers, is_currency_code } from './evaluate';
export { summarise } from './ranking';
export { decision_brief, offer_name } from './brief';
export { purchaser_selection } from './selection';
export { comparison_title } from './title';
export type { PurchaserSelection } from './selection';
export { clarification_request } from './clarification';
export { price_basis, price_basis_change } from './price_basis';
export { revision_difference, COMPARED_FIELDS } from './revisions';
export {
  CORRECTABLE_FIELDS,
  KNOWN_UNITS,
  corrected_document,
  corrected_quote,
  corrected_quotes,
  corrections_of,
  entered_fields,
  is_correctable,
  is_numeric_correction,
  normalise_correction,
  quote_corrections,
  with_correction,
  without_correction,
  without_quote_corrections,
} from './corrections';
export type {
  CorrectableField,
  CorrectionInput,
  CorrectionRefusal,
  CorrectionValue,
  Corrections,
  QuoteCorrections,
} from './corrections';
export { can_add_offer, has_no_document, with_offer_without_document, without_offer } from './offer_without_document';
export { currency_proposal } from './currency_proposal';
export { offers_in_force, type OfferInForce } from './in_force';
export { validity_choice, type DateChoice } from './date_choice';
export { offer_changes, setting_changes } from './option_changes';
export type { OfferChange, SettingChange, SettingName } from './option_changes';
export { price_series, trend } from './trends';
export * from './lines';
export { read_date, writes_month_first, type DateReading } from './dates';
export { parse_validity } from './terms';
