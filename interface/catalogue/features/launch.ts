// Texts about quotes opened with Tendrix from the file manager, and about an
// installation that the system's package manager updates.

import type { FeatureEntries } from './entry';

export const LAUNCH_ENTRIES: FeatureEntries = {
  'launch.unreadable': {
    en: 'Could not be read. Check that the file still exists and that you may open it.',
    cs: 'Soubor nelze přečíst. Zkontrolujte, že stále existuje a že jej smíte otevřít.',
    sk: 'Súbor sa nedá prečítať. Skontrolujte, či stále existuje a či ho smiete otvoriť.',
    de: 'Konnte nicht gelesen werden. Prüfen Sie, ob die Datei noch existiert und Sie sie öffnen dürfen.',
    it: 'Impossibile leggerlo. Verifica che il file esista ancora e che tu possa aprirlo.',
    es: 'No se pudo leer. Comprueba que el archivo sigue existiendo y que puedes abrirlo.',
  },
  'launch.tooFew': {
    en: 'A comparison needs two to five PDF quotes. Add the others here, then compare.',
    cs: 'Porovnání potřebuje dvě až pět nabídek v PDF. Přidejte zde další a pak porovnejte.',
    sk: 'Porovnanie potrebuje dve až päť ponúk v PDF. Pridajte tu ďalšie a potom porovnajte.',
    de: 'Ein Vergleich braucht zwei bis fünf PDF-Angebote. Fügen Sie die übrigen hier hinzu und vergleichen Sie dann.',
    it: 'Un confronto richiede da due a cinque offerte in PDF. Aggiungi qui le altre, poi confronta.',
    es: 'Una comparación necesita de dos a cinco ofertas en PDF. Añade aquí las demás y luego compara.',
  },
  'pilot.packageManaged': {
    en: 'This installation is updated by the system’s package manager.',
    cs: 'Tuto instalaci aktualizuje správce balíčků systému.',
    sk: 'Túto inštaláciu aktualizuje správca balíkov systému.',
    de: 'Diese Installation wird von der Paketverwaltung des Systems aktualisiert.',
    it: 'Questa installazione viene aggiornata dal gestore di pacchetti del sistema.',
    es: 'Esta instalación la actualiza el gestor de paquetes del sistema.',
  },
  'pilot.packageUpdate': {
    en: 'An update is available. Install it with the system’s package manager.',
    cs: 'Je k dispozici aktualizace. Nainstalujte ji správcem balíčků systému.',
    sk: 'K dispozícii je aktualizácia. Nainštalujte ju správcom balíkov systému.',
    de: 'Ein Update ist verfügbar. Installieren Sie es mit der Paketverwaltung des Systems.',
    it: 'È disponibile un aggiornamento. Installalo con il gestore di pacchetti del sistema.',
    es: 'Hay una actualización disponible. Instálala con el gestor de paquetes del sistema.',
  },
};
