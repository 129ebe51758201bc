// The frame's header: menu button, page title, the history search and the
// new-comparison button.

import { useEffect, useRef } from 'react';
import { useTranslator } from '../language/language';
import { MenuIcon, PlusIcon, SearchIcon } from './icons';
import type { Page } from './frame-state';

interface FrameHeaderProps {
  railId: string;
  page: Page;
  busy: boolean;
  navigationExpanded: boolean;
  onToggleNavigation: () => void;
  searchOpen: boolean;
  searchQuery: string;
  onSearchQuery: (query: string) => void;
  onOpenSearch: () => void;
  onNewComparison: () => void;
}

export function FrameHeader(props: FrameHeaderProps) {
  const { railId, page, busy, navigationExpanded, searchOpen, searchQuery } = props;
  const t = useTranslator();
  const search_field = useRef<HTMLInputElement>(null);

  // An open search field takes the focus whenever it appears or the page changes.
  useEffect(() => {
    if (searchOpen) search_field.current?.focus();
  }, [searchOpen, page]);

  const title =
    page === 'Dashboard'
      ? 'Tendrix'
      : page === 'Result'
        ? t('Comparison result')
        : page === 'New comparison'
          ? t('New comparison')
          : page === 'History'
            ? t('History')
            : t('Settings');

  return (
    <header className="shell-header">
      <button
        type="button"
        className={navigationExpanded ? 'icon-button menu-button menu-button-open' : 'icon-button menu-button'}
        aria-label={t('home.menu')}
        aria-expanded={navigationExpanded}
        aria-controls={railId}
        onClick={props.onToggleNavigation}
      >
        <MenuIcon />
      </button>
      <h1 className="shell-title">{title}</h1>
      <div className="shell-header-actions">
        {searchOpen && (
          <input
            ref={search_field}
            type="search"
            className="text-field shell-search"
            aria-label={t('history.search')}
            placeholder={t('history.searchHint')}
            value={searchQuery}
            spellCheck={false}
            onChange={(event) => props.onSearchQuery(event.target.value)}
          />
        )}
        <button
          type="button"
          className="icon-button"
          aria-label={t('history.search')}
          title={`${t('history.search')} · Ctrl+K`}
          disabled={busy}
          onClick={props.onOpenSearch}
        >
          <SearchIcon />
        </button>
        {page !== 'New comparison' && page !== 'Dashboard' && (
          // The full-width plus is missing from most typefaces: it stays in the name and is drawn.
          <button
            type="button"
            className="button-primary toolbar-action shell-new-comparison"
            aria-label={`＋ ${t('New comparison')}`}
            disabled={busy}
            onClick={props.onNewComparison}
          >
            <PlusIcon />
            {t('New comparison')}
          </button>
        )}
      </div>
    </header>
  );
}
