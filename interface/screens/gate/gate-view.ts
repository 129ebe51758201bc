// Which view the gate shows, decided afresh after every load of the desktop state and
// every change of the two flags that the core does not record.

import type { DesktopState } from '../frame/desktop-state';

export type GateView = 'loading' | 'frame' | 'sign-in' | 'language' | 'account' | 'privacy' | 'finish';

export interface GateFlags {
  languageConfirmed: boolean;
  privacyRead: boolean;
}

export function gate_view(state: DesktopState | undefined, flags: GateFlags): GateView {
  if (!state) return 'loading';
  if (state.user && state.onboarded) return 'frame';
  if (state.hasAccount && !state.user) return 'sign-in';
  if (!state.hasAccount) return flags.languageConfirmed ? 'account' : 'language';
  return flags.privacyRead ? 'finish' : 'privacy';
}

/** The onboarding steps in order; sign-in and loading are no step. */
export const ONBOARDING_STEPS = ['language', 'account', 'privacy', 'finish'] as const;
export type OnboardingStep = (typeof ONBOARDING_STEPS)[number];

export function step_number(view: GateView): number | undefined {
  const index = (ONBOARDING_STEPS as readonly string[]).indexOf(view);
  return index < 0 ? undefined : index + 1;
}
