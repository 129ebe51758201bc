// Choosing one value among what several lines propose: one distinct value is
// taken; between several, only the one the file's name also holds. Otherwise
// nothing, because a wrong value is worse than none.

const key = (value: string) =>
  value
    .toLowerCase()
    .replace(/\s+/gu, ' ')
    .replace(/[.,;:]+$/u, '')
    .trim();

export function unique_choice(values: readonly string[], filename: string): string | undefined {
  const distinct = new Map<string, string>();
  for (const value of values) if (!distinct.has(key(value))) distinct.set(key(value), value);
  if (distinct.size === 1) return values[0];
  const name = filename.toLowerCase();
  const named = [...distinct].filter(([normal]) => normal.length >= 3 && name.includes(normal));
  return named.length === 1 ? named[0][1] : undefined;
}

export { key as choice_key };
