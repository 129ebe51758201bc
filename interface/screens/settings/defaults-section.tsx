// Comparison defaults: the base currency, a manual rate for each of the two other offered
// currencies, and the save button that reads "Saved locally" until the next edit.

import { useId, useState } from 'react';
import { invoke } from '../../platform';
import { useLanguage } from '../language/language';
import { SettingsField } from './settings-field';
import {
  OFFERED_CURRENCIES,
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
  const { t } = useLanguage();
  const [defaults, set_defaults] = useState(initial);
  // The fields keep what was typed ("0." while typing); the rates keep the numbers.
  const [texts, set_texts] = useState<Record<string, string>>(() =>
    Object.fromEntries(rate_currencies(initial.currency).map((code) => [code, rate_text(initial.rates, code)])),
  );
  const [saved, set_saved] = useState(false);
  const heading_id = useId();
  const currency_id = useId();
  const hint_id = useId();

  const change_base = (currency: string) => {
    set_defaults((was) => with_base(was, currency));
    set_texts({});
    set_saved(false);
  };

  const type = (code: string, text: string) => {
    set_defaults((was) => with_rate(was, code, text));
    set_texts((was) => ({ ...was, [code]: text }));
    set_saved(false);
  };

  const save = async () => {
    const value = { currency: defaults.currency, rates: defaults.rates };
    await runAction(async () => {
      await invoke('set_preference', { key: 'comparison', value });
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
          {!OFFERED_CURRENCIES.some((code) => code === defaults.currency) && (
            <option value={defaults.currency}>{defaults.currency}</option>
          )}
          {OFFERED_CURRENCIES.map((code) => (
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
        {rate_currencies(defaults.currency).map((code) => (
          <RateField
            key={`${defaults.currency}-${code}`}
            label={rate_label(code, defaults.currency)}
            text={texts[code] ?? ''}
            onType={(text) => type(code, text)}
          />
        ))}
      </div>
      <div className="settings-actions">
        <button type="button" className="button-secondary" onClick={save}>
          {saved ? t('common.saved') : t('common.continue')}
        </button>
      </div>
    </section>
  );
}

function RateField({ label, text, onType }: { label: string; text: string; onType: (text: string) => void }) {
  const id = useId();
  return (
    <SettingsField label={label} controlId={id}>
      <input
        id={id}
        className="text-field"
        type="number"
        inputMode="decimal"
        min="0.000001"
        step="any"
        value={text}
        onChange={(event) => onType(event.target.value)}
      />
    </SettingsField>
  );
}
