const NUDGE = 2 ** -52;

/**
 * Rounds an amount to cents as round(x + 2^-52, 2), halves going upward. The tiny
 * nudge lifts values such as 1.005, stored just below the half, over it.
 */
export function cent_round(value: number): number {
  return Math.round((value + NUDGE) * 100) / 100;
}

/** A cent-rounded amount, or null when it cannot be written as a finite number. */
export function cent_amount(value: number): number | null {
  const rounded = cent_round(value);
  return Number.isFinite(rounded) ? rounded : null;
}
