import { describe, expect, it } from 'vitest';
import { desktop_state } from '../frame/fake-platform';
import { gate_view, type GateView } from './gate-view';

const user = { name: 'Jana Nováková', username: 'jana' };

describe('the gate chooses its view', () => {
  // hasAccount, user, onboarded, languageConfirmed, privacyRead → view
  const cases: [boolean, boolean, boolean, boolean, boolean, GateView][] = [];
  for (const languageConfirmed of [false, true]) {
    for (const privacyRead of [false, true]) {
      cases.push(
        [false, false, false, languageConfirmed, privacyRead, languageConfirmed ? 'account' : 'language'],
        // onboarding was finished once, but the only account was removed: start over
        [false, false, true, languageConfirmed, privacyRead, languageConfirmed ? 'account' : 'language'],
        [true, false, false, languageConfirmed, privacyRead, 'sign-in'],
        [true, false, true, languageConfirmed, privacyRead, 'sign-in'],
        [true, true, false, languageConfirmed, privacyRead, privacyRead ? 'finish' : 'privacy'],
        [true, true, true, languageConfirmed, privacyRead, 'frame'],
      );
    }
  }

  it.each(cases)(
    'account %s, user %s, onboarded %s, language confirmed %s, privacy read %s → %s',
    (hasAccount, signedIn, onboarded, languageConfirmed, privacyRead, view) => {
      const state = desktop_state({ hasAccount, onboarded, user: signedIn ? user : null });
      expect(gate_view(state, { languageConfirmed, privacyRead })).toBe(view);
    },
  );

  it('shows the loading view until a desktop state has arrived, whatever the flags', () => {
    for (const languageConfirmed of [false, true]) {
      for (const privacyRead of [false, true])
        expect(gate_view(undefined, { languageConfirmed, privacyRead })).toBe('loading');
    }
  });
});
