// The language picker: a button naming the current language that opens a list box of
// the six languages. It stores nothing; its owner decides what a choice does.

import { useEffect, useId, useRef, useState, type KeyboardEvent } from 'react';
import { LANGUAGES, language_name, type Language } from '../../catalogue';
import { useLanguage } from './language';

interface LanguagePickerProps {
  onChoose: (language: Language) => void;
  className?: string;
}

export function LanguagePicker({ onChoose, className }: LanguagePickerProps) {
  const { language, t } = useLanguage();
  const [open, set_open] = useState(false);
  const root = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  const options = useRef<(HTMLButtonElement | null)[]>([]);
  const list_id = useId();
  const description_id = useId();

  useEffect(() => {
    if (!open) return;
    const close_outside = (event: Event) => {
      if (root.current && !root.current.contains(event.target as Node)) set_open(false);
    };
    document.addEventListener('pointerdown', close_outside);
    return () => document.removeEventListener('pointerdown', close_outside);
  }, [open]);

  const close_and_focus = () => {
    set_open(false);
    button.current?.focus();
  };

  const choose = (code: Language) => {
    onChoose(code);
    close_and_focus();
  };

  const on_key_down = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Escape') {
      if (open) event.stopPropagation();
      event.preventDefault();
      close_and_focus();
      return;
    }
    if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
    event.preventDefault();
    if (!open) {
      set_open(true);
      return;
    }
    const count = LANGUAGES.length;
    const focused = options.current.findIndex((option) => option === document.activeElement);
    // From the button, Down starts at the first language and Up at the last.
    const next =
      focused < 0
        ? event.key === 'ArrowDown'
          ? 0
          : count - 1
        : (focused + (event.key === 'ArrowDown' ? 1 : -1) + count) % count;
    options.current[next]?.focus();
  };

  return (
    <div ref={root} className={className ? `language-picker ${className}` : 'language-picker'} onKeyDown={on_key_down}>
      <button
        ref={button}
        type="button"
        className="language-picker-button"
        aria-label={t('settings.language')}
        aria-describedby={description_id}
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? list_id : undefined}
        onClick={() => set_open((was) => !was)}
      >
        <span>{language_name(language)}</span>
        <span className="language-picker-chevron" aria-hidden="true">
          ⌄
        </span>
      </button>
      {/* The name hides the shown language from screen readers; the description tells it. */}
      <span id={description_id} hidden>
        {t('access.currentLanguage')}: {language_name(language)}
      </span>
      {open && (
        <div id={list_id} role="listbox" className="language-picker-list" aria-label={t('settings.language')}>
          {LANGUAGES.map((choice, index) => {
            const selected = choice.code === language;
            return (
              <button
                key={choice.code}
                ref={(element) => {
                  options.current[index] = element;
                }}
                type="button"
                role="option"
                lang={choice.code}
                aria-selected={selected}
                tabIndex={-1}
                className="menu-option language-picker-option"
                onClick={() => choose(choice.code)}
              >
                <span className="language-picker-check" aria-hidden="true">
                  {selected ? '✓' : ''}
                </span>
                {choice.name}
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}
