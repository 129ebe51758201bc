// Catalogue texts with named parts ("Show {value} in {supplier}'s document").

/** The text with each {name} replaced by its part; an unknown name stays as written. */
export function filled(text: string, parts: Readonly<Record<string, string>>): string {
  return text.replace(/\{(\w+)\}/g, (whole, name: string) => parts[name] ?? whole);
}
