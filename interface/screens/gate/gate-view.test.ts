import { describe, expect, it } from 'vitest';
import { desktop_state } from '../frame/fake-platform';
import { gate_view, type GateView } from './gate-view';

const user = { name: 'Jana Nováková', username: 'jana' };

describe('the gate chooses its view', () => {
  // hasAccount, user, onboarded, languageConfirmed, privacyRead → view
  const cases: [boolean, boolean, boolean, boolean, boolean, GateView][] = [];
  for (const language_confirmed of [false, true]) {
    for (const privacy_read of [false, true]) {
      cases.push(
        [false, false, false, language_confirmed, privacy_read, language_confirmed ? 'account' : 'language'],
        // onboarding was finished once, but the only account was removed: start over
        [false, false, true, language_confirmed, privacy_read, language_confirmed ? 'account' : 'language'],
        [true, false, false, language_confirmed, privacy_read, 'sign-in'],
        [true, false, true, language_confirmed, privacy_read, 'sign-in'],
        [true, true, false, language_confirmed, privacy_read, privacy_read ? 'finish' : 'privacy'],
        [true, true, true, language_confirmed, privacy_read, 'frame'],
      );
    }
  }

  it.each(cases)(
    'account %s, user %s, onboarded %s, language confirmed %s, privacy read %s → %s',
    (has_account, signed_in, onboarded, language_confirmed, privacy_read, view) => {
      const state = desktop_state({ hasAccount: has_account, onboarded, user: signed_in ? user : null });
      expect(gate_view(state, { languageConfirmed: language_confirmed, privacyRead: privacy_read })).toBe(view);
    },
  );

  it('shows the loading view until a desktop state has arrived, whatever the flags', () => {
    for (const language_confirmed of [false, true]) {
      for (const privacy_read of [false, true])
        expect(gate_view(undefined, { languageConfirmed: language_confirmed, privacyRead: privacy_read })).toBe(
          'loading',
        );
    }
  });
});
