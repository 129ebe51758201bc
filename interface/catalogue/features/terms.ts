// Texts of delivery and payment terms. The day words follow a number, so they come in the
// forms of the plural categories of each language.

import type { FeatureEntries } from './entry';

export const TERMS_ENTRIES: FeatureEntries = {
  'terms.workingDays': {
    en: { one: 'working day', other: 'working days' },
    cs: { one: 'pracovní den', few: 'pracovní dny', many: 'pracovního dne', other: 'pracovních dní' },
    sk: { one: 'pracovný deň', few: 'pracovné dni', many: 'pracovného dňa', other: 'pracovných dní' },
    de: { one: 'Arbeitstag', other: 'Arbeitstage' },
    it: { one: 'giorno lavorativo', other: 'giorni lavorativi' },
    es: { one: 'día hábil', other: 'días hábiles' },
  },
  'terms.days': {
    en: { one: 'day', other: 'days' },
    cs: { one: 'den', few: 'dny', many: 'dne', other: 'dní' },
    sk: { one: 'deň', few: 'dni', many: 'dňa', other: 'dní' },
    de: { one: 'Tag', other: 'Tage' },
    it: { one: 'giorno', other: 'giorni' },
    es: { one: 'día', other: 'días' },
  },
  'terms.daysNet': {
    en: { one: 'day net', other: 'days net' },
    cs: { one: 'den netto', few: 'dny netto', many: 'dne netto', other: 'dní netto' },
    sk: { one: 'deň netto', few: 'dni netto', many: 'dňa netto', other: 'dní netto' },
    de: { one: 'Tag netto', other: 'Tage netto' },
    it: { one: 'giorno netto', other: 'giorni netti' },
    es: { one: 'día neto', other: 'días netos' },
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
