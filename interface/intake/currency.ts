let codes: ReadonlySet<string> | undefined;

/** True for a three-letter ISO 4217 code known to the internationalisation facility. */
export function is_currency_code(code: string): boolean {
  codes ??= new Set(Intl.supportedValuesOf('currency'));
  return /^[A-Z]{3}$/.test(code) && codes.has(code);
}
