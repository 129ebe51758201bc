// The window's own title bar: a drag area with the product mark and name, and the three
// window buttons. Outside the desktop window the buttons do nothing.

import { useEffect, useState, type MouseEvent } from 'react';
import { in_desktop_shell, window_controls } from '../../platform';
import { Mark } from '../frame/mark';
import { useTranslator } from '../language/language';

interface TitleBarProps {
  /** Runs before the window closes (the frame flushes unsaved work); a rejection keeps the window open. */
  beforeClose?: () => Promise<void>;
}

export function TitleBar({ beforeClose }: TitleBarProps) {
  const t = useTranslator();
  const [maximised, set_maximised] = useState(false);
  const [error_key, set_error_key] = useState<string | null>(null);
  const desktop = in_desktop_shell();

  useEffect(() => {
    if (!desktop) return;
    let current = true;
    const read = () => {
      window_controls.isMaximised().then(
        (value) => current && set_maximised(value),
        () => undefined,
      );
    };
    read();
    const stop = window_controls.onResized(read);
    return () => {
      current = false;
      stop();
    };
  }, [desktop]);

  const run = async (action: () => unknown) => {
    if (!desktop) return;
    set_error_key(null);
    try {
      await action();
    } catch {
      set_error_key('window.error');
    }
  };

  const close = async () => {
    if (!desktop) return;
    set_error_key(null);
    try {
      if (beforeClose) await beforeClose();
      await window_controls.close();
    } catch {
      set_error_key('history.saveError');
    }
  };

  const start_drag = (event: MouseEvent<HTMLDivElement>) => {
    if (desktop && event.button === 0) window_controls.startDrag(event.nativeEvent);
  };

  return (
    <header className="title-bar">
      <div className="title-bar-drag" onMouseDown={start_drag}>
        <Mark size={19} />
        <span className="title-bar-name">Tendrix</span>
        <span className="title-bar-caption">{t('Local workspace')}</span>
      </div>
      {error_key && (
        <p className="title-bar-error" role="alert">
          {t(error_key)}
        </p>
      )}
      <div className="title-bar-buttons">
        <button
          type="button"
          className="window-button"
          aria-label={t('window.minimize')}
          title={t('window.minimize')}
          onClick={() => run(() => window_controls.minimise())}
        >
          <svg viewBox="0 0 14 14" aria-hidden="true">
            <path d="M2 7.5h10" />
          </svg>
        </button>
        <button
          type="button"
          className="window-button"
          aria-label={maximised ? t('window.restore') : t('window.maximize')}
          title={maximised ? t('window.restore') : t('window.maximize')}
          onClick={() => run(() => window_controls.toggleMaximise())}
        >
          {maximised ? (
            <svg viewBox="0 0 14 14" aria-hidden="true">
              <path d="M2.5 4.5h7v7h-7z M4.5 4.5v-2h7v7h-2" />
            </svg>
          ) : (
            <svg viewBox="0 0 14 14" aria-hidden="true">
              <path d="M2.5 2.5h9v9h-9z" />
            </svg>
          )}
        </button>
        <button
          type="button"
          className="window-button window-button-close"
          aria-label={t('window.close')}
          title={t('window.close')}
          onClick={close}
        >
          <svg viewBox="0 0 14 14" aria-hidden="true">
            <path d="M2.5 2.5l9 9 M11.5 2.5l-9 9" />
          </svg>
        </button>
      </div>
    </header>
  );
}
