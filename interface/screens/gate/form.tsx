// One form per gate view: the eyebrow, the heading, the view's content, the error and the
// one primary button.

import type { FormEvent } from 'react';
import { useTranslator } from '../language/language';
import { step_number, type GateView } from './gate-view';

export interface GateFields {
  name: string;
  username: string;
  password: string;
  confirmation: string;
}

const FIELD_LIMITS = {
  name: 100,
  username: 200,
  password: 1024,
  newPasswordMinimum: 12,
} as const;

/** Whether the form's field rules let the view be submitted. */
function fields_allow_submit(view: GateView, fields: GateFields): boolean {
  const password = fields.password.length;
  if (view === 'sign-in') {
    return (
      fields.username.length > 0 &&
      fields.username.length <= FIELD_LIMITS.username &&
      password >= 1 &&
      password <= FIELD_LIMITS.password
    );
  }
  if (view === 'account') {
    return (
      fields.name.length > 0 &&
      fields.name.length <= FIELD_LIMITS.name &&
      fields.username.length > 0 &&
      fields.username.length <= FIELD_LIMITS.username &&
      password >= FIELD_LIMITS.newPasswordMinimum &&
      password <= FIELD_LIMITS.password &&
      fields.confirmation.length > 0
    );
  }
  return true;
}

interface GateFormProps {
  view: Exclude<GateView, 'loading' | 'frame'>;
  fields: GateFields;
  onFields: (update: (was: GateFields) => GateFields) => void;
  database: string;
  error: string;
  busy: boolean;
  onSubmit: (event: FormEvent<HTMLFormElement>) => void;
}

export function GateForm({ view, fields, onFields, database, error, busy, onSubmit }: GateFormProps) {
  const t = useTranslator();
  const number = step_number(view);
  const set = (field: keyof GateFields) => (event: { target: HTMLInputElement }) => {
    const value = event.target.value;
    onFields((was) => ({ ...was, [field]: value }));
  };

  const heading =
    view === 'sign-in'
      ? `${t('auth.welcome')} — Tendrix`
      : view === 'language'
        ? t('onboard.language')
        : view === 'account'
          ? t('onboard.account')
          : view === 'privacy'
            ? t('onboard.privacy')
            : t('onboard.finish');

  const label = busy
    ? t('Processing…')
    : view === 'sign-in'
      ? t('auth.login')
      : view === 'finish'
        ? t('onboard.start')
        : t('common.continue');

  // Both the new account and the sign-in ask for the same user name and password; only the
  // password's rules and the browser's autofill hint differ.
  const username_field = {
    label: t('auth.username'),
    value: fields.username,
    onChange: set('username'),
    maxLength: FIELD_LIMITS.username,
    autoComplete: 'username',
  };
  const password_field = {
    label: t('auth.password'),
    type: 'password',
    value: fields.password,
    onChange: set('password'),
    maxLength: FIELD_LIMITS.password,
  } as const;

  const submit = (event: FormEvent<HTMLFormElement>) => {
    if (!fields_allow_submit(view, fields)) {
      event.preventDefault();
      return;
    }
    onSubmit(event);
  };

  return (
    <form className="gate-form" onSubmit={submit} aria-labelledby="gate-heading">
      <p className="eyebrow">TENDRIX / {view === 'sign-in' ? t('auth.login') : String(number).padStart(2, '0')}</p>
      <h1 id="gate-heading">{heading}</h1>

      {(view === 'language' || view === 'finish') && <p className="gate-lead">{t('onboard.subtitle')}</p>}

      {view === 'account' && (
        <div className="gate-fields">
          <TextField
            label={t('auth.name')}
            value={fields.name}
            onChange={set('name')}
            maxLength={FIELD_LIMITS.name}
            autoComplete="name"
            autoFocus
          />
          <TextField {...username_field} />
          <TextField {...password_field} minLength={FIELD_LIMITS.newPasswordMinimum} autoComplete="new-password" />
          <TextField
            label={t('auth.confirm')}
            type="password"
            value={fields.confirmation}
            onChange={set('confirmation')}
            autoComplete="new-password"
          />
          <p className="gate-hint">{t('auth.hint')}</p>
        </div>
      )}

      {view === 'privacy' && (
        <div className="gate-privacy">
          <p>{t('privacy.local')}</p>
          <p>{t('privacy.source')}</p>
          <p>{t('privacy.security')}</p>
          <p>{t('privacy.service')}</p>
          <p className="gate-database selectable">{database}</p>
        </div>
      )}

      {view === 'sign-in' && (
        <div className="gate-fields">
          <TextField {...username_field} autoFocus={!fields.username} />
          <TextField {...password_field} minLength={1} autoComplete="current-password" autoFocus={!!fields.username} />
          <p className="gate-hint">{t('auth.forgot')}</p>
        </div>
      )}

      {error && (
        <p className="form-error" role="alert">
          {t(error)}
        </p>
      )}

      <div className="gate-actions">
        <button type="submit" className="button-primary gate-submit" disabled={busy}>
          {label} →
        </button>
      </div>
    </form>
  );
}

interface TextFieldProps {
  label: string;
  value: string;
  onChange: (event: { target: HTMLInputElement }) => void;
  type?: 'text' | 'password';
  minLength?: number;
  maxLength?: number;
  autoComplete: string;
  autoFocus?: boolean;
}

function TextField({ label, type = 'text', ...input }: TextFieldProps) {
  return (
    <label className="field">
      <span className="field-label">{label}</span>
      <input className="text-field" type={type} required spellCheck={false} {...input} />
    </label>
  );
}
