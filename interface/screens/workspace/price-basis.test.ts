import { describe, expect, it } from 'vitest';
import { complete_quote, make_options, saved_comparison } from '../../analysis/quote_fixture';
import type { ComparisonDocument } from '../../analysis';
import { formatters, translator } from '../../catalogue';
import { with_price_basis } from './price-basis-control';
import { export_table } from './sharing/export-table';

const document: ComparisonDocument = {
  id: 'c',
  title: 'Quote comparison',
  quotes: [complete_quote(), complete_quote({ supplier: 'Beta' })],
  options: make_options({ confirmed: [0, 1] }),
};

describe('choosing the basis of comparison', () => {
  it('stores "total", forgets the review marks, and goes back to the unit price as absence', () => {
    const by_total = with_price_basis(document, 'total');
    expect(by_total.options).toMatchObject({ priceBasis: 'total', confirmed: [] });
    const back = with_price_basis({ ...by_total, options: { ...by_total.options, confirmed: [1] } }, 'unit');
    expect(Object.hasOwn(back.options, 'priceBasis')).toBe(false);
    expect(back.options.confirmed).toEqual([]);
  });

  it('leaves the document as it is when the basis does not change', () => {
    expect(with_price_basis(document, 'unit')).toBe(document);
  });
});

describe('the exported table', () => {
  const rows = (price_basis?: 'total') => {
    const saved = saved_comparison({
      quotes: [
        complete_quote({ total_price: 1000, shipping: 0 }),
        complete_quote({ supplier: 'Beta', total_price: 900 }),
      ],
      options: price_basis ? { priceBasis: price_basis } : {},
    });
    const table = export_table(
      saved,
      saved.analysis!,
      translator('en'),
      formatters('en').date,
      formatters('en').dateTime,
    );
    return new Map(table.rows.map((row) => [row.label, row.values]));
  };

  it('states the basis and labels the totals before tax', () => {
    const by_total = rows('total');
    expect(by_total.get('Compare by')).toEqual([
      { kind: 'text', text: 'Quoted total' },
      { kind: 'text', text: 'Quoted total' },
    ]);
    expect(
      by_total.get('Quoted total before tax · EUR')?.map((value) => value.kind === 'number' && value.value),
    ).toEqual([1000, 900]);
    expect(rows().get('Compare by')?.[0]).toEqual({ kind: 'text', text: 'Unit price × quantity' });
  });
});
