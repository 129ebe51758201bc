// Texts of offer revisions.

import type { FeatureEntries } from './entry';

export const REVISIONS_ENTRIES: FeatureEntries = {
  'revision.supplierMismatch': {
    en: 'This document names a different supplier. Start a new comparison instead of replacing this offer.',
    cs: 'Tento dokument uvádí jiného dodavatele. Místo nahrazení této nabídky začněte nové porovnání.',
    sk: 'Tento dokument uvádza iného dodávateľa. Namiesto nahradenia tejto ponuky začnite nové porovnanie.',
    de: 'Dieses Dokument nennt einen anderen Lieferanten. Starten Sie einen neuen Vergleich, statt dieses Angebot zu ersetzen.',
    it: 'Questo documento indica un fornitore diverso. Avvia un nuovo confronto invece di sostituire questa offerta.',
    es: 'Este documento indica otro proveedor. Inicia una nueva comparación en lugar de sustituir esta oferta.',
  },
  'revision.title': {
    en: 'Offer revisions',
    cs: 'Revize nabídek',
    sk: 'Revízie ponúk',
    de: 'Angebotsrevisionen',
    it: 'Revisioni delle offerte',
    es: 'Revisiones de ofertas',
  },
  'revision.replace': {
    en: 'Replace with revised PDF',
    cs: 'Nahradit upraveným PDF',
    sk: 'Nahradiť upraveným PDF',
    de: 'Durch überarbeitetes PDF ersetzen',
    it: 'Sostituisci con il PDF rivisto',
    es: 'Sustituir por el PDF revisado',
  },
  'revision.hint': {
    en: 'Choose the offer being revised. The original stays in the saved revision history.',
    cs: 'Vyberte nabídku, kterou revidujete. Původní verze zůstane v uložené historii revizí.',
    sk: 'Vyberte ponuku, ktorú revidujete. Pôvodná verzia zostane v uloženej histórii revízií.',
    de: 'Wählen Sie das überarbeitete Angebot. Das Original bleibt im gespeicherten Revisionsverlauf.',
    it: "Scegli l'offerta da rivedere. L'originale resta nella cronologia delle revisioni salvata.",
    es: 'Elige la oferta que se revisa. La original se conserva en el historial de revisiones guardado.',
  },
  'revision.noChanges': {
    en: 'No changed values',
    cs: 'Žádné změněné hodnoty',
    sk: 'Žiadne zmenené hodnoty',
    de: 'Keine geänderten Werte',
    it: 'Nessun valore modificato',
    es: 'Ningún valor modificado',
  },
};
