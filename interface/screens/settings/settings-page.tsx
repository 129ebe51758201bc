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
  const [pageError, setPageError] = useState('');
  const [pilot, setPilot] = useState<PilotState | null>(null);
  const [openingStatus, setOpeningStatus] = useState('');
  const [consentBusy, setConsentBusy] = useState(false);
  const [initialDefaults] = useState(() => defaults_of(desktop.defaults));
  const accountId = useId();
  const languageId = useId();
  const privacyId = useId();
  const aboutId = useId();

  useEffect(() => {
    let current = true;
    invoke<PilotState>('pilot_state').then(
      (state) => current && setPilot(state),
      () => current && setOpeningStatus('pilot.offline'),
    );
    return () => {
      current = false;
    };
  }, []);

  const runAction = useCallback(
    (action: () => Promise<void>) => run_page_action(action, { setError: setPageError, refresh }),
    [refresh],
  );

  // The feedback and update groups keep their own busy marks; only consent is shared
  // with the controls' rules here.
  const controls = useMemo(
    () => pilot_controls(pilot, { consent: consentBusy, feedback: false, update: false }),
    [pilot, consentBusy],
  );

  const signOut = () =>
    runAction(async () => {
      // The open comparison is saved before the account goes.
      await beforeClose();
      await invoke('logout', {});
    });

  const chooseLanguage = (code: Language) =>
    runAction(async () => {
      await invoke('set_preference', { key: 'language', value: code });
      setLanguage(code);
    });

  const openDataFolder = () =>
    runAction(async () => {
      await invoke('open_data_folder', {});
    });

  return (
    <div className="settings-page">
      <section className="pane settings-section" aria-labelledby={accountId}>
        <h2 id={accountId}>{t('settings.account')}</h2>
        <div className="settings-account">
          <div>
            <p className="settings-account-name">{desktop.user?.name ?? ''}</p>
            <p className="small-print">{desktop.user?.username ?? ''}</p>
          </div>
          <button type="button" className="button-secondary" onClick={signOut}>
            {t('auth.logout')}
          </button>
        </div>
      </section>

      <section className="pane settings-section" aria-labelledby={languageId}>
        <h2 id={languageId}>{t('settings.language')}</h2>
        <LanguagePicker className="settings-language-picker" onChoose={chooseLanguage} />
      </section>

      <section className="pane settings-section" aria-labelledby={privacyId}>
        <h2 id={privacyId}>{t('privacy.title')}</h2>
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
          <button type="button" className="button-secondary" onClick={openDataFolder}>
            {t('privacy.open')}
          </button>
        </div>
      </section>

      <DocumentReadingSection />
      <ScannedQuotesSection />

      <DefaultsSection initial={initialDefaults} runAction={runAction} />

      <DemoNotice />

      <StatisticsSection controls={controls} setPilot={setPilot} busy={consentBusy} setBusy={setConsentBusy} />

      <FeedbackSection configured={controls.configured} openingStatus={openingStatus} />

      <UpdatesSection configured={controls.configured} beforeClose={beforeClose} />

      <section className="pane settings-section" aria-labelledby={aboutId}>
        <h2 id={aboutId}>{t('settings.about')}</h2>
        <p className="settings-about">{`Tendrix ${desktop.version} · ${desktop.build}`}</p>
      </section>

      {pageError !== '' && (
        <p role="alert" className="settings-error">
          {t(pageError)}
        </p>
      )}
    </div>
  );
}
