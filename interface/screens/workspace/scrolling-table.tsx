// The frame of the detailed table. The offers share its width while each column keeps
// room for a word; below that the table scrolls inside the frame, with a second scroll
// bar above it so the purchaser need not scroll to the table's end to move sideways.

import { useLayoutEffect, useRef, useState, type ReactNode } from 'react';

// The first column's width and the least an offer's column may have, as workspace.css sets them.
const LABEL_COLUMN = 150;
const LEAST_OFFER_COLUMN = 112;

export function ScrollingTable({ offers, children }: { offers: number; children: ReactNode }) {
  const frame = useRef<HTMLDivElement>(null);
  const bar = useRef<HTMLDivElement>(null);
  const [scrolls, set_scrolls] = useState(false);
  // How much wider the table is than the frame's view: the bar above scrolls as far.
  const [overflow, set_overflow] = useState(0);

  useLayoutEffect(() => {
    const element = frame.current;
    if (!element) return;
    const measure = () => {
      set_scrolls(element.clientWidth < LABEL_COLUMN + offers * LEAST_OFFER_COLUMN);
      set_overflow(element.scrollWidth - element.clientWidth);
    };
    measure();
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    if (element.firstElementChild) observer.observe(element.firstElementChild);
    return () => observer.disconnect();
  }, [offers, scrolls]);

  // The two bars move together, whichever the purchaser moves.
  const follow = (from: HTMLDivElement | null, to: HTMLDivElement | null) => {
    if (from && to && to.scrollLeft !== from.scrollLeft) to.scrollLeft = from.scrollLeft;
  };

  return (
    <>
      {scrolls && (
        <div
          ref={bar}
          className="workspace-table-scrollbar"
          aria-hidden="true"
          onScroll={() => follow(bar.current, frame.current)}
        >
          <div style={{ width: `calc(100% + ${overflow}px)` }} />
        </div>
      )}
      <div
        ref={frame}
        className={
          scrolls
            ? 'table-frame selectable workspace-table-frame workspace-table-scrolls'
            : 'table-frame selectable workspace-table-frame'
        }
        onScroll={() => follow(frame.current, bar.current)}
      >
        {children}
      </div>
    </>
  );
}
