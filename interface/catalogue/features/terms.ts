// Texts of delivery and payment terms.

import type { FeatureEntries } from './entry';

export const TERMS_ENTRIES: FeatureEntries = {
  'terms.workingDays': {
    en: 'working days',
    cs: 'pracovních dní',
    sk: 'pracovných dní',
    de: 'Arbeitstage',
    it: 'giorni lavorativi',
    es: 'días hábiles',
  },
  'terms.days': {
    en: 'days',
    cs: 'dní',
    sk: 'dní',
    de: 'Tage',
    it: 'giorni',
    es: 'días',
  },
  'terms.daysNet': {
    en: 'days net',
    cs: 'dní netto',
    sk: 'dní netto',
    de: 'Tage netto',
    it: 'giorni netti',
    es: 'días netos',
  },
  'terms.confirmation': {
    en: 'After order confirmation',
    cs: 'Po potvrzení objednávky',
    sk: 'Po potvrdení objednávky',
    de: 'Nach Auftragsbestätigung',
    it: "Dopo la conferma d'ordine",
    es: 'Tras la confirmación del pedido',
  },
  'terms.receipt': {
    en: 'After receipt of order',
    cs: 'Po obdržení objednávky',
    sk: 'Po prijatí objednávky',
    de: 'Nach Auftragseingang',
    it: "Dopo il ricevimento dell'ordine",
    es: 'Tras la recepción del pedido',
  },
  'terms.payment': {
    en: 'After payment',
    cs: 'Po zaplacení',
    sk: 'Po zaplatení',
    de: 'Nach Zahlung',
    it: 'Dopo il pagamento',
    es: 'Tras el pago',
  },
  'terms.unspecified': {
    en: 'Start of delivery period not specified',
    cs: 'Začátek dodací lhůty není uveden',
    sk: 'Začiatok dodacej lehoty nie je uvedený',
    de: 'Beginn der Lieferfrist nicht angegeben',
    it: 'Inizio del periodo di consegna non specificato',
    es: 'Inicio del plazo de entrega no especificado',
  },
  'terms.incoterm': {
    en: 'Delivery terms',
    cs: 'Dodací podmínky',
    sk: 'Dodacie podmienky',
    de: 'Lieferbedingungen',
    it: 'Condizioni di consegna',
    es: 'Condiciones de entrega',
  },
};
