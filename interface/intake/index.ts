export type {
  ExtractedQuote,
  QuoteLine,
  FieldName,
  FieldVerification,
  FileLike,
  NumericFieldName,
  RawFieldSet,
  RawValues,
  TextFieldName,
  WireName,
} from './types';
export { FIELDS, FIELD_NAMES, LABEL_KEYS, NUMERIC_FIELDS, ROW_MEMBERS, TEXT_FIELDS } from './fields';
export type { LabelledMember, RowMember } from './fields';
export { map_fields, INVALID_ANSWER } from './map_fields';
export { canonical_unit, display_unit } from './units';
export { grounding_form, holds_same_number } from './grounding';
export { CURRENCY_CODES, is_currency_code } from './currency';
export { field_warning, has_warning, page_warning, read_warning } from './warnings';
export type { ReviewWarning, WarningCode } from './warnings';
export { failure_key } from './earlier_failures';
export { read_one_number, calculated_subtotal } from './numbers';
export { verify_field } from './verify_field';
export { labelled_value, single_match } from './matching';
export { verify_quote, INVALID_RESULT, NO_VERIFIABLE_FIELDS } from './verify_quote';
export type { ReadingNotes } from './verify_quote';
export {
  read_pdf_text,
  read_pdf_document,
  FILE_TOO_LARGE,
  TOO_MANY_PAGES,
  NO_READABLE_TEXT,
  PASSWORD_PROTECTED,
  INVALID_STRUCTURE,
  READING_CANCELLED,
  LARGEST_FILE,
} from './read_pdf_text';
export type { PageRecognition, ReadDocument, RecognitionProgress } from './read_pdf_text';
export { page_kind, image_coverage, needs_recognition } from './page_kind';
export type { PageKind } from './page_kind';
export { recognised_page, is_recognised_image } from './recognised_page';
export type { RecognisedImage, RecognisedWord } from './recognised_page';
export { recognition_languages, missing_recognition_languages, RECOGNITION_LANGUAGES } from './recognition_languages';
export { document_language, language_scores } from './document_language';
export { recognise_in_document_language, type RecogniseWith } from './recognise_scanned_page';
export { mark_scanned } from './scanned_quote';
export { unread_quote, NOTHING_READ } from './unread_quote';
export { read_quote_without_model } from './reader/read_quote_without_model';
export { read_quote_with_model } from './reader/read_quote_with_model';
export { model_text, MODEL_CHARACTERS } from './reader/model_text';
export { page_text } from './positioned_text';
export type { PdfDocumentText, PositionedItem, PositionedPage } from './positioned_text';
export { evidence_place, grounding_places, mapped_grounding_form, verification_accepts } from './evidence_place';
export type { EvidencePlace, GroundingPlace, PlaceAcceptance, UnplacedReason } from './evidence_place';
