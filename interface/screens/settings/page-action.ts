// The account, language, data and defaults sections act the same way: clear the page
// error, run the action, refresh the desktop state on success, and keep the failure's
// text as the page error otherwise.

import { message_key_of } from '../frame/error-text';

export interface PageActionHooks {
  setError: (text: string) => void;
  refresh: () => Promise<unknown>;
}

/** Resolves true when the action and the refresh succeeded; never rejects. */
export async function run_page_action(action: () => Promise<void>, hooks: PageActionHooks): Promise<boolean> {
  hooks.setError('');
  try {
    await action();
    await hooks.refresh();
    return true;
  } catch (failure) {
    hooks.setError(message_key_of(failure));
    return false;
  }
}
