// Reads delivery, payment and validity terms from the texts a quote states.
import type { DeliveryTerms } from './types';
import { trim_white_space } from '../intake/text';
import { ascii_word_pattern } from './text';
import { read_date } from './dates';

const INCOTERMS = 'EXW|FCA|CPT|CIP|DAP|DPU|DDP|FAS|FOB|CFR|CIF';
const INCOTERM = new RegExp(`\\b(?:${INCOTERMS})\\b`);
const DESTINATION = ascii_word_pattern(`(?:^|\\n)[ \\t]*Incoterm[ \\t:]*(?:${INCOTERMS})[ \\t]+([^\\r\\n]+)`, 'i');
// Lead times and net terms as quotes write them in the interface languages and in
// French and Dutch, in the plural and in the singular that follows a one ("1 working day").
// Longer spellings come first, so that "working days" is not read as "days".
const WORKING_DAY_WORDS = [
  'working days',
  'working day',
  'business days',
  'business day',
  'work days',
  'work day',
  'pracovních dní',
  'pracovních dnů',
  'pracovní dny',
  'pracovní den',
  'pracovných dní',
  'pracovné dni',
  'pracovný deň',
  'Werktagen',
  'Werktage',
  'Werktag',
  'Arbeitstagen',
  'Arbeitstage',
  'Arbeitstag',
  'giorni lavorativi',
  'giorno lavorativo',
  'días hábiles',
  'día hábil',
  'días laborables',
  'día laborable',
  'jours ouvrés',
  'jour ouvré',
  'jours ouvrables',
  'jour ouvrable',
  'werkdagen',
  'werkdag',
];
const CALENDAR_DAY_WORDS = [
  'calendar days',
  'calendar day',
  'days',
  'day',
  'kalendářních dní',
  'kalendářních dnů',
  'kalendářní den',
  'dnů',
  'dní',
  'dny',
  'den',
  'kalendárnych dní',
  'kalendárny deň',
  'dni',
  'deň',
  'Kalendertagen',
  'Kalendertage',
  'Kalendertag',
  'Tagen',
  'Tage',
  'Tag',
  'giorni di calendario',
  'giorno di calendario',
  'giorni solari',
  'giorno solare',
  'giorni',
  'giorno',
  'días naturales',
  'día natural',
  'días',
  'día',
  'jours calendaires',
  'jour calendaire',
  'jours',
  'jour',
  'kalenderdagen',
  'kalenderdag',
  'dagen',
  'dag',
];
const WEEK_WORDS = [
  'weeks',
  'week',
  'týdnů',
  'týdny',
  'týden',
  'týždňov',
  'týždne',
  'týždeň',
  'Wochen',
  'Woche',
  'settimane',
  'settimana',
  'semanas',
  'semana',
  'semaines',
  'semaine',
  'weken',
];
const STARTING_EVENTS = [
  'after order confirmation',
  'after confirmation',
  'from order confirmation',
  'after receipt of order',
  'from receipt of order',
  'from written order',
  'after payment',
  'po potvrzení objednávky',
  'od potvrzení objednávky',
  'po zaplacení',
  'po úhradě',
  'od přijetí objednávky',
  'od obdržení objednávky',
  'po potvrdení objednávky',
  'od potvrdenia objednávky',
  'po zaplatení',
  'po úhrade',
  'od prijatia objednávky',
  'nach Auftragsbestätigung',
  'nach Bestellbestätigung',
  'nach Zahlungseingang',
  'nach Zahlung',
  'nach Auftragseingang',
  'nach Bestelleingang',
  // Italian elisions are written with a straight or a typographic apostrophe.
  "dalla conferma d['’]ordine",
  "dalla conferma dell['’]ordine",
  'dal pagamento',
  'dopo il pagamento',
  "dal ricevimento dell['’]ordine",
  'desde la confirmación del pedido',
  'tras la confirmación del pedido',
  'tras el pago',
  'después del pago',
  'desde la recepción del pedido',
  'après confirmation de commande',
  'après confirmation de la commande',
  'après paiement',
  'après réception de la commande',
  'à réception de commande',
  'na orderbevestiging',
  'na betaling',
  'na ontvangst van de bestelling',
  'na ontvangst van de order',
];
const WORKING_WORDS = new Set(WORKING_DAY_WORDS.map((word) => word.toLowerCase()));
const WEEK_WORD_SET = new Set(WEEK_WORDS.map((word) => word.toLowerCase()));
const LEAD_TIME = ascii_word_pattern(
  `^(\\d+)(?:\\s*[-–]\\s*(\\d+))?\\s+(${[...WORKING_DAY_WORDS, ...CALENDAR_DAY_WORDS, ...WEEK_WORDS].join('|')})` +
    `(?:\\s+(${STARTING_EVENTS.join('|')}))?\\s*$`,
  'i',
);
const CONFIRMATION_EVENT = /confirm|potvrzen|potvrden|bestätigung|conferma|confirmación|bevestiging/;
const PAYMENT_EVENT = /payment|zaplacen|úhrad|zaplaten|zahlung|pagamento|pago|paiement|betaling/;
const RECEIPT_EVENT =
  /receipt|written order|přijetí|obdržení|prijatia|eingang|ricevimento|recepción|réception|ontvangst/;

// Each form captures the net days once.
const NET_DAY_FORMS = [
  '(\\d+)\\s+(?:days?\\s+net|dn[íů]\\s+(?:netto|splatnost))',
  'net\\s+(\\d+)(?:\\s+days)?',
  'payment\\s+within\\s+(\\d+)\\s+days(?:\\s+net)?',
  '(?:splatnost|Zahlungsziel)\\s+(\\d+)\\s*(?:dn[íů]|Tage)',
  'splatnosť\\s+(\\d+)\\s*dní',
  '(\\d+)\\s+dní\\s+(?:netto|splatnosť)',
  '(\\d+)\\s+Tage\\s+netto',
  '(\\d+)\\s+giorni\\s+(?:data\\s+fattura|netto|d\\.f\\.)',
  'pagamento\\s+a\\s+(\\d+)\\s+giorni(?:\\s+data\\s+fattura)?',
  'pago\\s+a\\s+(\\d+)\\s+días(?:\\s+fecha\\s+factura)?',
  '(\\d+)\\s+días\\s+(?:netos|fecha\\s+factura)',
  'paiement\\s+à\\s+(\\d+)\\s+jours(?:\\s+nets?)?',
  '(\\d+)\\s+jours\\s+(?:nets?|date\\s+de\\s+facture)',
  'betaling\\s+binnen\\s+(\\d+)\\s+dagen',
  '(\\d+)\\s+dagen\\s+netto',
];
const NET_DAYS = ascii_word_pattern(`^(?:${NET_DAY_FORMS.join('|')})\\s*$`, 'i');
const ADVANCE = ascii_word_pattern('(\\d+(?:\\.\\d+)?)\\s*%\\s*(?:advance|upfront|předem|záloha)', 'i');
const BALANCE = ascii_word_pattern('(\\d+(?:\\.\\d+)?)\\s*%\\s*within\\s*(\\d+)\\s*days\\s*after\\s*delivery', 'i');
const LONGEST_LEAD_TIME = 3650;

/** The first Incoterm code in a text, case-sensitive. */
export function incoterm_of(text: string): string | null {
  return INCOTERM.exec(text)?.[0] ?? null;
}

/** The place after the code on the "Incoterm" line ("Incoterm: DAP Brno plant" gives "Brno plant"). */
export function destination_of(text: string): string | null {
  const rest = DESTINATION.exec(text)?.[1];
  if (rest === undefined) return null;
  const place = trim_white_space(rest);
  return place === '' ? null : place;
}

/** "10-15 working days after order confirmation" gives 10, 15, working, confirmation; "2 weeks" 14 calendar days. */
export function parse_lead_time(lead_time: string | null): DeliveryTerms | null {
  if (lead_time === null) return null;
  const match = LEAD_TIME.exec(trim_white_space(lead_time));
  if (match === null) return null;
  const weeks = WEEK_WORD_SET.has(match[3].toLowerCase());
  const min = Number(match[1]) * (weeks ? 7 : 1);
  const max = match[2] === undefined ? min : Number(match[2]) * (weeks ? 7 : 1);
  if (max < min || max > LONGEST_LEAD_TIME) return null;
  const event = (match[4] ?? '').toLowerCase();
  const trigger = CONFIRMATION_EVENT.test(event)
    ? 'confirmation'
    : PAYMENT_EVENT.test(event)
      ? 'payment'
      : RECEIPT_EVENT.test(event)
        ? 'receipt'
        : 'unspecified';
  // Weeks are counted as calendar weeks.
  return { min, max, basis: WORKING_WORDS.has(match[3].toLowerCase()) ? 'working' : 'calendar', trigger };
}

/** "30 days net", "Net 30", "splatnost 14 dní": the net days; anything more gives null. */
export function parse_net_days(payment_terms: string | null): number | null {
  if (payment_terms === null) return null;
  const match = NET_DAYS.exec(trim_white_space(payment_terms));
  if (match === null) return null;
  return Number(match.slice(1).find((days) => days !== undefined));
}

export interface PaymentShares {
  advancePercent: number | null;
  balancePercent: number | null;
  balanceDays: number | null;
}

/** Shares paid in advance and after delivery, wherever the terms name them. */
export function parse_payment_shares(payment_terms: string | null): PaymentShares {
  if (payment_terms === null) return { advancePercent: null, balancePercent: null, balanceDays: null };
  const advance = ADVANCE.exec(payment_terms);
  const advance_percent = advance === null ? null : Number(advance[1]);
  const balance = BALANCE.exec(payment_terms);
  return {
    advancePercent: advance_percent !== null && advance_percent <= 100 ? advance_percent : null,
    balancePercent: balance === null ? null : Number(balance[1]),
    balanceDays: balance === null ? null : Number(balance[2]),
  };
}

/**
 * A validity as "YYYY-MM-DD" ("31.03.2026" and "31 March 2026" give "2026-03-31"), or null
 * unless one real date: a date that reads either way is not assumed, unless the document
 * writes month first.
 */
export function parse_validity(validity: string | null, american = false): string | null {
  if (validity === null) return null;
  const reading = read_date(validity, american);
  return reading.kind === 'date' ? reading.date : null;
}
