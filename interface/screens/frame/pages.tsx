// The page switch of the frame. Each page is one import and one case below.
//
// How a page is mounted: the frame renders <PageArea page={…} hour={…} /> inside the page
// area, under the error panel, keyed by the page identifier, so every change of page
// builds the page afresh and no page keeps local state across a switch. A page is a
// component without props (apart from the dashboard's hour); it reads what the frame
// holds with `useFrame()` from ./frame-state:
//   desktop, refresh            the desktop state and its reload (switches the language too)
//   language, setLanguage       the current language and its setter
//   page, openPage              the current page and page switching
//   startNewComparison          empties the chosen files and the errors, opens New comparison
//   busy, setBusy               the processing flag (disables navigation and search)
//   errors, setErrors           the error panel above the page (keys, translated as shown)
//   searchOpen, setSearchOpen,
//   searchQuery, setSearchQuery the header's history search
//   comparisons, setComparisons,
//   reloadComparisons           the saved comparisons (comparison_summaries)
//   chosenFiles, setChosenFiles the files picked for the next import
//   registerBeforeClose,        a step run before the window closes or the user signs
//   beforeClose                 out; registerBeforeClose returns its removal, and
//                               beforeClose runs the registered steps (a failure keeps
//                               the window open)
//
// State that must outlive a page switch but not the signed-in session (the open
// comparison, its autosave) belongs in a provider mounted once per frame inside
// <FrameSession>; such a provider registers its before-close step there.

import type { ReactNode } from 'react';
import { HistoryPage } from '../history';
import { SettingsPage } from '../settings';
import { NewComparisonPage, ResultPage, WorkspaceProvider } from '../workspace';
import { Dashboard } from './dashboard';
import type { Page } from './frame-state';

export function FrameSession({ children }: { children: ReactNode }) {
  return <WorkspaceProvider>{children}</WorkspaceProvider>;
}

export function PageArea({ page, hour }: { page: Page; hour: number }) {
  switch (page) {
    case 'Dashboard':
      return <Dashboard hour={hour} />;
    case 'New comparison':
      return <NewComparisonPage />;
    case 'Result':
      return <ResultPage />;
    case 'History':
      return <HistoryPage />;
    case 'Settings':
      return <SettingsPage />;
  }
}
