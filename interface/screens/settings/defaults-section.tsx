// Comparison defaults: the base currency (any ISO 4217 code), a manual rate for each other
// offered currency and for any code the purchaser adds, and the save button that reads
// "Saved locally" until the next edit.

import { useId, useState } from 'react';
import { formatters } from '../../catalogue';
import { invoke } from '../../platform';
import { useLanguage } from '../language/language';
import { SettingsField } from './settings-field';
import {
  addable_currencies,
  BASE_CURRENCIES,
  chosen_currency,
  dated_defaults,
  rate_currencies,
  rate_label,
  rate_text,
  with_base,
  with_rate,
  type ComparisonDefaults,
} from './settings-rules';

interface DefaultsSectionProps {
  initial: ComparisonDefaults;
  runAction: (action: () => Promise<void>) => Promise<boolean>;
}

export function DefaultsSection({ initial, runAction }: DefaultsSectionProps) {
  const { t, language } = useLanguage();
  const [defaults, set_defaults] = useState(initial);
  // What is stored, with the date of each rate, so that saving again re-dates only changed rates.
  const [stored, set_stored] = useState(initial);
  // The fields keep what was typed ("0." while typing); the rates keep the numbers.
  const [texts, set_texts] = useState<Record<string, string>>(() =>
    Object.fromEntries(rate_currencies(initial.currency).map((code) => [code, rate_text(initial.rates, code)])),
  );
  const [added, set_added] = useState<string[]>([]);
  const [adding, set_adding] = useState('');
  const [adding_refused, set_adding_refused] = useState(false);
  const [saved, set_saved] = useState(false);
  const heading_id = useId();
  const currency_id = useId();
  const hint_id = useId();
  const adding_id = useId();
  const adding_list_id = useId();
  const adding_error_id = useId();
  const shown = rate_currencies(defaults.currency, defaults.rates, added);
  // A stored rate says when it was saved, until it is changed.
  const saved_on = (code: string): string | undefined => {
    const date = stored.rateDates?.[code];
    if (date === undefined || stored.currency !== defaults.currency || stored.rates[code] !== defaults.rates[code]) {
      return undefined;
    }
    return t('comparison.rateEntered').replace('{date}', formatters(language).dateTime(new Date(date)));
  };

  const change_base = (currency: string) => {
    set_defaults((was) => with_base(was, currency));
    set_texts({});
    set_added([]);
    set_saved(false);
  };

  const add_rate = () => {
    const code = chosen_currency(adding);
    if (code === undefined) {
      set_adding_refused(true);
      return;
    }
    if (code !== defaults.currency) set_added((was) => (was.includes(code) ? was : [...was, code]));
    set_adding('');
    set_adding_refused(false);
  };

  const type = (code: string, text: string) => {
    set_defaults((was) => with_rate(was, code, text));
    set_texts((was) => ({ ...was, [code]: text }));
    set_saved(false);
  };

  const save = async () => {
    const value = dated_defaults(stored, defaults, new Date());
    await runAction(async () => {
      await invoke('set_preference', { key: 'comparison', value });
      set_stored(value);
      set_saved(true);
    });
  };

  return (
    <section className="pane settings-section" aria-labelledby={heading_id}>
      <h2 id={heading_id}>{t('settings.comparison')}</h2>
      <SettingsField label={t('comparison.currency')} controlId={currency_id}>
        <select
          id={currency_id}
          className="select-field settings-currency"
          value={defaults.currency}
          aria-describedby={hint_id}
          onChange={(event) => change_base(event.target.value)}
        >
          {BASE_CURRENCIES.map((code) => (
            <option key={code} value={code}>
              {code}
            </option>
          ))}
        </select>
      </SettingsField>
      <p id={hint_id} className="small-print">
        {t('comparison.fxHint')}
      </p>
      <div className="settings-rates">
        {shown.map((code) => (
          <RateField
            key={`${defaults.currency}-${code}`}
            label={rate_label(code, defaults.currency)}
            text={texts[code] ?? ''}
            note={saved_on(code)}
            onType={(text) => type(code, text)}
          />
        ))}
      </div>
      <SettingsField label={t('settings.addRate')} controlId={adding_id}>
        <div className="settings-add-rate">
          <input
            id={adding_id}
            className="text-field"
            list={adding_list_id}
            autoComplete="off"
            maxLength={3}
            value={adding}
            aria-invalid={adding_refused}
            aria-describedby={adding_refused ? adding_error_id : undefined}
            onChange={(event) => {
              set_adding(event.target.value);
              set_adding_refused(false);
            }}
            onKeyDown={(event) => {
              if (event.key !== 'Enter') return;
              event.preventDefault();
              add_rate();
            }}
          />
          <datalist id={adding_list_id}>
            {addable_currencies(defaults.currency, shown).map((code) => (
              <option key={code} value={code} />
            ))}
          </datalist>
          <button type="button" className="button-secondary" onClick={add_rate}>
            {t('settings.addRateButton')}
          </button>
        </div>
      </SettingsField>
      {adding_refused && (
        <p id={adding_error_id} className="form-error" role="alert">
          {t('settings.unknownCurrency')}
        </p>
      )}
      <div className="settings-actions">
        <button type="button" className="button-secondary" onClick={save}>
          {saved ? t('common.saved') : t('common.continue')}
        </button>
      </div>
    </section>
  );
}

interface RateFieldProps {
  label: string;
  text: string;
  /** when the stored rate was saved, if known */
  note?: string;
  onType: (text: string) => void;
}

function RateField({ label, text, note, onType }: RateFieldProps) {
  const id = useId();
  const note_id = useId();
  return (
    <SettingsField label={label} controlId={id}>
      <input
        id={id}
        aria-describedby={note === undefined ? undefined : note_id}
        className="text-field"
        type="number"
        inputMode="decimal"
        min="0.000001"
        step="any"
        value={text}
        onChange={(event) => onType(event.target.value)}
      />
      {note !== undefined && (
        <span id={note_id} className="small-print settings-rate-note">
          {note}
        </span>
      )}
    </SettingsField>
  );
}
