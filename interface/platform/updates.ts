// The update installer in the core: check the maker's update service, then
// download, verify and install what it found. The found update stays in the
// core until it is installed, released, or a new check replaces it.

import { invoke } from './index';

export interface AvailableUpdate {
  version: string;
  notes: string;
}

export const updates = {
  /** Whether the system's package manager updates this installation, so that nothing is installed from here. */
  packageManaged: async (): Promise<boolean> =>
    (await invoke<{ packageManaged: boolean }>('update_installation')).packageManaged === true,
  /** Asks the update service (15 s at most); null when nothing newer is offered. Rejects with a failure key. */
  check: (): Promise<AvailableUpdate | null> => invoke<AvailableUpdate | null>('update_check'),
  /** Downloads the update, verifies its signature and replaces the program; the new version runs after a restart. */
  install: async (update: AvailableUpdate): Promise<void> => {
    await invoke<null>('update_install', { version: update.version });
  },
  /** Releases an update found before. */
  close: async (update: AvailableUpdate): Promise<void> => {
    await invoke<null>('update_close', { version: update.version });
  },
};
