// The feedback form: category, message of 10 to 4000 characters and an optional address.
// A sent message empties the message and the address (the category stays); a failure
// keeps both so the user can send again.

import { useId, useRef, useState, type FormEvent } from 'react';
import { invoke } from '../../platform';
import { error_text } from '../frame/error-text';
import { useLanguage } from '../language/language';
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
  const [category, setCategory] = useState<FeedbackCategory>('bug');
  const [message, setMessage] = useState('');
  const [email, setEmail] = useState('');
  const [busy, setBusy] = useState(false);
  const [status, setStatus] = useState('');
  const running = useRef(false);
  const headingId = useId();
  const categoryId = useId();
  const messageId = useId();
  const emailId = useId();
  const noticeId = useId();
  const shownStatus = status !== '' ? status : openingStatus;

  const send = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (running.current || !configured) return;
    const form = event.currentTarget;
    if (!form.checkValidity() || !message_acceptable(message) || !email_acceptable(email)) {
      form.reportValidity();
      return;
    }
    running.current = true;
    setBusy(true);
    setStatus('');
    try {
      await invoke('pilot_feedback', { message, category, email });
      setStatus('pilot.sent');
      setMessage('');
      setEmail('');
    } catch (failure) {
      setStatus(error_text(failure));
    } finally {
      running.current = false;
      setBusy(false);
    }
  };

  return (
    <section className="pane settings-section" aria-labelledby={headingId}>
      <h2 id={headingId}>{t('pilot.feedback')}</h2>
      <form className="settings-feedback" onSubmit={send} aria-labelledby={headingId}>
        <div className="field">
          <label className="field-label" htmlFor={categoryId}>
            {t('pilot.category')}
          </label>
          <select
            id={categoryId}
            className="select-field settings-category"
            value={category}
            onChange={(event) => setCategory(event.target.value as FeedbackCategory)}
          >
            {FEEDBACK_CATEGORIES.map((choice) => (
              <option key={choice.value} value={choice.value}>
                {t(choice.label)}
              </option>
            ))}
          </select>
        </div>
        <div className="field">
          <label className="field-label" htmlFor={messageId}>
            {t('pilot.message')}
          </label>
          <textarea
            id={messageId}
            className="text-field"
            rows={5}
            required
            minLength={MESSAGE_LENGTH.shortest}
            maxLength={MESSAGE_LENGTH.longest}
            value={message}
            onChange={(event) => setMessage(event.target.value)}
          />
        </div>
        <div className="field">
          <label className="field-label" htmlFor={emailId}>
            {t('pilot.contact')}
          </label>
          <input
            id={emailId}
            className="text-field settings-email"
            type="email"
            autoComplete="email"
            maxLength={EMAIL_LONGEST}
            pattern={EMAIL_PATTERN}
            value={email}
            aria-invalid={!email_acceptable(email)}
            onChange={(event) => setEmail(event.target.value)}
          />
        </div>
        <p id={noticeId} className="small-print">
          {t('pilot.feedbackNotice')}
        </p>
        <div className="settings-actions">
          <button type="submit" className="button-secondary" disabled={busy || !configured} aria-describedby={noticeId}>
            {busy ? t('Processing…') : t('pilot.send')}
          </button>
        </div>
      </form>
      {shownStatus !== '' && (
        <p
          role="status"
          className={
            shownStatus === 'pilot.sent'
              ? 'settings-status settings-status-done'
              : 'settings-status settings-status-failed'
          }
        >
          {t(shownStatus)}
        </p>
      )}
      {!configured && <p className="small-print settings-unconfigured">{t('pilot.unconfigured')}</p>}
    </section>
  );
}
