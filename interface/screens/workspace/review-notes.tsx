// The review flags intake raised on one quote, in the current language; quotes saved
// by earlier versions carry English sentences, which are shown translated as well.

import { reason_text } from '../frame/error-text';
import { useLanguage } from '../language/language';

export function ReviewNotes({ warnings }: { warnings: unknown }) {
  const { t } = useLanguage();
  const stored = Array.isArray(warnings)
    ? warnings.filter((warning): warning is string => typeof warning === 'string')
    : [];
  if (stored.length === 0) return null;
  return (
    <div className="workspace-review-notes">
      <h4>{t('intake.reviewNotes')}</h4>
      <ul>
        {stored.map((warning, position) => (
          <li key={position}>{reason_text(warning, t)}</li>
        ))}
      </ul>
    </div>
  );
}
