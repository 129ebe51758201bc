// How a price trend reads on its card.

/** The change since the first price: "+" for a rise, the language's digits, then "%". */
export function change_text(change: number, format_number: (value: number) => string): string {
  // A fall that rounds to nothing must not read "-0%".
  const value = change === 0 ? 0 : change;
  return `${value > 0 ? '+' : ''}${format_number(value)}%`;
}
