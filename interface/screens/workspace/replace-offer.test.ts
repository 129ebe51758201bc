import { describe, expect, it, vi } from 'vitest';
import { make_quote, saved_comparison } from '../../analysis/quote_fixture';
import { REPLACE_FAILED, replace_offer, SUPPLIER_MISMATCH, type ReplaceSteps } from './replace-offer';
import { file_of } from './test-quotes';

function document_of() {
  return saved_comparison({
    title: 'Steel wire',
    quotes: [
      make_quote({ filename: 'a.pdf', supplier: 'Acme GmbH', unit_price: 2 }),
      make_quote({ filename: 'b.pdf', supplier: 'Beta s.r.o.', unit_price: 3 }),
    ],
    options: { unit: 'kg', fees: { '0': 5, '1': 7 }, confirmed: [0, 1] },
  });
}

function steps(supplier: string | null, overrides: Partial<ReplaceSteps> = {}) {
  const order: string[] = [];
  const all: ReplaceSteps = {
    saveDirectly: vi.fn(async () => {
      order.push('save');
    }),
    process: vi.fn(async (file) => {
      order.push('process');
      return make_quote({ filename: file.name, supplier, unit_price: 2.5 });
    }),
    difference: (before, after) => [{ field: 'unit_price', before: before.unit_price, after: after.unit_price }],
    ...overrides,
  };
  return { all, order };
}

describe('replaceOffer', () => {
  it('saves the current state first, then replaces the quote and clears its review mark and fee', async () => {
    const document = document_of();
    const { all, order } = steps('  BETA S.R.O. ');
    const outcome = await replace_offer(document, 1, file_of('b-rev2.pdf', 'x'), all);
    expect(order).toEqual(['save', 'process']);
    expect(all.saveDirectly).toHaveBeenCalledWith(document);
    expect(outcome.kind).toBe('replaced');
    if (outcome.kind !== 'replaced') return;
    expect(outcome.document.quotes.map((quote) => quote.filename)).toEqual(['a.pdf', 'b-rev2.pdf']);
    expect(outcome.document.options.confirmed).toEqual([0]);
    expect(outcome.document.options.fees).toEqual({ '0': 5 });
    expect(outcome.changes).toEqual([{ field: 'unit_price', before: 3, after: 2.5 }]);
    // The page's document is left as it was.
    expect(document.quotes[1].filename).toBe('b.pdf');
    expect(document.options.confirmed).toEqual([0, 1]);
  });

  it('refuses a PDF of another supplier and leaves the document alone', async () => {
    const document = document_of();
    const { all } = steps('Gamma Ltd');
    const outcome = await replace_offer(document, 1, file_of('g.pdf', 'x'), all);
    expect(outcome).toEqual({ kind: 'refused', status: SUPPLIER_MISMATCH });
    expect(all.saveDirectly).toHaveBeenCalledTimes(1);
  });

  it('accepts a revised PDF that names no supplier', async () => {
    const outcome = await replace_offer(document_of(), 0, file_of('a2.pdf', 'x'), steps(null).all);
    expect(outcome.kind).toBe('replaced');
  });

  it.each([
    { case: 'the direct save fails', overrides: { saveDirectly: () => Promise.reject('error.storage') } },
    {
      case: 'the PDF cannot be processed',
      overrides: { process: () => Promise.reject(new Error('intake.invalidStructure')) },
    },
  ])('reports the processing failure when $case', async ({ overrides }) => {
    const outcome = await replace_offer(document_of(), 1, file_of('b.pdf', 'x'), steps('Beta s.r.o.', overrides).all);
    expect(outcome).toEqual({ kind: 'refused', status: REPLACE_FAILED });
  });
});
