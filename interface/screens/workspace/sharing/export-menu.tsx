// "Export table…": a small menu with the two spreadsheet formats. Arrow keys move
// between them, Escape closes it and gives the focus back to the button.

import { useEffect, useId, useRef, useState, type KeyboardEvent } from 'react';

export type TableFormat = 'csv' | 'xlsx';

interface ExportMenuProps {
  t: (key: string) => string;
  disabled: boolean;
  onChoose: (format: TableFormat) => void;
}

const FORMATS: Array<{ format: TableFormat; key: string }> = [
  { format: 'csv', key: 'sharing.csv' },
  { format: 'xlsx', key: 'sharing.xlsx' },
];

export function ExportMenu({ t, disabled, onChoose }: ExportMenuProps) {
  const [open, set_open] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  const items = useRef<Array<HTMLButtonElement | null>>([]);
  const container = useRef<HTMLDivElement>(null);
  const menu_id = useId();

  useEffect(() => {
    if (open) items.current[0]?.focus();
  }, [open]);

  // A click anywhere else closes the menu.
  useEffect(() => {
    if (!open) return undefined;
    const close = (event: MouseEvent) => {
      if (!container.current?.contains(event.target as Node)) set_open(false);
    };
    globalThis.document.addEventListener('mousedown', close);
    return () => globalThis.document.removeEventListener('mousedown', close);
  }, [open]);

  const close_and_focus = () => {
    set_open(false);
    button.current?.focus();
  };

  const on_menu_key = (event: KeyboardEvent) => {
    const focused = items.current.findIndex((item) => item === globalThis.document.activeElement);
    const move = (next: number) => {
      event.preventDefault();
      items.current[(next + FORMATS.length) % FORMATS.length]?.focus();
    };
    if (event.key === 'ArrowDown') move(focused + 1);
    else if (event.key === 'ArrowUp') move(focused - 1);
    else if (event.key === 'Home') move(0);
    else if (event.key === 'End') move(FORMATS.length - 1);
    else if (event.key === 'Escape') {
      event.preventDefault();
      close_and_focus();
    } else if (event.key === 'Tab') set_open(false);
  };

  return (
    <div className="sharing-menu" ref={container}>
      <button
        ref={button}
        type="button"
        className="button-secondary"
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? menu_id : undefined}
        disabled={disabled}
        onClick={() => set_open((shown) => !shown)}
        onKeyDown={(event) => {
          if (event.key === 'ArrowDown' && !open) {
            event.preventDefault();
            set_open(true);
          }
        }}
      >
        {t('sharing.exportTable')}
      </button>
      {open && (
        <div
          id={menu_id}
          role="menu"
          aria-label={t('sharing.formats')}
          className="sharing-menu-list menu-surface"
          onKeyDown={on_menu_key}
        >
          {FORMATS.map(({ format, key }, index) => (
            <button
              key={format}
              ref={(element) => {
                items.current[index] = element;
              }}
              type="button"
              role="menuitem"
              className="menu-option sharing-menu-item"
              data-format={format}
              onClick={() => {
                close_and_focus();
                onChoose(format);
              }}
            >
              {t(key)}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
