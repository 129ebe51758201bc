// The interface's own quote and comparison builders for files that run under plain
// node: the TypeScript is loaded through Vite's module loader, so saved comparisons
// carry the analysis the application's `evaluate` gives, with no build step.

import { interfaceModuleLoader } from './interface-modules.mjs';

const server = await interfaceModuleLoader();
let fixture;
try {
  fixture = await server.ssrLoadModule('/interface/analysis/quote_fixture.ts');
} finally {
  await server.close();
}

const { complete_quote } = fixture;
/** A comparison as the workspace saves it, evaluated (see interface/analysis/quote_fixture.ts). */
export const { saved_comparison } = fixture;

/**
 * A quote that states everything for 500 pcs at `unitPrice` EUR plus EUR 40 freight,
 * DAP Brno plant, valid for years (the window evaluates on the real day), with a short
 * source text: an offer the evaluation can rank and recommend.
 */
export function storedQuote(supplier, unitPrice, members = {}) {
  const item = members.item ?? 'Oak boards 27 mm x 150 mm, planed, kiln dried';
  return complete_quote({
    supplier,
    quote_number: `Q-${supplier.slice(0, 2).toUpperCase()}-1`,
    item,
    unit_price: unitPrice,
    total_price: unitPrice * 500,
    calculated_subtotal: unitPrice * 500,
    shipping: 40,
    validity: '2099-12-31',
    filename: `${supplier.split(' ')[0].toLowerCase()}.pdf`,
    source: `${supplier}\nQuotation\nIncoterm: DAP Brno plant\n${item}\nUnit price: EUR ${unitPrice} / pcs`,
    ...members,
  });
}
