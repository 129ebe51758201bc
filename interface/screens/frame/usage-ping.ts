// The usage ping: when the frame is first shown, every hour and whenever the page becomes
// visible, as long as it is visible then. The core decides whether anything is sent;
// every failure is swallowed.

import { useEffect } from 'react';
import { invoke } from '../../platform';

const PING_INTERVAL_MS = 3_600_000;

export function useUsagePing(): void {
  useEffect(() => {
    const ping = () => {
      if (document.visibilityState !== 'visible') return;
      Promise.resolve()
        .then(() => invoke('pilot_ping', {}))
        .catch(() => undefined);
    };
    ping();
    const timer = window.setInterval(ping, PING_INTERVAL_MS);
    document.addEventListener('visibilitychange', ping);
    return () => {
      window.clearInterval(timer);
      document.removeEventListener('visibilitychange', ping);
    };
  }, []);
}
