// How comparable an offer is, from the risks and gaps its evaluation found.
import type { OfferStatus } from './types';

const NOT_COMPARABLE = ['risk.specHard', 'risk.unitMismatch', 'risk.moq', 'risk.expired'];

/** "not" with a blocking risk; "partial" with any other risk but the review, or anything missing. */
export function offer_status(reasons: readonly string[], missing: readonly string[]): OfferStatus {
  if (reasons.some((reason) => NOT_COMPARABLE.includes(reason))) return 'not';
  return reasons.some((reason) => reason !== 'risk.review') || missing.length > 0 ? 'partial' : 'comparable';
}
