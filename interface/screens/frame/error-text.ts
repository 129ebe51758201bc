// A failure reaches the screens as a rejected promise; its text is usually a message key.

export function error_text(failure: unknown): string {
  if (typeof failure === 'string') return failure;
  if (failure instanceof Error) return failure.message;
  return 'error.storage';
}
