// Updates: check the maker's service, and install what it found after the open comparison
// was saved. Every failure reads "pilot.updateError"; the page never restarts the program.
// An installation that the system's package manager owns is updated there: the page says
// so and offers no install.

import { useEffect, useId, useRef, useState } from 'react';
import { updates, type AvailableUpdate } from '../../platform/updates';
import { useLanguage } from '../language/language';
import { update_status_line } from './settings-rules';

interface UpdatesSectionProps {
  configured: boolean;
  beforeClose: () => Promise<void>;
}

export function UpdatesSection({ configured, beforeClose }: UpdatesSectionProps) {
  const { t } = useLanguage();
  const [update, set_update] = useState<AvailableUpdate | null>(null);
  const [busy, set_busy] = useState(false);
  const [status, set_status] = useState('');
  const [package_managed, set_package_managed] = useState(false);
  const running = useRef(false);
  const found = useRef<AvailableUpdate | null>(null);
  const heading_id = useId();

  const keep = (next: AvailableUpdate | null) => {
    found.current = next;
    set_update(next);
  };

  useEffect(() => {
    let shown = true;
    updates.packageManaged().then(
      (managed) => shown && set_package_managed(managed),
      () => undefined,
    );
    return () => {
      shown = false;
    };
  }, []);

  // An update found and not installed is released when the page goes.
  useEffect(
    () => () => {
      if (found.current) updates.close(found.current).catch(() => undefined);
    },
    [],
  );

  const check = async () => {
    if (running.current) return;
    running.current = true;
    set_busy(true);
    try {
      if (found.current) {
        const before = found.current;
        keep(null);
        await updates.close(before).catch(() => undefined);
      }
      const next = await updates.check();
      keep(next);
      set_status(next ? (package_managed ? 'pilot.packageUpdate' : 'pilot.updateAvailable') : 'pilot.current');
    } catch {
      set_status('pilot.updateError');
    } finally {
      running.current = false;
      set_busy(false);
    }
  };

  const install = async () => {
    const chosen = found.current;
    if (running.current || !chosen) return;
    running.current = true;
    set_busy(true);
    try {
      await beforeClose();
      set_status('pilot.downloading');
      await updates.install(chosen);
      // Installed: there is nothing left to install until the next check.
      keep(null);
      set_status('pilot.restart');
    } catch {
      set_status('pilot.updateError');
    } finally {
      running.current = false;
      set_busy(false);
    }
  };

  const line = update_status_line(status, configured);
  const tone =
    status === 'pilot.updateError'
      ? ' settings-status-failed'
      : status === 'pilot.restart' || status === 'pilot.current'
        ? ' settings-status-done'
        : '';

  return (
    <section className="pane settings-section" aria-labelledby={heading_id}>
      <h2 id={heading_id}>{t('pilot.updates')}</h2>
      <div className="settings-actions">
        <button type="button" className="button-secondary" disabled={busy || !configured} onClick={check}>
          {t('pilot.check')}
        </button>
        {update && !package_managed && (
          <button type="button" className="button-secondary" disabled={busy} onClick={install}>
            {`${t('pilot.install')} ${update.version}`}
          </button>
        )}
      </div>
      <p role="status" className={`settings-status${tone}`}>
        {line !== '' ? t(line) : ''}
      </p>
      {package_managed && <p className="small-print">{t('pilot.packageManaged')}</p>}
    </section>
  );
}
