// The dashboard: a greeting by the hour, the user's name, and the three ways on.

import { useTranslator } from '../language/language';
import { greeting_key } from './greeting';
import { useFrame } from './frame-state';

export function Dashboard({ hour }: { hour: number }) {
  const t = useTranslator();
  const frame = useFrame();

  return (
    <section className="dashboard">
      <div className="dashboard-block">
        <h2 className="dashboard-heading">
          <span className="dashboard-greeting">{t(greeting_key(hour))}</span>
          <span className="dashboard-name">{frame.desktop.user?.name ?? ''}</span>
        </h2>
        <div className="dashboard-options">
          <p className="dashboard-question">{t('home.question')}</p>
          <div className="dashboard-buttons">
            <button type="button" className="button-primary" onClick={frame.startNewComparison}>
              {t('New comparison')} ↗
            </button>
            <button
              type="button"
              className="button-secondary"
              onClick={() => {
                frame.setSearchQuery('');
                frame.openPage('History');
              }}
            >
              {t('History')}
            </button>
            <button type="button" className="button-secondary" onClick={() => frame.openPage('Settings')}>
              {t('Settings')}
            </button>
          </div>
        </div>
      </div>
    </section>
  );
}
