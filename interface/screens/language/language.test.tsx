// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LanguageProvider, stored_language, useLanguage } from './language';

afterEach(cleanup);
beforeEach(() => localStorage.clear());

function Probe() {
  const { language, setLanguage, t } = useLanguage();
  return (
    <button type="button" onClick={() => setLanguage('es')}>
      {language}:{t('Dashboard')}
    </button>
  );
}

describe('the starting language', () => {
  it.each([
    ['de', 'de'],
    ['es', 'es'],
    ['fr', 'en'],
    ['', 'en'],
    ['DE', 'en'],
    [null, 'en'],
  ])('stored %j starts as %s', (stored, language) => {
    if (stored !== null) localStorage.setItem('tendrix.language', stored);
    expect(stored_language()).toBe(language);
  });

  it('is English when local storage cannot be read', () => {
    expect(
      stored_language(() => {
        throw new DOMException('denied', 'SecurityError');
      }),
    ).toBe('en');
  });
});

describe('the language provider', () => {
  it('starts from local storage, sets the document language and writes every change back', async () => {
    localStorage.setItem('tendrix.language', 'de');
    render(
      <LanguageProvider>
        <Probe />
      </LanguageProvider>,
    );
    expect(screen.getByRole('button').textContent).toBe('de:Übersicht');
    expect(document.documentElement.lang).toBe('de');
    await userEvent.click(screen.getByRole('button'));
    expect(screen.getByRole('button').textContent).toBe('es:Resumen');
    expect(document.documentElement.lang).toBe('es');
    expect(localStorage.getItem('tendrix.language')).toBe('es');
  });

  it('keeps working when local storage refuses writes', async () => {
    const set_item = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    render(
      <LanguageProvider initial="cs">
        <Probe />
      </LanguageProvider>,
    );
    await userEvent.click(screen.getByRole('button'));
    expect(screen.getByRole('button').textContent).toBe('es:Resumen');
    set_item.mockRestore();
  });
});
