// The dashboard greets by the local hour.

export const GREETING_REFRESH_MS = 60_000;

export function greeting_key(hour: number): 'home.morning' | 'home.afternoon' | 'home.evening' {
  if (hour < 12) return 'home.morning';
  if (hour < 18) return 'home.afternoon';
  return 'home.evening';
}
