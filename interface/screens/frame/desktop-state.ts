// What the core reports at start and after every account or language action:
// the gate decides from it between onboarding, sign-in and the frame.

import type { Language } from '../../catalogue';

interface DesktopUser {
  name: string;
  username: string;
}

export interface DesktopState {
  language: Language;
  hasAccount: boolean;
  onboarded: boolean;
  user: DesktopUser | null;
  database: string;
  defaults: unknown;
  /** the rates typed in comparisons, by base currency and converted currency */
  rememberedRates: unknown;
  version: string;
  build: string;
}

/** Reloads the desktop state, keeps it and switches to its language; rejects with the error text. */
export type RefreshDesktopState = () => Promise<DesktopState>;
