// A date read from a document that reads two ways: what the document writes, and one
// button per reading. The purchaser's choice is stored as their entry; until then the
// offer has no validity.

import { filled } from './filled-text';
import { useLanguage } from '../language/language';
import { formatters } from '../../catalogue';
import type { DateChoice } from '../../analysis';

interface DateChoiceProps {
  choice: DateChoice;
  /** the value's name, "row label · offer name" */
  name: string;
  onChoose: (date: string) => void;
}

export function DateChoiceButtons({ choice, name, onChoose }: DateChoiceProps) {
  const { t, language } = useLanguage();
  const [day_first, month_first] = choice.readings.map((reading) => formatters(language).longCalendarDate(reading));
  const question = filled(t('correction.whichReadDate'), {
    written: choice.written,
    dayFirst: day_first,
    monthFirst: month_first,
  });
  return (
    <div className="correction-choice" role="group" aria-label={`${question} · ${name}`}>
      <span className="correction-keys">{question}</span>
      <span className="correction-readings">
        {choice.readings.map((reading, position) => (
          <button
            key={reading}
            type="button"
            className="button-secondary correction-reading"
            aria-label={`${position === 0 ? day_first : month_first} · ${name}`}
            onClick={() => onChoose(reading)}
          >
            {position === 0 ? day_first : month_first}
          </button>
        ))}
      </span>
    </div>
  );
}
