// The application frame: title bar, navigation rail, header, page area with its error panel,
// and footer. It exists while a signed-in user who finished onboarding is present; all of
// its state goes with it at sign-out.

import { useCallback, useEffect, useId, useMemo, useRef, useState } from 'react';
import type { ListedComparison } from '../history/listed-comparison';
import { invoke, window_controls } from '../../platform';
import type { DesktopState, RefreshDesktopState } from './desktop-state';
import { error_line_text, type ErrorLine } from './error-line';
import { message_key_of } from './error-text';
import { ScreenFault } from './screen-fault';
import { useLanguage } from '../language/language';
import { TitleBar } from '../title-bar/title-bar';
import { GREETING_REFRESH_MS } from './greeting';
import { useLaunchFiles } from './launch-files';
import { FrameHeader } from './header';
import { PageArea, FrameSession } from './pages';
import { NavigationRail } from './rail';
import { FrameContext, type BeforeCloseStep, type Page, type FrameContextValue } from './frame-state';
import { shortcut_action } from './shortcuts';
import { useUsagePing } from './usage-ping';

interface FrameProps {
  desktop: DesktopState;
  refresh: RefreshDesktopState;
}

export function Frame({ desktop, refresh }: FrameProps) {
  const { language, setLanguage, t } = useLanguage();
  const [page, set_page] = useState<Page>('Dashboard');
  const [navigation_expanded, set_navigation_expanded] = useState(false);
  const [search_open, set_search_open] = useState(false);
  const [search_query, set_search_query] = useState('');
  const [errors, set_errors] = useState<readonly ErrorLine[]>([]);
  const [busy, set_busy] = useState(false);
  const [hour, set_hour] = useState(() => new Date().getHours());
  const [comparisons, set_comparisons] = useState<readonly ListedComparison[]>([]);
  const [chosen_files, set_chosen_files] = useState<readonly File[]>([]);
  const [compare_on_open, set_compare_on_open] = useState(false);
  const before_close_steps = useRef(new Set<BeforeCloseStep>());
  const rail_id = useId();

  useUsagePing();

  useLaunchFiles((selection) => {
    set_chosen_files(selection.files.map((file) => new File([file.bytes], file.name, { type: 'application/pdf' })));
    set_errors(selection.problems);
    set_compare_on_open(selection.compareAtOnce);
    set_page('New comparison');
  });

  useEffect(() => {
    const timer = window.setInterval(() => set_hour(new Date().getHours()), GREETING_REFRESH_MS);
    return () => window.clearInterval(timer);
  }, []);

  // Reads of the list run beside each other in the core: a list read before a later
  // save may come back after the newer one, and must not replace it.
  const list_request = useRef(0);
  const reload_comparisons = useCallback(async () => {
    const request = ++list_request.current;
    const listed = await invoke<ListedComparison[]>('comparison_summaries', {});
    if (request === list_request.current) set_comparisons(listed);
  }, []);

  useEffect(() => {
    reload_comparisons().catch((failure) => set_errors([{ key: message_key_of(failure) }]));
  }, [reload_comparisons]);

  const open_page = useCallback((next: Page) => set_page(next), []);

  const open_dashboard = useCallback(() => {
    set_errors([]);
    set_page('Dashboard');
  }, []);

  const start_new_comparison = useCallback(() => {
    set_chosen_files([]);
    set_errors([]);
    set_page('New comparison');
  }, []);

  // Ctrl+K and the header's search button alike; the field may already be open on
  // this page, where opening it again would not move the focus.
  const open_search = useCallback(() => {
    set_page('History');
    set_search_open(true);
    requestAnimationFrame(() => document.querySelector<HTMLInputElement>('.shell-search')?.focus());
  }, []);

  const register_before_close = useCallback((step: BeforeCloseStep) => {
    before_close_steps.current.add(step);
    return () => {
      before_close_steps.current.delete(step);
    };
  }, []);

  const before_close = useCallback(async () => {
    for (const step of [...before_close_steps.current]) await step();
  }, []);

  // A close from the window manager or a stop signal saves pending work first,
  // like the title bar's close; a failed save keeps the window open.
  useEffect(
    () =>
      window_controls.onCloseRequested(() => {
        before_close().then(
          () => window_controls.close(),
          () => set_errors([{ key: 'history.saveError' }]),
        );
      }),
    [before_close],
  );

  const busy_ref = useRef(busy);
  busy_ref.current = busy;
  useEffect(() => {
    const on_key_down = (event: KeyboardEvent) => {
      const action = shortcut_action(event, busy_ref.current);
      if (action === 'open-search') {
        event.preventDefault();
        open_search();
      } else if (action === 'dismiss') {
        set_navigation_expanded(false);
        set_search_open(false);
      }
    };
    window.addEventListener('keydown', on_key_down);
    return () => window.removeEventListener('keydown', on_key_down);
  }, [open_search]);

  const frame = useMemo<FrameContextValue>(
    () => ({
      desktop,
      refresh,
      language,
      setLanguage,
      page,
      openPage: open_page,
      startNewComparison: start_new_comparison,
      busy,
      setBusy: set_busy,
      errors,
      setErrors: set_errors,
      searchOpen: search_open,
      setSearchOpen: set_search_open,
      searchQuery: search_query,
      setSearchQuery: set_search_query,
      comparisons,
      setComparisons: set_comparisons,
      reloadComparisons: reload_comparisons,
      chosenFiles: chosen_files,
      setChosenFiles: set_chosen_files,
      compareOnOpen: compare_on_open,
      setCompareOnOpen: set_compare_on_open,
      registerBeforeClose: register_before_close,
      beforeClose: before_close,
    }),
    [
      desktop,
      refresh,
      language,
      setLanguage,
      page,
      open_page,
      start_new_comparison,
      busy,
      errors,
      search_open,
      search_query,
      comparisons,
      reload_comparisons,
      chosen_files,
      compare_on_open,
      register_before_close,
      before_close,
    ],
  );

  return (
    <FrameContext.Provider value={frame}>
      <div className="frame">
        <TitleBar beforeClose={before_close} />
        <FrameSession>
          <div className="shell">
            <NavigationRail
              id={rail_id}
              expanded={navigation_expanded}
              page={page}
              busy={busy}
              onOpen={(next) => {
                set_errors([]);
                set_page(next);
              }}
            />
            <div className="shell-content">
              <FrameHeader
                railId={rail_id}
                page={page}
                busy={busy}
                navigationExpanded={navigation_expanded}
                onToggleNavigation={() => set_navigation_expanded((was) => !was)}
                searchOpen={search_open}
                searchQuery={search_query}
                onSearchQuery={set_search_query}
                onOpenSearch={open_search}
                onNewComparison={start_new_comparison}
              />
              <main className="shell-page-area">
                {errors.length > 0 && (
                  <div className="error-panel" role="alert">
                    {errors.map((line, index) => (
                      <p key={index}>{error_line_text(line, t)}</p>
                    ))}
                  </div>
                )}
                <div className="page" key={page}>
                  <ScreenFault t={t} recoverKey="fault.home" onRecover={open_dashboard} saveWork={before_close}>
                    <PageArea page={page} hour={hour} />
                  </ScreenFault>
                </div>
              </main>
            </div>
          </div>
          <footer className="shell-footer">
            <span className="shell-footer-status">
              <span className="status-dot" aria-hidden="true" />
              {t('Local workspace')}
            </span>
            <span>Tendrix · {desktop.version}</span>
          </footer>
        </FrameSession>
      </div>
    </FrameContext.Provider>
  );
}
