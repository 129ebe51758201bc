// A saved comparison as the history list knows it (`comparison_summaries`): the members
// of the document that the list shows and searches, read as defensively as the whole
// document, since they come back from the database as saved. Opening one loads the
// whole document (`load_comparison`).

export interface ListedQuote {
  supplier?: unknown;
  filename?: unknown;
  quote_number?: unknown;
  item?: unknown;
}

export interface ListedComparison {
  id: string;
  title?: unknown;
  decisionSummary?: unknown;
  options?: { currency?: unknown; corrections?: unknown };
  quotes?: unknown;
  analysis?: unknown;
  updatedAt?: number;
}
