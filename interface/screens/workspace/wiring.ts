// The workspace's links to quote intake, the comparison analysis and the core.

import {
  clarification_request,
  corrected_document,
  create_comparison,
  decision_brief,
  evaluate,
  revision_difference,
  saved_form,
  type ComparisonDefaults,
  type ComparisonDocument,
  type DecisionBrief,
  type EvaluationResult,
  type FieldDifference,
  type RememberedRates,
  type SavedComparison,
} from '../../analysis';
import { count_translator, formatters, translator, type Language } from '../../catalogue';
import {
  read_pdf_document,
  read_quote_with_model,
  read_quote_without_model,
  recognise_in_document_language,
  type ExtractedQuote,
  type FileLike,
  type RecognisedImage,
} from '../../intake';
import { invoke, recognise_page_image, recognition_support } from '../../platform';
import type { PageRecognitionStep } from './import-run';
import { page_image } from './page-image';
import type { PipelineSteps } from './pipeline';

/** Today's local calendar date as YYYY-MM-DD. */
export function local_today(now: Date = new Date()): string {
  const pad = (value: number) => String(value).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

/** The document as it is saved today. */
export function saved_form_today(document: ComparisonDocument): SavedComparison {
  return saved_form(document, local_today());
}

// Every reading of the document below sees the purchaser's corrections.
export function evaluate_document(document: ComparisonDocument): EvaluationResult {
  const corrected = corrected_document(document);
  return evaluate(corrected.quotes, corrected.options, local_today());
}

export function brief_of(
  document: ComparisonDocument,
  evaluation: EvaluationResult & { ok: true },
  language: Language,
): DecisionBrief {
  const format = formatters(language);
  return decision_brief(
    corrected_document(document),
    evaluation.analysis,
    translator(language),
    (value, options) => format.number(value, options),
    (amount, currency) => format.amount(amount, currency),
    count_translator(language),
    (moment) => format.date(moment),
  );
}

export function clarification_of(
  document: ComparisonDocument,
  evaluation: EvaluationResult & { ok: true },
  index: number,
  language: Language,
): string {
  const format = formatters(language);
  return clarification_request(
    corrected_document(document),
    evaluation.analysis,
    index,
    translator(language),
    (value) => format.number(value),
  );
}

export function differences(before: ExtractedQuote, after: ExtractedQuote): FieldDifference[] {
  return revision_difference(before, after);
}

export function create_document(
  quotes: ExtractedQuote[],
  defaults: ComparisonDefaults,
  remembered: RememberedRates,
  title: string,
): ComparisonDocument {
  return create_comparison({ quotes, defaults, remembered, title, now: new Date() });
}

export const pipeline_steps: PipelineSteps = {
  readDocument: (file, recognition) => read_pdf_document(file, recognition),
  extract: (text: string) => invoke<unknown>('extract_quote', { text }),
  verify: (answer, text, filename, pages) => read_quote_with_model(answer, text, filename, pages),
  readWithoutModel: (text, filename, pages) => read_quote_without_model(text, filename, pages),
};

/**
 * Recognising a scanned page in the core, in the document's own language once
 * its words tell it (the interface language until then). The page is drawn once
 * and sent again only when the language changes. A build or machine without
 * Tesseract leaves the page unread, so a scan is refused as a document without
 * text.
 */
export function page_recognition(language: Language): PageRecognitionStep {
  return async (page, _number, document_language) => {
    const support = await recognition_support();
    if (!support.available) throw 'error.recognitionMissing';
    const image = await page_image(page);
    // The reader checks the answer's shape before it uses a word of it.
    const recognise_with = async (languages: string[]) =>
      (await recognise_page_image(image, languages)) as RecognisedImage;
    return recognise_in_document_language(recognise_with, language, support.installed, document_language);
  };
}

/** The comparison defaults of the desktop state; the built-in ones for a stored value of the wrong shape. */
export { comparison_defaults as comparisonDefaults } from '../frame/comparison-defaults';
