// Placeholder until the command channel lands.
export function invoke<T>(command: string, args: Record<string, unknown>): Promise<T> {
  const handler = (window as any).webkit?.messageHandlers?.tendrix;
  if (!handler) return Promise.reject('error.desktop');
  return handler.postMessage({ command, args }) as Promise<T>;
}
