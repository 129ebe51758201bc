// Sentence keys (the English text is the key) with the texts in the order
// Czech, Slovak, German, Italian, Spanish: PDF reading, processing stages,
// quote verification and result-page labels.

export type SentenceEntry = readonly [czech: string, slovak: string, german: string, italian: string, spanish: string];

export const SENTENCE_GROUP: Readonly<Record<string, SentenceEntry>> = {
};
