// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Language } from '../../catalogue';
import { LanguageProvider, useLanguage } from './language';
import { LanguagePicker } from './picker';

afterEach(cleanup);

function show_picker(language: Language = 'en') {
  const on_choose = vi.fn();
  const user = userEvent.setup();
  render(
    <LanguageProvider initial={language}>
      <LanguagePicker onChoose={on_choose} />
      <p>elsewhere</p>
    </LanguageProvider>,
  );
  const button = screen.getByRole('button', { name: language === 'en' ? 'Language' : /./ });
  return { user, onChoose: on_choose, button };
}

const options = () => screen.getAllByRole('option');

describe('the language picker', () => {
  it('names the current language, announces a list box and lists six languages with the current one checked', async () => {
    const { user, button } = show_picker('sk');
    expect(button.textContent).toBe('Slovenčina⌄');
    expect(button.getAttribute('aria-haspopup')).toBe('listbox');
    expect(button.getAttribute('aria-expanded')).toBe('false');
    await user.click(button);
    expect(button.getAttribute('aria-expanded')).toBe('true');
    expect(options().map((option) => option.textContent)).toEqual([
      'English',
      'Čeština',
      '✓Slovenčina',
      'Deutsch',
      'Italiano',
      'Español',
    ]);
    expect(options().map((option) => option.getAttribute('aria-selected'))).toEqual([
      'false',
      'false',
      'true',
      'false',
      'false',
      'false',
    ]);
  });

  it('reports a choice, closes and gives the focus back to the button', async () => {
    const { user, button, onChoose } = show_picker();
    await user.click(button);
    await user.click(screen.getByRole('option', { name: 'Italiano' }));
    expect(onChoose).toHaveBeenCalledWith('it');
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(document.activeElement).toBe(button);
  });

  it('opens on Down or Up, and closes on Escape with the focus on the button', async () => {
    for (const key of ['{ArrowDown}', '{ArrowUp}']) {
      const { user, button } = show_picker();
      button.focus();
      await user.keyboard(key);
      expect(screen.getByRole('listbox')).toBeTruthy();
      expect(document.activeElement).toBe(button);
      await user.keyboard('{ArrowDown}{ArrowDown}');
      expect(document.activeElement).toBe(options()[1]);
      await user.keyboard('{Escape}');
      expect(screen.queryByRole('listbox')).toBeNull();
      expect(document.activeElement).toBe(button);
      cleanup();
    }
  });

  it('wraps from the first language to the last with Up, and from the last to the first with Down', async () => {
    const { user, button } = show_picker();
    button.focus();
    await user.keyboard('{ArrowDown}{ArrowDown}');
    expect(document.activeElement).toBe(options()[0]);
    await user.keyboard('{ArrowUp}');
    expect(document.activeElement).toBe(options()[5]);
    await user.keyboard('{ArrowDown}');
    expect(document.activeElement).toBe(options()[0]);
    await user.keyboard('{Enter}');
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  it('keeps the name "Language" and describes the language shown, also after a change', async () => {
    // An owner that switches at once, as the gate does.
    function Switching() {
      const { setLanguage } = useLanguage();
      return <LanguagePicker onChoose={setLanguage} />;
    }
    const user = userEvent.setup();
    render(
      <LanguageProvider initial="en">
        <Switching />
      </LanguageProvider>,
    );
    expect(screen.getByRole('button', { name: 'Language', description: 'Current language: English' })).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Language' }));
    await user.click(screen.getByRole('option', { name: 'Deutsch' }));
    expect(screen.getByRole('button', { name: 'Sprache', description: 'Aktuelle Sprache: Deutsch' })).toBeTruthy();
  });

  it('closes when the pointer is pressed outside it', async () => {
    const { user, button, onChoose } = show_picker();
    await user.click(button);
    await user.click(screen.getByText('elsewhere'));
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(onChoose).not.toHaveBeenCalled();
  });
});
