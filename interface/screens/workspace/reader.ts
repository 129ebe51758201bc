// Which reader produced a quote: the local model, or the document-text rules alone after
// the model step failed (the quote then carries that failure as its processing issue).

export type Reader = 'model' | 'document';

export function readerOf(quote: { processingIssue?: string | null }): Reader {
  return quote.processingIssue === undefined || quote.processingIssue === null ? 'model' : 'document';
}

export function readerKey(reader: Reader): 'reading.byModel' | 'reading.byDocument' {
  return reader === 'model' ? 'reading.byModel' : 'reading.byDocument';
}
