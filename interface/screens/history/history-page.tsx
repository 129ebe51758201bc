// The history page: the saved comparisons of the signed-in user, searchable from the
// header, each openable into the workspace, with its offer revisions on request, and
// the supplier price history below.

import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { ComparisonDocument, PriceObservation } from '../../analysis';
import { invoke } from '../../platform';
import { message_key_of } from '../frame/error-text';
import { useLanguage } from '../language/language';
import { useFrame } from '../frame/frame-state';
import { useOpenComparison } from '../workspace';
import { ComparisonList } from './comparison-list';
import type { ListedComparison } from './listed-comparison';
import { PriceTrends } from './price-trends';
import { RevisionPanel, type Revision } from './revision-panel';
import { fold_ahead, is_blank_query, matching_comparisons } from './search';
import './history.css';

/** How long one step of folding searchable texts may hold the page, and how many it folds between looks at the clock. */
const FOLD_STEP_MS = 8;
const FOLD_CHUNK = 100;

interface RevisionsOnDisplay {
  title: string;
  revisions: readonly Revision[];
}

export function HistoryPage() {
  const { comparisons, searchQuery } = useFrame();
  const { language, t } = useLanguage();
  const open_in_workspace = useOpenComparison();
  const [observations, set_observations] = useState<readonly PriceObservation[]>([]);
  const [revisions, set_revisions] = useState<RevisionsOnDisplay | null>(null);
  const [error, set_error] = useState<string | null>(null);
  const revision_heading = useRef<HTMLHeadingElement>(null);

  // The price history is read anew whenever the page is shown and whenever a save has
  // changed the list; an answer that arrives after a newer request is dropped.
  useEffect(() => {
    let current = true;
    invoke<PriceObservation[]>('supplier_history', {}).then(
      (answer) => {
        if (current) set_observations(Array.isArray(answer) ? answer : []);
      },
      (failure) => {
        if (current) set_error(message_key_of(failure));
      },
    );
    return () => {
      current = false;
    };
  }, [comparisons]);

  // Folding the searchable texts of thousands of comparisons takes a while: it is done
  // in short steps, one a frame, from the frame after the one that paints the list, so
  // that neither the list nor the first letter typed waits for it.
  useEffect(() => {
    let next = 0;
    let timer = 0;
    let frame = 0;
    const later = () => {
      frame = window.requestAnimationFrame(() => {
        timer = window.setTimeout(step, 0);
      });
    };
    const step = () => {
      const until = performance.now() + FOLD_STEP_MS;
      while (next < comparisons.length && performance.now() < until) {
        next += FOLD_CHUNK;
        fold_ahead(comparisons, next);
      }
      if (next < comparisons.length) later();
    };
    frame = window.requestAnimationFrame(later);
    return () => {
      window.cancelAnimationFrame(frame);
      window.clearTimeout(timer);
    };
  }, [comparisons]);

  // A new query drops the revisions on display, and any still being loaded.
  const revision_request = useRef(0);
  const shown_query = useRef(searchQuery);
  useEffect(() => {
    if (shown_query.current === searchQuery) return;
    shown_query.current = searchQuery;
    revision_request.current += 1;
    set_revisions(null);
  }, [searchQuery]);

  const show_revisions = useCallback((comparison: ListedComparison) => {
    const request = ++revision_request.current;
    invoke<Revision[]>('comparison_revisions', { id: comparison.id }).then(
      (answer) => {
        if (request !== revision_request.current) return;
        set_revisions({
          title: typeof comparison.title === 'string' ? comparison.title : '',
          revisions: Array.isArray(answer) ? answer : [],
        });
      },
      (failure) => {
        if (request === revision_request.current) set_error(message_key_of(failure));
      },
    );
  }, []);

  // The panel sits under a list that may be long: bring it into view and give it the focus.
  useEffect(() => {
    if (!revisions || revisions.revisions.length === 0) return;
    const heading = revision_heading.current;
    heading?.focus({ preventScroll: true });
    const still =
      typeof window.matchMedia === 'function' && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
    heading?.scrollIntoView?.({ block: 'start', behavior: still ? 'auto' : 'smooth' });
  }, [revisions]);

  // The list holds summaries; opening one reads the whole document. Of two quick clicks
  // the later one wins.
  const open_request = useRef(0);
  const open_comparison = useCallback(
    (comparison: ListedComparison) => {
      const request = ++open_request.current;
      invoke<ComparisonDocument | null>('load_comparison', { id: comparison.id }).then(
        (document) => {
          if (request !== open_request.current) return;
          // The list came from the store a moment ago; a comparison missing now is a store fault.
          if (document === null || typeof document !== 'object') set_error('error.storage');
          else open_in_workspace(document);
        },
        (failure) => {
          if (request === open_request.current) set_error(message_key_of(failure));
        },
      );
    },
    [open_in_workspace],
  );

  const matching = useMemo(() => matching_comparisons(comparisons, searchQuery), [comparisons, searchQuery]);

  return (
    <div className="history-page">
      {comparisons.length === 0 ? (
        <section className="pane history-empty">
          <h2>{t('home.emptyTitle')}</h2>
          <p>{t('home.emptyHint')}</p>
        </section>
      ) : (
        <>
          {matching.length === 0 && (
            <p className="pane history-no-matches" role="status">
              {t('history.noMatches')}
            </p>
          )}
          <ComparisonList
            comparisons={matching}
            language={language}
            onOpen={open_comparison}
            onRevisions={show_revisions}
          />
        </>
      )}
      {revisions && revisions.revisions.length > 0 && (
        <RevisionPanel
          ref={revision_heading}
          title={revisions.title}
          revisions={revisions.revisions}
          language={language}
        />
      )}
      <PriceTrends observations={observations} language={language} hidden={!is_blank_query(searchQuery)} />
      {error !== null && (
        <p className="error-panel history-error" role="alert">
          {t(error)}
        </p>
      )}
    </div>
  );
}
