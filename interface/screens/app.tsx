// The interface from the outside in: the language provider, then the gate, which hands
// over to the shell once a signed-in user has finished onboarding. The splash is already
// in the page markup; the first render schedules its reveal.

import { useEffect } from 'react';
import { Gate } from './gate/gate';
import { LanguageProvider } from './language/language';
import { schedule_reveal } from './splash/reveal';

export function App() {
  useEffect(() => schedule_reveal(), []);
  return (
    <LanguageProvider>
      <Gate />
    </LanguageProvider>
  );
}
