// The gate between the window and the frame: loads the desktop state and shows the loading
// view, the four onboarding steps or sign-in until a signed-in user has finished onboarding.
// Its state lives as long as the interface, so a sign-out returns to a form that still
// holds the username typed last.

import { useCallback, useEffect, useRef, useState, type FormEvent } from 'react';
import { is_language, type Language } from '../../catalogue';
import { in_desktop_shell, invoke } from '../../platform';
import type { DesktopState } from '../frame/desktop-state';
import { message_key_of } from '../frame/error-text';
import { useLanguage } from '../language/language';
import { LanguagePicker } from '../language/picker';
import { Frame } from '../frame/frame';
import { TitleBar } from '../title-bar/title-bar';
import { GateAside } from './aside';
import { GateForm, type GateFields } from './form';
import { gate_view, type GateView } from './gate-view';

const EMPTY_FIELDS: GateFields = { name: '', username: '', password: '', confirmation: '' };

export function Gate() {
  const { language, setLanguage, t } = useLanguage();
  const [desktop, set_desktop] = useState<DesktopState>();
  const [load_error, set_load_error] = useState<string>();
  const [error, set_error] = useState('');
  const [busy, set_busy] = useState(false);
  const [language_confirmed, set_language_confirmed] = useState(false);
  const [privacy_read, set_privacy_read] = useState(false);
  const [fields, set_fields] = useState<GateFields>(EMPTY_FIELDS);
  const mounted = useRef(true);

  const load = useCallback(async (): Promise<DesktopState> => {
    if (!in_desktop_shell()) throw 'error.desktop';
    const state = await invoke<DesktopState>('desktop_state', {});
    if (!mounted.current) return state;
    set_desktop(state);
    set_load_error(undefined);
    // The core's setting wins over the copy in local storage.
    if (is_language(state.language)) setLanguage(state.language);
    return state;
  }, [setLanguage]);

  const first_load = useCallback(() => {
    set_load_error(undefined);
    load().catch((failure) => mounted.current && set_load_error(message_key_of(failure)));
  }, [load]);

  useEffect(() => {
    mounted.current = true;
    first_load();
    return () => {
      mounted.current = false;
    };
  }, [first_load]);

  const view = gate_view(desktop, { languageConfirmed: language_confirmed, privacyRead: privacy_read });

  const choose_language = (code: Language) => {
    // Switch at once, then store; the chosen language stays even when storing fails.
    setLanguage(code);
    invoke('set_preference', { key: 'language', value: code }).catch(() => {
      if (!mounted.current) return;
      if (desktop) set_error('error.storage');
      else set_load_error('error.storage');
    });
  };

  const action = async (current: GateView): Promise<void> => {
    switch (current) {
      case 'sign-in':
        await invoke('login', { username: fields.username, password: fields.password });
        return;
      case 'language':
        await invoke('set_preference', { key: 'language', value: language });
        set_language_confirmed(true);
        return;
      case 'account':
        if (fields.password !== fields.confirmation) throw 'error.passwordMatch';
        await invoke('create_account', { name: fields.name, username: fields.username, password: fields.password });
        return;
      case 'privacy':
        set_privacy_read(true);
        return;
      case 'finish':
        await invoke('finish_onboarding', {});
        return;
    }
  };

  const submit = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (busy) return;
    set_error('');
    set_busy(true);
    try {
      await action(view);
      await load();
    } catch (failure) {
      if (mounted.current) set_error(message_key_of(failure));
    } finally {
      if (mounted.current) {
        set_busy(false);
        set_fields((was) => ({ ...was, password: '', confirmation: '' }));
      }
    }
  };

  if (view === 'frame') return desktop ? <Frame desktop={desktop} refresh={load} /> : null;

  return (
    <div className="frame">
      <TitleBar />
      <div className="gate">
        <GateAside view={view} version={desktop?.version} />
        <main className="gate-main">
          <LanguagePicker className="gate-language" onChoose={choose_language} />
          <div className="gate-content">
            {view === 'loading' ? (
              <section className="gate-loading" aria-live="polite">
                <h1>{load_error ? t(load_error) : t('common.loading')}</h1>
                {load_error && (
                  <button type="button" className="button-secondary" onClick={first_load}>
                    {t('common.retry')}
                  </button>
                )}
              </section>
            ) : (
              <GateForm
                key={view}
                view={view}
                fields={fields}
                onFields={set_fields}
                database={desktop?.database ?? ''}
                error={error}
                busy={busy}
                onSubmit={submit}
              />
            )}
          </div>
        </main>
      </div>
    </div>
  );
}
