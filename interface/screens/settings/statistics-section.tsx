// The "Testing Demo" notice and the usage statistics with their two consent boxes. A
// consent change stores the choice, reloads the pilot state and sends a ping at once;
// any failure on the way shows "pilot.offline" with the state as reloaded.

import { useId, useRef, useState } from 'react';
import { invoke } from '../../platform';
import { useLanguage } from '../language/language';
import type { PilotControls, PilotState } from './settings-rules';

export function DemoNotice() {
  const { t } = useLanguage();
  const heading_id = useId();
  return (
    <section className="pane settings-section settings-notice" aria-labelledby={heading_id}>
      {/* The same heading in every language. */}
      <h2 id={heading_id}>Testing Demo</h2>
      <p>{t('pilot.demoNotice')}</p>
      <p className="small-print">{t('pilot.limits')}</p>
    </section>
  );
}

interface StatisticsSectionProps {
  controls: PilotControls;
  setPilot: (pilot: PilotState | null) => void;
  busy: boolean;
  setBusy: (busy: boolean) => void;
}

export function StatisticsSection({ controls, setPilot, busy, setBusy }: StatisticsSectionProps) {
  const { t } = useLanguage();
  const [status, set_status] = useState('');
  const running = useRef(false);
  const heading_id = useId();
  const notice_id = useId();
  const country_notice_id = useId();

  const change = async (command: 'pilot_consent' | 'pilot_country_consent', enabled: boolean) => {
    // A change pressed while another runs is ignored.
    if (running.current || busy) return;
    running.current = true;
    setBusy(true);
    set_status('');
    try {
      await invoke(command, { enabled });
      setPilot(await invoke<PilotState>('pilot_state'));
      await invoke('pilot_ping');
    } catch {
      try {
        setPilot(await invoke<PilotState>('pilot_state'));
      } catch {
        setPilot(null);
      }
      set_status('pilot.offline');
    } finally {
      running.current = false;
      setBusy(false);
    }
  };

  return (
    <section className="pane settings-section" aria-labelledby={heading_id}>
      <h2 id={heading_id}>{t('pilot.statistics')}</h2>
      <p id={notice_id}>{t('pilot.statisticsNotice')}</p>
      <ConsentBox
        label={t('pilot.consent')}
        ticked={controls.statisticsTicked}
        disabled={controls.statisticsDisabled}
        noticeId={notice_id}
        onTick={(ticked) => change('pilot_consent', ticked)}
      />
      <ConsentBox
        label={t('pilot.countryConsent')}
        ticked={controls.countryTicked}
        disabled={controls.countryDisabled}
        noticeId={country_notice_id}
        onTick={(ticked) => change('pilot_country_consent', ticked)}
      />
      <p id={country_notice_id} className="small-print">
        {t('pilot.countryNotice')}
      </p>
      {status !== '' && (
        <p role="status" className="settings-status settings-status-failed">
          {t(status)}
        </p>
      )}
      {!controls.configured && <p className="small-print settings-unconfigured">{t('pilot.unconfigured')}</p>}
    </section>
  );
}

interface ConsentBoxProps {
  label: string;
  ticked: boolean;
  disabled: boolean;
  /** The id of the notice that explains what the consent allows. */
  noticeId: string;
  onTick: (ticked: boolean) => void;
}

function ConsentBox({ label, ticked, disabled, noticeId, onTick }: ConsentBoxProps) {
  return (
    <label className="settings-check">
      <input
        type="checkbox"
        className="check-box"
        checked={ticked}
        disabled={disabled}
        aria-describedby={noticeId}
        onChange={(event) => onTick(event.target.checked)}
      />
      <span>{label}</span>
    </label>
  );
}
