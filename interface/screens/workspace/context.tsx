// The workspace session, mounted once per frame: it outlives page switches, saves the
// pending comparison before the window closes, and queues it when the frame goes away.

import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useRef,
  useState,
  useSyncExternalStore,
  type ReactNode,
} from 'react';
import {
  offers_in_force,
  remembered_rates_of,
  remembered_with,
  type ComparisonDocument,
  type SavedComparison,
} from '../../analysis';
import { invoke } from '../../platform';
import { useFrame } from '../frame/frame-state';
import { WorkspaceSession, type WorkspaceState } from './session';
import { saved_form_today } from './wiring';

const WorkspaceContext = createContext<WorkspaceSession | null>(null);

export function WorkspaceProvider({ children }: { children: ReactNode }) {
  const frame = useFrame();
  const reload = useRef(frame.reloadComparisons);
  reload.current = frame.reloadComparisons;
  const current_frame = useRef(frame);
  current_frame.current = frame;

  const [session] = useState(() => {
    // The rates typed in a saved comparison are remembered for the next one. Saves run one
    // after another, and each reloads the desktop state, so each starts from what is stored.
    const remember_rates = async (saved: SavedComparison) => {
      const { desktop, refresh } = current_frame.current;
      const next = remembered_with(remembered_rates_of(desktop.rememberedRates), saved.options);
      if (next === null) return;
      await invoke<null>('set_preference', { key: 'rates.remembered', value: next });
      await refresh();
    };
    return new WorkspaceSession({
      savedForm: saved_form_today,
      saveComparison: async (saved: SavedComparison) => {
        // The offers and the price history are recorded from the values the page's rules put in force.
        await invoke<null>('save_comparison', { data: saved, offers: offers_in_force(saved) });
        // The comparison is saved either way; a rate not remembered now is remembered at the next save.
        await remember_rates(saved).catch(() => undefined);
      },
      reloadComparisons: () => reload.current(),
    });
  });

  const { registerBeforeClose } = frame;
  useEffect(() => registerBeforeClose(session.beforeClose), [registerBeforeClose, session]);
  useEffect(() => () => session.dispose(), [session]);

  return <WorkspaceContext.Provider value={session}>{children}</WorkspaceContext.Provider>;
}

export function useWorkspace(): WorkspaceSession {
  const session = useContext(WorkspaceContext);
  if (!session) throw new Error('useWorkspace outside WorkspaceProvider');
  return session;
}

export function useWorkspaceState(): WorkspaceState {
  const session = useWorkspace();
  return useSyncExternalStore(session.subscribe, session.snapshot);
}

/** Opens a saved comparison on the result page (used by the history page). */
export function useOpenComparison(): (document: ComparisonDocument) => void {
  const session = useWorkspace();
  const { setSearchOpen, openPage } = useFrame();
  return useCallback(
    (document: ComparisonDocument) => {
      session.open(document);
      setSearchOpen(false);
      openPage('Result');
    },
    [session, setSearchOpen, openPage],
  );
}
