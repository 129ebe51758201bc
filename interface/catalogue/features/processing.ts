// Texts of processing stages.

import type { FeatureEntries } from './entry';

export const PROCESSING_ENTRIES: FeatureEntries = {
  'Processing quotes': {
    en: 'Processing quotes',
    cs: 'Zpracování nabídek',
    sk: 'Spracovanie ponúk',
    de: 'Angebote werden verarbeitet',
    it: 'Elaborazione delle offerte',
    es: 'Procesando ofertas',
  },
  'Reading PDF': {
    en: 'Reading PDF',
    cs: 'Čtení PDF',
    sk: 'Čítanie PDF',
    de: 'PDF wird gelesen',
    it: 'Lettura del PDF',
    es: 'Leyendo el PDF',
  },
  'Processing quote': {
    en: 'Processing quote',
    cs: 'Zpracování nabídky',
    sk: 'Spracovanie ponuky',
    de: 'Angebot wird verarbeitet',
    it: "Elaborazione dell'offerta",
    es: 'Procesando la oferta',
  },
  Validating: {
    en: 'Validating',
    cs: 'Ověřování',
    sk: 'Overovanie',
    de: 'Wird geprüft',
    it: 'Convalida',
    es: 'Validando',
  },
  Completed: {
    en: 'Completed',
    cs: 'Dokončeno',
    sk: 'Dokončené',
    de: 'Abgeschlossen',
    it: 'Completato',
    es: 'Completado',
  },
  Waiting: {
    en: 'Waiting',
    cs: 'Čeká se',
    sk: 'Čaká sa',
    de: 'Wartet',
    it: 'In attesa',
    es: 'En espera',
  },
  Failed: {
    en: 'Failed',
    cs: 'Selhalo',
    sk: 'Zlyhalo',
    de: 'Fehlgeschlagen',
    it: 'Non riuscito',
    es: 'Fallido',
  },
  'Processing…': {
    en: 'Processing…',
    cs: 'Zpracovávám…',
    sk: 'Spracovávam…',
    de: 'Wird verarbeitet…',
    it: 'Elaborazione…',
    es: 'Procesando…',
  },
  'processing.keepWindowOpen': {
    en: 'Processing may take a moment. Keep this window open.',
    cs: 'Zpracování může chvíli trvat. Nechte toto okno otevřené.',
    sk: 'Spracovanie môže chvíľu trvať. Nechajte toto okno otvorené.',
    de: 'Die Verarbeitung kann einen Moment dauern. Lassen Sie dieses Fenster geöffnet.',
    it: "L'elaborazione può richiedere qualche istante. Tieni aperta questa finestra.",
    es: 'El procesamiento puede tardar un poco. Mantén esta ventana abierta.',
  },
};
