import { describe, expect, it } from 'vitest';
import { complete_quote } from './quote_fixture';
import { comparison_title } from './title';

const quote = (supplier: string | null, item: string | null) => complete_quote({ supplier, item });

describe("a new comparison's name", () => {
  it.each([
    [
      'the first product read',
      [quote('A', null), quote('B', 'Oak boards 27 mm\nplaned')],
      'Oak boards 27 mm · 14/12/2026',
    ],
    [
      'the suppliers without a product',
      [quote('Alpha', null), quote('Beta', ' '), quote('Alpha', null)],
      'Alpha · Beta · 14/12/2026',
    ],
    ['three suppliers of five', ['A', 'B', 'C', 'D', 'E'].map((name) => quote(name, null)), 'A · B · C … · 14/12/2026'],
    ['the general name with neither', [quote(null, null), quote(null, null)], 'Quote comparison · 14/12/2026'],
  ])('says %s', (_case, quotes, title) => {
    expect(comparison_title(quotes, 'Quote comparison', '14/12/2026')).toBe(title);
  });

  it('cuts a long product at a word', () => {
    const item = `Galvanised steel brackets ${'with reinforced corners '.repeat(5)}`;
    const title = comparison_title([quote('A', item)], 'Quote comparison', '14/12/2026');
    expect(title).toMatch(/^Galvanised steel brackets with reinforced corners .*[a-z]… · 14\/12\/2026$/);
    expect(title.length).toBeLessThanOrEqual(80 + ' · 14/12/2026'.length);
  });
});
