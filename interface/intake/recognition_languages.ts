// Which language data reads a scan: the interface language and English first
// (or the document's own language once a page has told it), then every other
// installed language for the words the first ones doubt.

/** The languages Tendrix offers for scans, as Tesseract names its data. */
export const RECOGNITION_LANGUAGES = ['eng', 'ces', 'slk', 'deu', 'ita', 'spa', 'fra', 'nld', 'pol'] as const;

type RecognitionLanguage = (typeof RECOGNITION_LANGUAGES)[number];

const BY_INTERFACE_LANGUAGE: Readonly<Record<string, RecognitionLanguage>> = {
  en: 'eng',
  cs: 'ces',
  sk: 'slk',
  de: 'deu',
  it: 'ita',
  es: 'spa',
};

/**
 * The installed language data in the order recognition tries it: the document's
 * language when it is known, else the interface language, then English, then
 * the others.
 */
export function recognition_languages(
  interface_language: string,
  installed: readonly string[],
  document_language?: string,
): string[] {
  const preferred = [
    document_language ?? BY_INTERFACE_LANGUAGE[interface_language] ?? 'eng',
    'eng',
    BY_INTERFACE_LANGUAGE[interface_language] ?? 'eng',
    ...RECOGNITION_LANGUAGES,
  ];
  const order: string[] = [];
  for (const language of preferred) {
    if (installed.includes(language) && !order.includes(language)) order.push(language);
  }
  return order;
}

/** The offered languages whose data is not installed, with the interface language first. */
export function missing_recognition_languages(interface_language: string, installed: readonly string[]): string[] {
  const first = BY_INTERFACE_LANGUAGE[interface_language] ?? 'eng';
  return [first, ...RECOGNITION_LANGUAGES.filter((language) => language !== first)].filter(
    (language) => !installed.includes(language),
  );
}
