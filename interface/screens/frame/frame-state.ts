// What the frame holds for as long as a user stays signed in, and what it offers the
// pages inside it. Pages read it with `useFrame()`.

import { createContext, useContext } from 'react';
import type { ListedComparison } from '../history/listed-comparison';
import type { Language } from '../../catalogue';
import type { DesktopState, RefreshDesktopState } from './desktop-state';
import type { ErrorLine } from './error-line';

/** The page identifiers double as catalogue keys. */
export type Page = 'Dashboard' | 'New comparison' | 'Result' | 'History' | 'Settings';

/** A step that must succeed before the window closes or the user signs out. */
export type BeforeCloseStep = () => Promise<void>;

export interface FrameContextValue {
  desktop: DesktopState;
  /** Reloads the desktop state and switches to its language; rejects with the error text. */
  refresh: RefreshDesktopState;
  language: Language;
  setLanguage: (language: Language) => void;

  page: Page;
  openPage: (page: Page) => void;
  /** Empties the chosen files and the error panel and opens the new-comparison page. */
  startNewComparison: () => void;

  /** True while quotes are being processed: navigation and search are disabled. */
  busy: boolean;
  setBusy: (busy: boolean) => void;

  /** The error panel above the page, one message per entry, translated as it shows. */
  errors: readonly ErrorLine[];
  setErrors: (errors: readonly ErrorLine[]) => void;

  searchOpen: boolean;
  setSearchOpen: (open: boolean) => void;
  searchQuery: string;
  setSearchQuery: (query: string) => void;

  /** The saved comparisons as the list knows them (comparison_summaries), loaded when the frame is first shown. */
  comparisons: readonly ListedComparison[];
  setComparisons: (comparisons: readonly ListedComparison[]) => void;
  /** Sends comparison_summaries and keeps the result; rejects with the error text. */
  reloadComparisons: () => Promise<void>;

  /** The PDF files picked on the new-comparison page. */
  chosenFiles: readonly File[];
  setChosenFiles: (files: readonly File[]) => void;
  /** True when the new-comparison page is to compare the chosen files as it opens (files opened with Tendrix). */
  compareOnOpen: boolean;
  setCompareOnOpen: (compare: boolean) => void;

  /** Adds a step to the before-close step; returns its removal. */
  registerBeforeClose: (step: BeforeCloseStep) => () => void;
  /** Runs every registered step in order; rejects when one fails. */
  beforeClose: () => Promise<void>;
}

export const FrameContext = createContext<FrameContextValue | null>(null);

export function useFrame(): FrameContextValue {
  const value = useContext(FrameContext);
  if (!value) throw new Error('useFrame outside the frame');
  return value;
}
