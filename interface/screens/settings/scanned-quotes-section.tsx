// Scanned quotes: whether this computer reads them, in which languages, and which
// language data is missing. A missing pack is said here, never at an import.

import { useEffect, useId, useState } from 'react';
import { missing_recognition_languages, recognition_languages } from '../../intake';
import { recognition_support, type RecognitionSupport } from '../../platform';
import { useLanguage } from '../language/language';

// Tesseract names its data by ISO 639-2 codes; the language names come from Intl.
const TWO_LETTER: Readonly<Record<string, string>> = {
  eng: 'en',
  ces: 'cs',
  slk: 'sk',
  deu: 'de',
  ita: 'it',
  spa: 'es',
  fra: 'fr',
  nld: 'nl',
  pol: 'pl',
};

function language_names(codes: readonly string[], language: string): string {
  const names = new Intl.DisplayNames([language], { type: 'language' });
  return codes.map((code) => names.of(TWO_LETTER[code] ?? code) ?? code).join(', ');
}

export function ScannedQuotesSection() {
  const { t, language } = useLanguage();
  const heading_id = useId();
  const [support, set_support] = useState<RecognitionSupport | null>(null);

  useEffect(() => {
    let current = true;
    void recognition_support().then((found) => current && set_support(found));
    return () => {
      current = false;
    };
  }, []);

  const installed = support?.installed ?? [];
  const missing = missing_recognition_languages(language, installed);
  return (
    <section className="pane settings-section" aria-labelledby={heading_id} data-testid="scanned-quotes">
      <h2 id={heading_id}>{t('scan.settingsTitle')}</h2>
      <p>{t('scan.settingsLead')}</p>
      {support !== null && (!support.available || installed.length === 0) && (
        <p className="small-print" role="status">
          {t('scan.settingsUnavailable')}
        </p>
      )}
      {support?.available && installed.length > 0 && (
        <>
          <p className="small-print">
            {t('scan.settingsInstalled').replace(
              '{languages}',
              language_names(recognition_languages(language, installed), language),
            )}
          </p>
          {missing.length > 0 && (
            <p className="small-print" role="status">
              {t('scan.settingsMissing')
                .replace('{languages}', language_names(missing, language))
                .replace('{packages}', missing.map((code) => `tesseract-ocr-${code}`).join(', '))}
            </p>
          )}
        </>
      )}
    </section>
  );
}
