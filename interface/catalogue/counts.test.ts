import { describe, expect, it } from 'vitest';
import { count_text, count_translator, plural_category } from './counts';
import type { Language } from './languages';

describe('plural_category', () => {
  // The language's own rules: Czech and Slovak have "few" for 2–4 only (not 22) and
  // "many" for fractions; German, English, Italian and Spanish tell one from the rest.
  it.each<[Language, number, string]>([
    ['cs', 1, 'one'],
    ['cs', 2, 'few'],
    ['cs', 4, 'few'],
    ['cs', 5, 'other'],
    ['cs', 21, 'other'],
    ['cs', 22, 'other'],
    ['cs', 0, 'other'],
    ['cs', 1.5, 'many'],
    ['sk', 1, 'one'],
    ['sk', 3, 'few'],
    ['sk', 5, 'other'],
    ['sk', 1.5, 'many'],
    ['de', 1, 'one'],
    ['de', 2, 'other'],
    ['de', 0, 'other'],
    ['de', 1.5, 'other'],
    ['en', 1, 'one'],
    ['en', 21, 'other'],
    ['it', 1, 'one'],
    ['es', 0, 'other'],
  ])('puts %s %d in %s', (language, count, category) => {
    expect(plural_category(language, count)).toBe(category);
  });

  it.each<[Language, number, number, string]>([
    ['cs', 2, 4, 'few'],
    ['cs', 1, 4, 'few'],
    ['cs', 3, 5, 'other'],
    ['cs', 4, 4, 'few'],
    ['en', 1, 2, 'other'],
  ])('puts the %s range %d–%d in %s', (language, start, end, category) => {
    expect(plural_category(language, start, end)).toBe(category);
  });
});

describe('count_text', () => {
  it.each<[Language, number, string]>([
    ['cs', 1, 'den'],
    ['cs', 2, 'dny'],
    ['cs', 4, 'dny'],
    ['cs', 5, 'dní'],
    ['cs', 21, 'dní'],
    ['cs', 22, 'dní'],
    ['cs', 0, 'dní'],
    ['cs', 1.5, 'dne'],
    ['sk', 1, 'deň'],
    ['sk', 2, 'dni'],
    ['sk', 5, 'dní'],
    ['sk', 1.5, 'dňa'],
    ['de', 1, 'Tag'],
    ['de', 5, 'Tage'],
    ['de', 1.5, 'Tage'],
    ['en', 1, 'day'],
    ['en', 0, 'days'],
    ['en', 1.5, 'days'],
    ['it', 1, 'giorno'],
    ['it', 2, 'giorni'],
    ['es', 1, 'día'],
    ['es', 21, 'días'],
  ])('gives "days" in %s after %d as %j', (language, count, text) => {
    expect(count_text(language, 'terms.days', count)).toBe(text);
  });

  it.each<[Language, string, number, number | undefined, string]>([
    ['cs', 'terms.workingDays', 1, undefined, 'pracovní den'],
    ['cs', 'terms.workingDays', 2, 4, 'pracovní dny'],
    ['cs', 'terms.workingDays', 5, 8, 'pracovních dní'],
    ['sk', 'terms.workingDays', 1, undefined, 'pracovný deň'],
    ['cs', 'brief.compared', 3, undefined, 'porovnávané nabídky'],
    ['cs', 'brief.compared', 5, undefined, 'porovnávaných nabídek'],
    ['sk', 'brief.compared', 5, undefined, 'porovnávaných ponúk'],
    ['de', 'brief.compared', 1, undefined, 'verglichenes Angebot'],
  ])('gives %s %s after %d (to %s) as %j', (language, key, count, upper, text) => {
    expect(count_text(language, key, count, upper)).toBe(text);
  });

  it('gives an ordinary key its text and an unknown key back unchanged, whatever the count', () => {
    expect(count_text('cs', 'auth.login', 5)).toBe('Přihlásit se');
    expect(count_text('sk', 'terms.unknownWord', 2)).toBe('terms.unknownWord');
    expect(count_text('de', 'constructor', 1)).toBe('constructor');
  });

  it('is bound to its language by count_translator', () => {
    const czech = count_translator('cs');
    count_translator('en');
    expect(czech('terms.daysNet', 30)).toBe('dní netto');
    expect(czech('terms.daysNet', 3)).toBe('dny netto');
  });
});
