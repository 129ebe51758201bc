// Earlier versions kept some failures as English sentences, and saved comparisons hold
// them as a quote's processing issue; they are read back into today's message keys so
// that they show in the purchaser's language.

/** The English sentence of each failure as earlier versions stored it, and its key today. */
const EARLIER_SENTENCES: Readonly<Record<string, string>> = {
  'PDF text must contain 20\u201324,000 characters.': 'error.textLength',
  'PDF is larger than 15 MB.': 'intake.fileTooLarge',
  'This test supports at most 30 PDF pages.': 'intake.tooManyPages',
  'PDF contains more than 24,000 characters. Use a shorter quote.': 'intake.tooMuchText',
  'No readable text found. Use a PDF with selectable text.': 'intake.noReadableText',
  'Password-protected PDFs are not supported.': 'intake.passwordProtected',
  'Quote processing returned an invalid result.': 'intake.invalidResult',
  'No verifiable quote fields were extracted.': 'intake.noVerifiableFields',
  'Invalid extraction object.': 'intake.invalidAnswer',
  'Could not process this PDF. Check the file and local service, then retry.': 'revision.replaceFailed',
  // pdf.js's own words for a file that is no PDF
  'Invalid PDF structure.': 'intake.invalidStructure',
};

// An own error was stored in its printed form, "Error: " before its sentence.
const PRINTED_ERROR = 'Error: ';

/** The message key a stored failure stands for: an earlier sentence's key, or the stored text as it is. */
export function failure_key(stored: string): string {
  const sentence = stored.startsWith(PRINTED_ERROR) ? stored.slice(PRINTED_ERROR.length) : stored;
  return Object.hasOwn(EARLIER_SENTENCES, sentence) ? EARLIER_SENTENCES[sentence]! : stored;
}
