export type {
  ExtractedQuote,
  FieldName,
  FieldVerification,
  FileLike,
  NumericFieldName,
  RawFieldSet,
  RawValues,
  TextFieldName,
  WireName,
} from './types';
export { FIELDS, FIELD_NAMES, NUMERIC_FIELDS, TEXT_FIELDS } from './fields';
