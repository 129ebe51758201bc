// The list of saved comparisons: one entry per comparison with its date, suppliers (as
// corrected) and value, a button that opens it and one that shows its offer revisions.
//
// A purchaser's history runs to thousands of comparisons, so only the entries in view
// (and a few around them) are in the page; they scroll with the page. Each entry still
// tells assistive technology its place in the whole list, the arrow keys, Home, End and
// Page Up/Down move between entries, and the entry holding the focus stays in the page
// while it is scrolled away.

import { defaultRangeExtractor, useVirtualizer, type Range } from '@tanstack/react-virtual';
import {
  memo,
  useCallback,
  useId,
  useLayoutEffect,
  useRef,
  useState,
  type FocusEvent,
  type KeyboardEvent,
} from 'react';
import { offer_name, type ComparisonQuote } from '../../analysis';
import { format_amount, format_date, format_time, moment_of_seconds, translator, type Language } from '../../catalogue';
import type { ListedComparison } from './listed-comparison';
import { quotes_in_force } from './quotes-in-force';
import { history_summary, type SummaryKind } from './summary';

interface ComparisonListProps {
  /** the comparisons to show (those matching the search), in the order of the list */
  comparisons: readonly ListedComparison[];
  language: Language;
  onOpen: (comparison: ListedComparison) => void;
  onRevisions: (comparison: ListedComparison) => void;
}

/** An entry's height before it is measured: a date over a time, at the list's type size. */
const ESTIMATED_ENTRY_PX = 74;
/** Entries kept in the page beyond each edge of the view, so scrolling and Tab find them. */
const OVERSCAN_ENTRIES = 6;

/** The nearest ancestor that scrolls, else the document's own scrolling element. */
function scrolling_ancestor(element: HTMLElement): HTMLElement {
  for (let parent = element.parentElement; parent; parent = parent.parentElement) {
    const { overflowY } = getComputedStyle(parent);
    if (overflowY === 'auto' || overflowY === 'scroll') return parent;
  }
  return (document.scrollingElement as HTMLElement | null) ?? document.documentElement;
}

type FocusedButton = 'open' | 'revisions';

export function ComparisonList({ comparisons, language, onOpen, onRevisions }: ComparisonListProps) {
  const t = translator(language);
  const list_ref = useRef<HTMLUListElement>(null);
  const [scroller, set_scroller] = useState<HTMLElement | null>(null);
  const [scroll_margin, set_scroll_margin] = useState(0);
  const [focused_index, set_focused_index] = useState<number | null>(null);
  const pending_focus = useRef<{ index: number; button: FocusedButton } | null>(null);

  // Where the list starts within the scrolling area: the entries' positions count from
  // there. What stands above the list changes only with the list itself, not as it scrolls.
  useLayoutEffect(() => {
    const list = list_ref.current;
    if (!list) return;
    const area = scroller ?? scrolling_ancestor(list);
    if (area !== scroller) set_scroller(area);
    set_scroll_margin(
      Math.max(0, Math.round(list.getBoundingClientRect().top - area.getBoundingClientRect().top + area.scrollTop)),
    );
  }, [scroller, comparisons]);

  const range_extractor = useCallback(
    (range: Range) => {
      const indices = defaultRangeExtractor(range);
      if (focused_index === null || focused_index >= range.count || indices.includes(focused_index)) return indices;
      return [...indices, focused_index].sort((a, b) => a - b);
    },
    [focused_index],
  );

  const virtualizer = useVirtualizer({
    count: comparisons.length,
    getScrollElement: () => scroller,
    estimateSize: () => ESTIMATED_ENTRY_PX,
    overscan: OVERSCAN_ENTRIES,
    scrollMargin: scroll_margin,
    // Measured heights are kept by position, not by comparison: a keystroke then places
    // thousands of entries without building a key for each.
    rangeExtractor: range_extractor,
  });

  // A move by keyboard to an entry not yet in the page focuses it once it is rendered.
  useLayoutEffect(() => {
    const pending = pending_focus.current;
    if (!pending) return;
    const button = list_ref.current?.querySelector<HTMLButtonElement>(
      `li[data-index="${pending.index}"] ${pending.button === 'open' ? '.history-open' : '.history-revisions'}`,
    );
    if (!button) return;
    pending_focus.current = null;
    button.focus({ preventScroll: true });
  });

  const on_key_down = (event: KeyboardEvent<HTMLUListElement>) => {
    const target = event.target as HTMLElement;
    const entry = target.closest<HTMLElement>('li[data-index]');
    if (!entry || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const index = Number(entry.dataset.index);
    const page = Math.max(1, Math.floor((scroller?.clientHeight ?? 0) / ESTIMATED_ENTRY_PX) - 1);
    const last = comparisons.length - 1;
    const next = (
      {
        ArrowDown: Math.min(last, index + 1),
        ArrowUp: Math.max(0, index - 1),
        Home: 0,
        End: last,
        PageDown: Math.min(last, index + page),
        PageUp: Math.max(0, index - page),
      } as Record<string, number>
    )[event.key];
    if (next === undefined) return;
    event.preventDefault();
    pending_focus.current = {
      index: next,
      button: target.classList.contains('history-revisions') ? 'revisions' : 'open',
    };
    set_focused_index(next);
    virtualizer.scrollToIndex(next, { align: 'auto' });
  };

  const on_focus = (event: FocusEvent<HTMLUListElement>) => {
    const entry = (event.target as HTMLElement).closest<HTMLElement>('li[data-index]');
    if (entry) set_focused_index(Number(entry.dataset.index));
  };
  const on_blur = (event: FocusEvent<HTMLUListElement>) => {
    if (!list_ref.current?.contains(event.relatedTarget as Node | null)) set_focused_index(null);
  };

  const items = virtualizer.getVirtualItems();
  return (
    <div className="history-list" hidden={comparisons.length === 0}>
      <div className="history-columns" aria-hidden="true">
        <span>{t('history.date')}</span>
        <span>{t('history.suppliers')}</span>
        <span>{t('history.value')}</span>
      </div>
      <ul
        ref={list_ref}
        className="history-entries"
        style={{ height: virtualizer.getTotalSize() }}
        onKeyDown={on_key_down}
        onFocus={on_focus}
        onBlur={on_blur}
      >
        {items.map((item) => {
          const comparison = comparisons[item.index];
          return (
            <li
              // Ids are unique in the store; the position only guards against a malformed listing.
              key={`${String(comparison.id)}:${item.index}`}
              ref={virtualizer.measureElement}
              data-index={item.index}
              className="history-entry"
              aria-setsize={comparisons.length}
              aria-posinset={item.index + 1}
              style={{ transform: `translateY(${item.start - scroll_margin}px)` }}
            >
              <ComparisonEntry comparison={comparison} language={language} onOpen={onOpen} onRevisions={onRevisions} />
            </li>
          );
        })}
      </ul>
    </div>
  );
}

/** The offer's name, or null for a stored quote that is no object. */
function quote_name(quote: unknown): string | null {
  if (quote === null || typeof quote !== 'object') return null;
  const name: unknown = offer_name(quote as ComparisonQuote);
  return typeof name === 'string' ? name : null;
}

/** The distinct offer names of quotes in their order. */
function offer_names(quotes: readonly unknown[]): string[] {
  return [...new Set(quotes.map(quote_name).filter((name): name is string => name !== null))];
}

function basis_key(kind: SummaryKind, t: (key: string) => string): string {
  switch (kind) {
    case 'recommended':
      return t('history.recommended');
    case 'price':
      return t('history.price');
    case 'unknown':
      return t('history.unknown');
  }
}

interface EntryProps {
  comparison: ListedComparison;
  language: Language;
  onOpen: (comparison: ListedComparison) => void;
  onRevisions: (comparison: ListedComparison) => void;
}

// Memoised: scrolling moves entries without building their content again.
const ComparisonEntry = memo(function ComparisonEntry({ comparison, language, onOpen, onRevisions }: EntryProps) {
  const t = translator(language);
  const cells_id = useId();
  const title = typeof comparison.title === 'string' ? comparison.title : '';

  const moment =
    typeof comparison.updatedAt === 'number' && Number.isFinite(comparison.updatedAt)
      ? moment_of_seconds(comparison.updatedAt)
      : null;
  // The names as the purchaser corrected them.
  const quotes = quotes_in_force(comparison);
  const suppliers = offer_names(quotes).join(' · ');

  const summary = history_summary(comparison);
  const names = summary.indices
    .map((index) => quote_name(quotes[index]))
    .filter((name) => name !== null)
    .join(' / ');
  const currency = typeof comparison.options?.currency === 'string' ? comparison.options.currency : '';
  const value = summary.cost !== null ? format_amount(language, summary.cost, currency) : t('history.unknown');
  const basis = basis_key(summary.kind, t);
  const value_tooltip = names !== '' ? `${names} · ${basis}` : basis;

  return (
    <>
      <button
        type="button"
        className="history-open"
        aria-label={`${t('Open comparison')}: ${title}`}
        aria-describedby={cells_id}
        onClick={() => onOpen(comparison)}
      >
        <span id={cells_id} className="history-cells">
          <span className="history-cell history-date">
            <span className="visually-hidden">{t('history.date')}: </span>
            {moment ? (
              <>
                <span className="history-day">{format_date(language, moment)}</span>
                <span className="history-time">{format_time(language, moment)}</span>
              </>
            ) : (
              <span className="history-day">—</span>
            )}
          </span>
          <span className="history-cell history-who">
            <span className="visually-hidden">{t('history.suppliers')}: </span>
            <strong className="history-suppliers" title={suppliers}>
              {suppliers}
            </strong>
            <span className="history-title" title={title}>
              {title}
            </span>
          </span>
          <span className={`history-cell history-value history-value-${summary.kind}`} title={value_tooltip}>
            <span className="visually-hidden">{t('history.value')}: </span>
            <span className="history-amount">{value}</span>
            {names !== '' && <span className="history-names">{names}</span>}
            <span className="history-basis">{basis}</span>
          </span>
        </span>
      </button>
      <button
        type="button"
        className="text-button history-revisions"
        aria-label={`${t('revision.title')} · ${title}`}
        onClick={() => onRevisions(comparison)}
      >
        {t('revision.title')}
      </button>
    </>
  );
});
