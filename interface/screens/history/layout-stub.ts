// jsdom lays nothing out, so every element is 0 px high and a virtual list would show
// nothing. Tests of the history list give the scrolling area and the entries a height.

export interface StubbedLayout {
  restore: () => void;
}

export function stub_layout({ viewport = 600, entry = 74 }: { viewport?: number; entry?: number } = {}): StubbedLayout {
  const prototype = HTMLElement.prototype;
  const client = Object.getOwnPropertyDescriptor(Element.prototype, 'clientHeight');
  const offset = Object.getOwnPropertyDescriptor(prototype, 'offsetHeight');
  Object.defineProperty(prototype, 'clientHeight', { configurable: true, get: () => viewport });
  // Content taller than any list here, so no scroll position counts as beyond the end.
  Object.defineProperty(prototype, 'scrollHeight', { configurable: true, get: () => 1e9 });
  Object.defineProperty(prototype, 'offsetHeight', {
    configurable: true,
    get(this: HTMLElement) {
      return this.classList.contains('history-entry') ? entry : 0;
    },
  });
  return {
    restore: () => {
      delete (prototype as { clientHeight?: number }).clientHeight;
      delete (prototype as { scrollHeight?: number }).scrollHeight;
      if (client) Object.defineProperty(Element.prototype, 'clientHeight', client);
      if (offset) Object.defineProperty(prototype, 'offsetHeight', offset);
      else delete (prototype as { offsetHeight?: number }).offsetHeight;
    },
  };
}
