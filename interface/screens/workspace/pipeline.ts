// One file's way to a quote: read the PDF text, have the local model extract the
// fields from its first and totals pages, verify them against the whole text. When the
// model step fails for a reason other than sign-in, the quote keeps what the reader finds
// in the document text without the model. A document with text in which nothing can be
// verified still becomes an offer, with empty values for the purchaser to enter; only a
// file that cannot be read at all fails.

import {
  mark_scanned,
  model_text,
  NO_VERIFIABLE_FIELDS,
  unread_quote,
  type ExtractedQuote,
  type FileLike,
  type PageRecognition,
  type PdfDocumentText,
  type PositionedPage,
  type ReadDocument,
} from '../../intake';
import { rejection_key } from '../../platform/channel';

export type Stage = 'Reading PDF' | 'Processing quote' | 'Validating';

export interface PipelineSteps {
  /** Reads the document; with `recognition`, scanned pages are recognised. */
  readDocument(file: FileLike, recognition?: PageRecognition): Promise<PdfDocumentText | ReadDocument>;
  extract(text: string): Promise<unknown>;
  verify(answer: unknown, text: string, filename: string, pages: readonly PositionedPage[]): ExtractedQuote;
  readWithoutModel(text: string, filename: string, pages: readonly PositionedPage[]): ExtractedQuote;
}

/** The core's one answer when the session has ended: that failure ends the import, with no fall-back. */
function is_sign_in_failure(failure: unknown): boolean {
  return failure === 'error.loginRequired';
}

export async function run_pipeline(
  file: FileLike,
  steps: PipelineSteps,
  on_stage: (stage: Stage) => void = () => {},
  recognition?: PageRecognition,
): Promise<ExtractedQuote> {
  on_stage('Reading PDF');
  const document = await steps.readDocument(file, recognition);
  const { text, pages } = document;
  // Every value read from a recognised page is marked for review.
  const scanned = (quote: ExtractedQuote) =>
    'recognisedPages' in document ? mark_scanned(quote, document.recognisedPages, document.unreadPages) : quote;
  let first_failure: unknown;
  try {
    on_stage('Processing quote');
    // The model is sent its share of a long document; the answer is verified against all of it.
    const answer = await steps.extract(model_text(text, pages));
    on_stage('Validating');
    return scanned(steps.verify(answer, text, file.name, pages));
  } catch (failure) {
    if (is_sign_in_failure(failure)) throw failure;
    first_failure = failure;
  }
  on_stage('Validating');
  let quote: ExtractedQuote;
  try {
    quote = steps.readWithoutModel(text, file.name, pages);
  } catch (failure) {
    if (rejection_key(failure) !== NO_VERIFIABLE_FIELDS) throw first_failure;
    quote = unread_quote(text, file.name);
  }
  return scanned({ ...quote, processingIssue: rejection_key(first_failure) });
}
