// Texts of the dashboard.

import type { FeatureEntries } from './entry';

export const DASHBOARD_ENTRIES: FeatureEntries = {
  'home.morning': {
    en: 'Good morning,',
    cs: 'Dobré ráno,',
    sk: 'Dobré ráno,',
    de: 'Guten Morgen,',
    it: 'Buongiorno,',
    es: 'Buenos días,',
  },
  'home.afternoon': {
    en: 'Good afternoon,',
    cs: 'Dobré odpoledne,',
    sk: 'Dobré popoludnie,',
    de: 'Guten Tag,',
    it: 'Buon pomeriggio,',
    es: 'Buenas tardes,',
  },
  'home.evening': {
    en: 'Good evening,',
    cs: 'Dobrý večer,',
    sk: 'Dobrý večer,',
    de: 'Guten Abend,',
    it: 'Buonasera,',
    es: 'Buenas noches,',
  },
  'home.question': {
    en: 'What would you like to compare today?',
    cs: 'Co chcete dnes porovnat?',
    sk: 'Čo chcete dnes porovnať?',
    de: 'Was möchten Sie heute vergleichen?',
    it: 'Cosa vuoi confrontare oggi?',
    es: '¿Qué quieres comparar hoy?',
  },
  'home.emptyTitle': {
    en: 'Your comparisons, in one place.',
    cs: 'Vaše porovnání na jednom místě.',
    sk: 'Vaše porovnania na jednom mieste.',
    de: 'Ihre Vergleiche an einem Ort.',
    it: 'I tuoi confronti, in un unico posto.',
    es: 'Tus comparaciones, en un solo lugar.',
  },
  'home.emptyHint': {
    en: 'Completed comparisons are saved automatically and appear here.',
    cs: 'Dokončená porovnání se ukládají automaticky a zobrazí se zde.',
    sk: 'Dokončené porovnania sa ukladajú automaticky a zobrazia sa tu.',
    de: 'Abgeschlossene Vergleiche werden automatisch gespeichert und hier angezeigt.',
    it: 'I confronti completati vengono salvati automaticamente e compaiono qui.',
    es: 'Las comparaciones completadas se guardan automáticamente y aparecen aquí.',
  },
  'home.menu': {
    en: 'Navigation',
    cs: 'Navigace',
    sk: 'Navigácia',
    de: 'Navigation',
    it: 'Navigazione',
    es: 'Navegación',
  },
};
