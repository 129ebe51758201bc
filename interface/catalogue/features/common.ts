// Common buttons and states.

import type { FeatureEntries } from './entry';

export const COMMON_ENTRIES: FeatureEntries = {
  'common.continue': {
    en: 'Continue',
    cs: 'Pokračovat',
    sk: 'Pokračovať',
    de: 'Weiter',
    it: 'Continua',
    es: 'Continuar',
  },
  'common.save': {
    en: 'Save comparison',
    cs: 'Uložit porovnání',
    sk: 'Uložiť porovnanie',
    de: 'Vergleich speichern',
    it: 'Salva confronto',
    es: 'Guardar comparación',
  },
  'common.saved': {
    en: 'Saved locally',
    cs: 'Uloženo místně',
    sk: 'Uložené lokálne',
    de: 'Lokal gespeichert',
    it: 'Salvato in locale',
    es: 'Guardado localmente',
  },
  'common.loading': {
    en: 'Opening workspace…',
    cs: 'Otevírání pracovního prostoru…',
    sk: 'Otváranie pracovného priestoru…',
    de: 'Arbeitsbereich wird geöffnet…',
    it: 'Apertura dello spazio di lavoro…',
    es: 'Abriendo el espacio de trabajo…',
  },
  'common.retry': {
    en: 'Try again',
    cs: 'Zkusit znovu',
    sk: 'Skúsiť znova',
    de: 'Erneut versuchen',
    it: 'Riprova',
    es: 'Reintentar',
  },
  'common.unknown': {
    en: 'Not specified',
    cs: 'Neuvedeno',
    sk: 'Neuvedené',
    de: 'Nicht angegeben',
    it: 'Non specificato',
    es: 'No especificado',
  },
  'common.none': {
    en: 'None',
    cs: 'Žádné',
    sk: 'Žiadne',
    de: 'Keine',
    it: 'Nessuna',
    es: 'Ninguna',
  },
  'common.copy': {
    en: 'Copy text',
    cs: 'Kopírovat text',
    sk: 'Kopírovať text',
    de: 'Text kopieren',
    it: 'Copia testo',
    es: 'Copiar texto',
  },
  'common.copied': {
    en: 'Copied',
    cs: 'Zkopírováno',
    sk: 'Skopírované',
    de: 'Kopiert',
    it: 'Copiato',
    es: 'Copiado',
  },
};
