// Errors and review flags reach the screens as reason codes; this is the one place
// that turns them into text. A failure is usually a message key (a rejected command
// answers with one); a stored flag is a reason code or, in older quotes, an English
// sentence that is read back into its code, as is a failure saved in an older quote.

import { failure_key, LABEL_KEYS, read_warning, type ReviewWarning } from '../../intake';
import { rejection_key } from '../../platform/channel';

type Translate = (key: string) => string;

/** The message key of a failure, kept so that it can be shown again in another language. */
export function message_key_of(failure: unknown): string {
  // A failure saved by an older version may be an English sentence: it is read back into its key.
  const text = typeof failure === 'string' ? failure : failure instanceof Error ? failure.message : null;
  if (text !== null && failure_key(text) !== text) return failure_key(text);
  return rejection_key(failure);
}

function warning_text(warning: ReviewWarning, t: Translate): string {
  const field = warning.field === undefined ? '' : t(LABEL_KEYS[warning.field]);
  switch (warning.code) {
    case 'review.multipleItems':
      return t('risk.multipleItems');
    case 'review.conflictingTotals':
      return t('intake.conflictingTotals');
    case 'review.invalidValue':
      return t('intake.invalidValue').replace('{field}', field);
    case 'review.notGrounded':
      return t('intake.notGrounded').replace('{field}', field);
    case 'review.notNumeric':
      return t('intake.notNumeric').replace('{field}', field);
    case 'review.currencyAmbiguous':
      return t('intake.currencyAmbiguous');
    case 'review.shippingUnspecified':
      return t('intake.shippingUnspecified');
    case 'review.quantityUnspecified':
      return t('intake.quantityUnspecified');
    case 'review.totalDiffers':
      return t('intake.totalDiffers');
    case 'review.recognised':
      return t('intake.recognised').replace('{field}', field);
    case 'review.pageUnread':
      return t('intake.pageUnread').replace('{page}', String(warning.page ?? ''));
    case 'review.nothingRead':
      return t('intake.nothingRead');
  }
}

/**
 * The text of a failure or of a stored review flag in the current language. A flag
 * this version does not know is shown as stored rather than dropped.
 */
export function reason_text(reason: unknown, t: Translate): string {
  const warning = read_warning(reason);
  if (warning !== null) return warning_text(warning, t);
  return t(typeof reason === 'string' ? failure_key(reason) : message_key_of(reason));
}
