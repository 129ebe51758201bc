// The frame's keys: Ctrl+K (Cmd+K) opens the history search unless quotes are being
// processed; Escape collapses the navigation and closes the search field.

export type ShortcutAction = 'open-search' | 'dismiss';

export interface ShortcutKey {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
}

export function shortcut_action(event: ShortcutKey, busy: boolean): ShortcutAction | null {
  if (event.key === 'Escape') return 'dismiss';
  if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'k') {
    return busy ? null : 'open-search';
  }
  return null;
}
