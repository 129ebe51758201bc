// The interface from the outside in: the language provider, then the gate, which hands
// over to the frame once a signed-in user has finished onboarding. A fault while drawing
// is caught around the gate, and around each page inside the frame. The splash is already
// in the page markup; the first render schedules its reveal.

import { useEffect } from 'react';
import { ScreenFault } from './frame/screen-fault';
import { Gate } from './gate/gate';
import { LanguageProvider, useLanguage } from './language/language';
import { schedule_reveal } from './splash/reveal';

export function App() {
  useEffect(() => schedule_reveal(), []);
  return (
    <LanguageProvider>
      <GuardedGate />
    </LanguageProvider>
  );
}

// A fault outside a page (the title bar, the gate, the frame around the pages) leaves nothing to go
// back to: the window starts the interface again. The open comparison's pending edit is
// saved as the frame goes away.
function GuardedGate() {
  const { t } = useLanguage();
  return (
    <ScreenFault t={t} recoverKey="fault.restart" onRecover={() => window.location.reload()}>
      <Gate />
    </ScreenFault>
  );
}
