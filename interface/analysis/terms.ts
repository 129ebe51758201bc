// Reads delivery, payment and validity terms from the texts a quote states.
import type { DeliveryTerms } from './types';
import { ascii_word_pattern, trim_space } from './text';

const INCOTERMS = 'EXW|FCA|CPT|CIP|DAP|DPU|DDP|FAS|FOB|CFR|CIF';
const INCOTERM = new RegExp(`\\b(?:${INCOTERMS})\\b`);
const DESTINATION = ascii_word_pattern(`(?:^|\\n)[ \\t]*Incoterm[ \\t:]*(?:${INCOTERMS})[ \\t]+([^\\r\\n]+)`, 'i');
const LEAD_TIME = ascii_word_pattern(
  '^(\\d+)(?:\\s*[-–]\\s*(\\d+))?\\s+(working days|calendar days|days|pracovních dní|pracovních dnů|dnů|dní|Werktage|Arbeitstage|Tage)' +
    '(?:\\s+(after order confirmation|after confirmation|after receipt of order|from written order|after payment|po potvrzení objednávky|nach Auftragsbestätigung))?\\s*$',
  'i',
);
const NET_DAYS = ascii_word_pattern(
  '^(?:(\\d+)\\s+(?:days?\\s+net|dn[íů]\\s+(?:netto|splatnost))|net\\s+(\\d+)|(?:splatnost|Zahlungsziel)\\s+(\\d+)\\s*(?:dn[íů]|Tage))\\s*$',
  'i',
);
const ADVANCE = ascii_word_pattern('(\\d+(?:\\.\\d+)?)\\s*%\\s*(?:advance|upfront|předem|záloha)', 'i');
const BALANCE = ascii_word_pattern('(\\d+(?:\\.\\d+)?)\\s*%\\s*within\\s*(\\d+)\\s*days\\s*after\\s*delivery', 'i');
const WORKING_BASIS = /working|pracovn|Werktage|Arbeitstage/i;
const LONGEST_LEAD_TIME = 3650;

/** The first Incoterm code in a text, case-sensitive. */
export function incoterm_of(text: string): string | null {
  return INCOTERM.exec(text)?.[0] ?? null;
}

/** The place after the code on the "Incoterm" line ("Incoterm: DAP Brno plant" gives "Brno plant"). */
export function destination_of(text: string): string | null {
  const rest = DESTINATION.exec(text)?.[1];
  if (rest === undefined) return null;
  const place = trim_space(rest);
  return place === '' ? null : place;
}

/** "10-15 working days after order confirmation" gives 10, 15, working, confirmation. */
export function parse_lead_time(lead_time: string | null): DeliveryTerms | null {
  if (lead_time === null) return null;
  const match = LEAD_TIME.exec(trim_space(lead_time));
  if (match === null) return null;
  const min = Number(match[1]);
  const max = match[2] === undefined ? min : Number(match[2]);
  if (max < min || max > LONGEST_LEAD_TIME) return null;
  const phrase = (match[4] ?? '').toLowerCase();
  const trigger = /confirmation|potvrzení|auftragsbestätigung/.test(phrase)
    ? 'confirmation'
    : phrase.includes('payment')
      ? 'payment'
      : /receipt|written order/.test(phrase)
        ? 'receipt'
        : 'unspecified';
  return { min, max, basis: WORKING_BASIS.test(match[3]) ? 'working' : 'calendar', trigger };
}

/** "30 days net", "Net 30", "splatnost 14 dní": the net days; anything more gives null. */
export function parse_net_days(payment_terms: string | null): number | null {
  if (payment_terms === null) return null;
  const match = NET_DAYS.exec(trim_space(payment_terms));
  if (match === null) return null;
  return Number(match[1] ?? match[2] ?? match[3]);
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

function days_in_month(year: number, month: number): number {
  if (month === 2) return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0 ? 29 : 28;
  return [4, 6, 9, 11].includes(month) ? 30 : 31;
}

/** A validity as "YYYY-MM-DD" ("31.03.2026" gives "2026-03-31"), or null unless a real date. */
export function parse_validity(validity: string | null): string | null {
  if (validity === null) return null;
  let text = trim_space(validity);
  const european = /^(\d{2})\.(\d{2})\.(\d{4})$/.exec(text);
  if (european !== null) text = `${european[3]}-${european[2]}-${european[1]}`;
  const iso = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (iso === null) return null;
  const [year, month, day] = [Number(iso[1]), Number(iso[2]), Number(iso[3])];
  if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) return null;
  return text;
}
