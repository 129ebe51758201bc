// The settings page: account, language, data and privacy, comparison defaults, the pilot
// programme (notice, usage statistics, feedback), updates and the version. Everything it
// shows comes from the desktop state and the pilot state; every change is a command.

import { useCallback, useEffect, useId, useMemo, useState } from 'react';
import type { Language } from '../../catalogue';
import { invoke } from '../../platform';
import { useLanguage } from '../language/language';
import { LanguagePicker } from '../language/picker';
import { useFrame } from '../frame/frame-state';
import { DefaultsSection } from './defaults-section';
import { DocumentReadingSection } from './document-reading-section';
import { FeedbackSection } from './feedback-section';
import { ScannedQuotesSection } from './scanned-quotes-section';
import { run_page_action } from './page-action';
import { defaults_of, pilot_controls, type PilotState } from './settings-rules';
import { DemoNotice, StatisticsSection } from './statistics-section';
import { UpdatesSection } from './updates-section';
import './settings.css';

export function SettingsPage() {
  const { desktop, refresh, beforeClose } = useFrame();
  const { setLanguage, t } = useLanguage();
  const [page_error, set_page_error] = useState('');
  const [pilot, set_pilot] = useState<PilotState | null>(null);
  const [opening_status, set_opening_status] = useState('');
  const [consent_busy, set_consent_busy] = useState(false);
  const [initial_defaults] = useState(() => defaults_of(desktop.defaults));
  const account_id = useId();
  const language_id = useId();
  const privacy_id = useId();
  const about_id = useId();

  useEffect(() => {
    let current = true;
    invoke<PilotState>('pilot_state').then(
      (state) => current && set_pilot(state),
      () => current && set_opening_status('pilot.offline'),
    );
    return () => {
      current = false;
    };
  }, []);

  const run_action = useCallback(
    (action: () => Promise<void>) => run_page_action(action, { setError: set_page_error, refresh }),
    [refresh],
  );

  // The feedback and update groups keep their own busy marks; only consent is shared
  // with the controls' rules here.
  const controls = useMemo(
    () => pilot_controls(pilot, { consent: consent_busy, feedback: false, update: false }),
    [pilot, consent_busy],
  );

  const sign_out = () =>
    run_action(async () => {
      // The open comparison is saved before the account goes.
      await beforeClose();
      await invoke('logout', {});
    });

  const choose_language = (code: Language) =>
    run_action(async () => {
      await invoke('set_preference', { key: 'language', value: code });
      setLanguage(code);
    });

  const open_data_folder = () =>
    run_action(async () => {
      await invoke('open_data_folder', {});
    });

  return (
    <div className="settings-page">
      <section className="pane settings-section" aria-labelledby={account_id}>
        <h2 id={account_id}>{t('settings.account')}</h2>
        <div className="settings-account">
          <div>
            <p className="settings-account-name">{desktop.user?.name ?? ''}</p>
            <p className="small-print">{desktop.user?.username ?? ''}</p>
          </div>
          <button type="button" className="button-secondary" onClick={sign_out}>
            {t('auth.logout')}
          </button>
        </div>
      </section>

      <section className="pane settings-section" aria-labelledby={language_id}>
        <h2 id={language_id}>{t('settings.language')}</h2>
        <LanguagePicker className="settings-language-picker" onChoose={choose_language} />
      </section>

      <section className="pane settings-section" aria-labelledby={privacy_id}>
        <h2 id={privacy_id}>{t('privacy.title')}</h2>
        <p>{t('privacy.local')}</p>
        <p>{t('privacy.source')}</p>
        <p>{t('privacy.security')}</p>
        <dl className="settings-terms">
          <div>
            <dt>{t('privacy.processing')}</dt>
            <dd>{t('privacy.localOnly')}</dd>
          </div>
          <div>
            <dt>{t('privacy.database')}</dt>
            <dd className="selectable settings-path">{desktop.database}</dd>
          </div>
        </dl>
        <div className="settings-actions">
          <button type="button" className="button-secondary" onClick={open_data_folder}>
            {t('privacy.open')}
          </button>
        </div>
      </section>

      <DocumentReadingSection />
      <ScannedQuotesSection />

      <DefaultsSection initial={initial_defaults} runAction={run_action} />

      <DemoNotice />

      <StatisticsSection controls={controls} setPilot={set_pilot} busy={consent_busy} setBusy={set_consent_busy} />

      <FeedbackSection configured={controls.configured} openingStatus={opening_status} />

      <UpdatesSection configured={controls.configured} beforeClose={beforeClose} />

      <section className="pane settings-section" aria-labelledby={about_id}>
        <h2 id={about_id}>{t('settings.about')}</h2>
        <p className="settings-about">{`Tendrix ${desktop.version} · ${desktop.build}`}</p>
      </section>

      {page_error !== '' && (
        <p role="alert" className="error-panel settings-error">
          {t(page_error)}
        </p>
      )}
    </div>
  );
}
