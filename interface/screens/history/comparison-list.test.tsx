// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ComparisonList } from './comparison-list';
import { stub_layout, type StubbedLayout } from './layout-stub';
import type { ListedComparison } from './listed-comparison';
import { matching_comparisons } from './search';

const ENTRY_PX = 74;
const VIEWPORT_PX = 600;

function listed(index: number): ListedComparison {
  return {
    id: `c-${index}`,
    title: `Lot ${index}`,
    quotes: [{ supplier: index % 10 === 0 ? 'North Metal s.r.o.' : 'Beta GmbH', filename: `q-${index}.pdf` }],
    options: { currency: 'EUR' },
    analysis: { offers: [{ comparisonCost: 100 + index, landed: 100 + index }], recommended: 0, best: [0] },
    updatedAt: 1_781_000_000 - index * 60,
  };
}

const THOUSAND = Array.from({ length: 1000 }, (_, index) => listed(index));

let layout: StubbedLayout;
beforeEach(() => {
  layout = stub_layout({ viewport: VIEWPORT_PX, entry: ENTRY_PX });
});
afterEach(() => {
  cleanup();
  layout.restore();
});

function show(comparisons: readonly ListedComparison[] = THOUSAND) {
  const on_open = vi.fn();
  const on_revisions = vi.fn();
  const view = render(
    <div data-testid="area" style={{ overflowY: 'auto' }}>
      <ComparisonList comparisons={comparisons} language="en" onOpen={on_open} onRevisions={on_revisions} />
    </div>,
  );
  const area = screen.getByTestId('area');
  const scroll_to = async (top: number) => {
    // jsdom keeps no scroll position of its own.
    Object.defineProperty(area, 'scrollTop', { configurable: true, value: top });
    await act(async () => void fireEvent.scroll(area));
  };
  return {
    onOpen: on_open,
    onRevisions: on_revisions,
    area,
    scrollTo: scroll_to,
    rerender: (next: readonly ListedComparison[]) =>
      view.rerender(
        <div data-testid="area" style={{ overflowY: 'auto' }}>
          <ComparisonList comparisons={next} language="en" onOpen={on_open} onRevisions={on_revisions} />
        </div>,
      ),
  };
}

const rendered = () => [...document.querySelectorAll<HTMLLIElement>('li.history-entry')];
const titles = () => rendered().map((entry) => entry.querySelector('.history-title')?.textContent);
const focused_title = () => document.activeElement?.closest('li')?.querySelector('.history-title')?.textContent;

describe('the virtual comparison list', () => {
  it('puts only the entries in view and a few around them into the page, each with its place in the whole list', () => {
    show();
    const entries = rendered();
    // 600 px of 74 px entries is nine in view; the rest are a small margin, not the list.
    expect(entries.length).toBeGreaterThanOrEqual(Math.ceil(VIEWPORT_PX / ENTRY_PX));
    expect(entries.length).toBeLessThan(20);
    expect(titles()[0]).toBe('Lot 0');
    expect(entries.map((entry) => entry.getAttribute('aria-posinset'))).toEqual(
      entries.map((_, index) => String(index + 1)),
    );
    expect(new Set(entries.map((entry) => entry.getAttribute('aria-setsize')))).toEqual(new Set(['1000']));
    // The list is as tall as all entries, so the scroll bar tells the whole length.
    expect(document.querySelector<HTMLElement>('.history-entries')!.style.height).toBe(`${1000 * ENTRY_PX}px`);
  });

  it('follows the scrolling: far down the list, the entries there replace the first ones', async () => {
    const { scrollTo } = show();
    await scrollTo(500 * ENTRY_PX);
    expect(titles()).toContain('Lot 500');
    expect(titles()).not.toContain('Lot 0');
    const entry = rendered().find((item) => item.getAttribute('aria-posinset') === '501')!;
    expect(entry.style.transform).toBe(`translateY(${500 * ENTRY_PX}px)`);
    expect(rendered().length).toBeLessThan(30);
  });

  it('shows a search result as a list of its own length, starting at its first match', () => {
    const { rerender } = show();
    const found = matching_comparisons(THOUSAND, 'north');
    rerender(found);
    expect(found).toHaveLength(100);
    expect(titles()[0]).toBe('Lot 0');
    expect(titles()[1]).toBe('Lot 10');
    expect(rendered()[0].getAttribute('aria-setsize')).toBe('100');
    rerender([]);
    expect(document.querySelector('.history-list')!.hasAttribute('hidden')).toBe(true);
  });

  it.each([
    ['{ArrowDown}{ArrowDown}', 'Lot 2'],
    ['{ArrowDown}{ArrowUp}{ArrowUp}', 'Lot 0'],
    ['{End}', 'Lot 999'],
    ['{End}{Home}', 'Lot 0'],
    ['{PageDown}', 'Lot 7'],
    ['{End}{ArrowDown}', 'Lot 999'],
  ])('moves the focus between entries with %s, also to entries not yet in the page', async (keys, expected) => {
    show();
    const user = userEvent.setup();
    await user.tab();
    expect(focused_title()).toBe('Lot 0');
    await user.keyboard(keys);
    expect(focused_title()).toBe(expected);
    expect(document.activeElement?.classList.contains('history-open')).toBe(true);
  });

  it('keeps the column of the focused button and opens the entry reached by keyboard', async () => {
    const { onOpen, onRevisions } = show();
    const user = userEvent.setup();
    await user.tab();
    await user.keyboard('{End}{Enter}');
    expect(onOpen).toHaveBeenCalledWith(THOUSAND[999]);
    await user.tab();
    expect(document.activeElement?.textContent).toBe('Offer revisions');
    await user.keyboard('{ArrowUp}{Enter}');
    expect(focused_title()).toBe('Lot 998');
    expect(onRevisions).toHaveBeenCalledWith(THOUSAND[998]);
  });

  it('keeps the focused entry in the page while it is scrolled out of view', async () => {
    const { scrollTo } = show();
    const user = userEvent.setup();
    await user.tab();
    const focused = document.activeElement;
    await scrollTo(600 * ENTRY_PX);
    expect(titles()).toContain('Lot 600');
    expect(document.activeElement).toBe(focused);
    expect(focused_title()).toBe('Lot 0');
  });
});

describe('an entry of a corrected comparison', () => {
  it('names the suppliers and the recommended offer as corrected', () => {
    show([
      {
        id: 'c',
        title: 'Brackets',
        quotes: [
          { supplier: 'Nrth Mtl', filename: 'north.pdf' },
          { supplier: null, filename: 'beta.pdf' },
        ],
        options: { currency: 'EUR', corrections: { 0: { supplier: 'Foo Bar' }, 1: { supplier: 'Beta AG' } } },
        analysis: { offers: [{ comparisonCost: 1250 }, { comparisonCost: 1300 }], recommended: 0, best: [0] },
        updatedAt: 1_781_000_000,
      },
    ]);
    const entry = rendered()[0];
    expect(entry.querySelector('.history-suppliers')?.textContent).toBe('Foo Bar · Beta AG');
    expect(entry.querySelector('.history-names')?.textContent).toBe('Foo Bar');
    expect(entry.querySelector('.history-amount')?.textContent).toBe('€1,250.00');
    expect(entry.textContent).not.toContain('Nrth');
  });
});
