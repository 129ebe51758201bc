// The feedback form: category, message of 10 to 4000 characters and an optional address.
// A sent message empties the message and the address (the category stays); a failure
// keeps both so the user can send again.

import { useId, useRef, useState, type FormEvent } from 'react';
import { invoke } from '../../platform';
import { message_key_of } from '../frame/error-text';
import { useLanguage } from '../language/language';
import { SettingsField } from './settings-field';
import {
  EMAIL_LONGEST,
  FEEDBACK_CATEGORIES,
  MESSAGE_LENGTH,
  email_acceptable,
  message_acceptable,
  type FeedbackCategory,
} from './settings-rules';

// The form's address check as an HTML pattern (the same rule as email_acceptable).
const EMAIL_PATTERN = '[^\\s@]+@[^\\s@.]+(\\.[^\\s@.]+)+';

interface FeedbackSectionProps {
  configured: boolean;
  /** Set when the pilot state could not be loaded as the page opened. */
  openingStatus: string;
}

export function FeedbackSection({ configured, openingStatus }: FeedbackSectionProps) {
  const { t } = useLanguage();
  const [category, set_category] = useState<FeedbackCategory>('bug');
  const [message, set_message] = useState('');
  const [email, set_email] = useState('');
  const [busy, set_busy] = useState(false);
  const [status, set_status] = useState('');
  const running = useRef(false);
  const heading_id = useId();
  const category_id = useId();
  const message_id = useId();
  const email_id = useId();
  const notice_id = useId();
  const shown_status = status !== '' ? status : openingStatus;

  const send = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (running.current || !configured) return;
    const form = event.currentTarget;
    if (!form.checkValidity() || !message_acceptable(message) || !email_acceptable(email)) {
      form.reportValidity();
      return;
    }
    running.current = true;
    set_busy(true);
    set_status('');
    try {
      await invoke('pilot_feedback', { message, category, email });
      set_status('pilot.sent');
      set_message('');
      set_email('');
    } catch (failure) {
      set_status(message_key_of(failure));
    } finally {
      running.current = false;
      set_busy(false);
    }
  };

  return (
    <section className="pane settings-section" aria-labelledby={heading_id}>
      <h2 id={heading_id}>{t('pilot.feedback')}</h2>
      <form className="settings-feedback" onSubmit={send} aria-labelledby={heading_id}>
        <SettingsField label={t('pilot.category')} controlId={category_id}>
          <select
            id={category_id}
            className="select-field settings-category"
            value={category}
            onChange={(event) => set_category(event.target.value as FeedbackCategory)}
          >
            {FEEDBACK_CATEGORIES.map((choice) => (
              <option key={choice.value} value={choice.value}>
                {t(choice.label)}
              </option>
            ))}
          </select>
        </SettingsField>
        <SettingsField label={t('pilot.message')} controlId={message_id}>
          <textarea
            id={message_id}
            className="text-field"
            rows={5}
            required
            minLength={MESSAGE_LENGTH.shortest}
            maxLength={MESSAGE_LENGTH.longest}
            value={message}
            onChange={(event) => set_message(event.target.value)}
          />
        </SettingsField>
        <SettingsField label={t('pilot.contact')} controlId={email_id}>
          <input
            id={email_id}
            className="text-field settings-email"
            type="email"
            autoComplete="email"
            maxLength={EMAIL_LONGEST}
            pattern={EMAIL_PATTERN}
            value={email}
            aria-invalid={!email_acceptable(email)}
            onChange={(event) => set_email(event.target.value)}
          />
        </SettingsField>
        <p id={notice_id} className="small-print">
          {t('pilot.feedbackNotice')}
        </p>
        <div className="settings-actions">
          <button
            type="submit"
            className="button-secondary"
            disabled={busy || !configured}
            aria-describedby={notice_id}
          >
            {busy ? t('Processing…') : t('pilot.send')}
          </button>
        </div>
      </form>
      {shown_status !== '' && (
        <p
          role="status"
          className={
            shown_status === 'pilot.sent'
              ? 'settings-status settings-status-done'
              : 'settings-status settings-status-failed'
          }
        >
          {t(shown_status)}
        </p>
      )}
      {!configured && <p className="small-print settings-unconfigured">{t('pilot.unconfigured')}</p>}
    </section>
  );
}
