// The application frame: title bar, navigation rail, header, page area with its error panel,
// and footer. It exists while a signed-in user who finished onboarding is present; all of
// its state goes with it at sign-out.

import { useCallback, useEffect, useId, useMemo, useRef, useState } from 'react';
import type { ListedComparison } from '../history/listed-comparison';
import { invoke, windowControls } from '../../platform';
import type { DesktopState, RefreshDesktopState } from './desktop-state';
import { error_line_text, type ErrorLine } from './error-line';
import { error_text } from './error-text';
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
  const [page, setPage] = useState<Page>('Dashboard');
  const [navigationExpanded, setNavigationExpanded] = useState(false);
  const [searchOpen, setSearchOpen] = useState(false);
  const [searchQuery, setSearchQuery] = useState('');
  const [errors, setErrors] = useState<readonly ErrorLine[]>([]);
  const [busy, setBusy] = useState(false);
  const [hour, setHour] = useState(() => new Date().getHours());
  const [comparisons, setComparisons] = useState<readonly ListedComparison[]>([]);
  const [chosenFiles, setChosenFiles] = useState<readonly File[]>([]);
  const [compareOnOpen, setCompareOnOpen] = useState(false);
  const beforeCloseSteps = useRef(new Set<BeforeCloseStep>());
  const railId = useId();

  useUsagePing();

  useLaunchFiles((selection) => {
    setChosenFiles(selection.files.map((file) => new File([file.bytes], file.name, { type: 'application/pdf' })));
    setErrors(selection.problems);
    setCompareOnOpen(selection.compareAtOnce);
    setPage('New comparison');
  });

  useEffect(() => {
    const timer = window.setInterval(() => setHour(new Date().getHours()), GREETING_REFRESH_MS);
    return () => window.clearInterval(timer);
  }, []);

  // Reads of the list run beside each other in the core: a list read before a later
  // save may come back after the newer one, and must not replace it.
  const listRequest = useRef(0);
  const reloadComparisons = useCallback(async () => {
    const request = ++listRequest.current;
    const listed = await invoke<ListedComparison[]>('comparison_summaries', {});
    if (request === listRequest.current) setComparisons(listed);
  }, []);

  useEffect(() => {
    reloadComparisons().catch((failure) => setErrors([{ key: error_text(failure) }]));
  }, [reloadComparisons]);

  const openPage = useCallback((next: Page) => setPage(next), []);

  const openDashboard = useCallback(() => {
    setErrors([]);
    setPage('Dashboard');
  }, []);

  const startNewComparison = useCallback(() => {
    setChosenFiles([]);
    setErrors([]);
    setPage('New comparison');
  }, []);

  // Ctrl+K and the header's search button alike; the field may already be open on
  // this page, where opening it again would not move the focus.
  const openSearch = useCallback(() => {
    setPage('History');
    setSearchOpen(true);
    requestAnimationFrame(() => document.querySelector<HTMLInputElement>('.shell-search')?.focus());
  }, []);

  const registerBeforeClose = useCallback((step: BeforeCloseStep) => {
    beforeCloseSteps.current.add(step);
    return () => {
      beforeCloseSteps.current.delete(step);
    };
  }, []);

  const beforeClose = useCallback(async () => {
    for (const step of [...beforeCloseSteps.current]) await step();
  }, []);

  // A close from the window manager or a stop signal saves pending work first,
  // like the title bar's close; a failed save keeps the window open.
  useEffect(
    () =>
      windowControls.onCloseRequested(() => {
        beforeClose().then(
          () => windowControls.close(),
          () => setErrors([{ key: 'history.saveError' }]),
        );
      }),
    [beforeClose],
  );

  const busyRef = useRef(busy);
  busyRef.current = busy;
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      const action = shortcut_action(event, busyRef.current);
      if (action === 'open-search') {
        event.preventDefault();
        openSearch();
      } else if (action === 'dismiss') {
        setNavigationExpanded(false);
        setSearchOpen(false);
      }
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [openSearch]);

  const frame = useMemo<FrameContextValue>(
    () => ({
      desktop,
      refresh,
      language,
      setLanguage,
      page,
      openPage,
      startNewComparison,
      busy,
      setBusy,
      errors,
      setErrors,
      searchOpen,
      setSearchOpen,
      searchQuery,
      setSearchQuery,
      comparisons,
      setComparisons,
      reloadComparisons,
      chosenFiles,
      setChosenFiles,
      compareOnOpen,
      setCompareOnOpen,
      registerBeforeClose,
      beforeClose,
    }),
    [
      desktop,
      refresh,
      language,
      setLanguage,
      page,
      openPage,
      startNewComparison,
      busy,
      errors,
      searchOpen,
      searchQuery,
      comparisons,
      reloadComparisons,
      chosenFiles,
      compareOnOpen,
      registerBeforeClose,
      beforeClose,
    ],
  );

  return (
    <FrameContext.Provider value={frame}>
      <div className="frame">
        <TitleBar beforeClose={beforeClose} />
        <FrameSession>
          <div className="shell">
            <NavigationRail
              id={railId}
              expanded={navigationExpanded}
              page={page}
              busy={busy}
              onOpen={(next) => {
                setErrors([]);
                setPage(next);
              }}
            />
            <div className="shell-content">
              <FrameHeader
                railId={railId}
                page={page}
                busy={busy}
                navigationExpanded={navigationExpanded}
                onToggleNavigation={() => setNavigationExpanded((was) => !was)}
                searchOpen={searchOpen}
                searchQuery={searchQuery}
                onSearchQuery={setSearchQuery}
                onOpenSearch={openSearch}
                onNewComparison={startNewComparison}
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
                  <ScreenFault t={t} recoverKey="fault.home" onRecover={openDashboard} saveWork={beforeClose}>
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
