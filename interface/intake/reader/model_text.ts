// What the local model is sent of a document. A quote's commercial terms stand on its
// first page(s) and its totals on the page that closes the priced lines; the pages of
// lines in between add little. A long document is therefore sent as its first page, the
// page holding the totals, then the pages after the first while room is left, in page
// order and within the model's limit. The reader and the verification see the whole text.

import { page_text, type PositionedPage } from '../positioned_text';
import { document_lines } from './lines';
import { stated_totals } from './total';

/** The most characters (code points, as the core counts them) the model is sent. */
export const MODEL_CHARACTERS = 24_000;

const length_of = (text: string) => [...text].length;
const cut = (text: string, characters: number) =>
  length_of(text) <= characters ? text : [...text].slice(0, Math.max(0, characters)).join('');

/** The last page that states a total; the last page when none does. */
function totals_page(texts: readonly string[]): number {
  for (let index = texts.length - 1; index > 0; index -= 1) {
    if (stated_totals(document_lines(texts[index]!)).length > 0) return index;
  }
  return texts.length - 1;
}

/** The text sent to the model: the whole text when it fits, else the pages that matter most. */
export function model_text(text: string, pages: readonly PositionedPage[]): string {
  if (length_of(text) <= MODEL_CHARACTERS) return text;
  const texts = pages.map((page) => page_text(page.items));
  if (texts.length < 2) return cut(text, MODEL_CHARACTERS);
  const totals = totals_page(texts);
  // The totals page keeps at least half the room when the first page alone would fill it.
  const totals_room = Math.min(length_of(texts[totals]!), MODEL_CHARACTERS / 2);
  const chosen = new Map<number, string>([[0, cut(texts[0]!, MODEL_CHARACTERS - totals_room)]]);
  let room = MODEL_CHARACTERS - length_of(chosen.get(0)!);
  for (const index of [totals, ...texts.keys()]) {
    if (room <= 0) break;
    if (chosen.has(index)) continue;
    const part = cut(texts[index]!, room);
    chosen.set(index, part);
    room -= length_of(part);
  }
  return [...chosen.entries()]
    .sort(([first], [second]) => first - second)
    .map(([, part]) => part)
    .join('');
}
