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
        <WindowButton
          label={t('window.minimize')}
          drawing="M2 7.5h10"
          onClick={() => run(() => window_controls.minimise())}
        />
        <WindowButton
          label={maximised ? t('window.restore') : t('window.maximize')}
          drawing={maximised ? 'M2.5 4.5h7v7h-7z M4.5 4.5v-2h7v7h-2' : 'M2.5 2.5h9v9h-9z'}
          onClick={() => run(() => window_controls.toggleMaximise())}
        />
        <WindowButton label={t('window.close')} drawing="M2.5 2.5l9 9 M11.5 2.5l-9 9" closes onClick={close} />
      </div>
    </header>
  );
}

interface WindowButtonProps {
  /** Read out and shown as the tooltip. */
  label: string;
  /** The icon's SVG path on a 14 by 14 grid. */
  drawing: string;
  /** The close button has its own hover colour. */
  closes?: boolean;
  onClick: () => void;
}

function WindowButton({ label, drawing, closes = false, onClick }: WindowButtonProps) {
  return (
    <button
      type="button"
      className={closes ? 'window-button window-button-close' : 'window-button'}
      aria-label={label}
      title={label}
      onClick={onClick}
    >
      <svg viewBox="0 0 14 14" aria-hidden="true">
        <path d={drawing} />
      </svg>
    </button>
  );
}
