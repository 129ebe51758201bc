// A fault while a screen is drawn: instead of an empty window, say what happened in plain
// words, save the open work, and offer one way on. React keeps drawing everything outside
// this boundary, so the frame around a failed page stays usable.

import { Component, type ErrorInfo, type ReactNode } from 'react';
import './screen-fault.css';

type SaveState = 'saving' | 'saved' | 'failed' | 'none';

interface ScreenFaultProps {
  children: ReactNode;
  t: (key: string) => string;
  /** The way on: its label's key and what it does; the boundary draws its children again after it. */
  recoverKey: 'fault.home' | 'fault.restart';
  onRecover: () => void;
  /** Saves the open work (the frame's before-close step); absent where nothing is open. */
  saveWork?: () => Promise<void>;
}

interface ScreenFaultState {
  fault: Error | null;
  saved: SaveState;
}

export class ScreenFault extends Component<ScreenFaultProps, ScreenFaultState> {
  override state: ScreenFaultState = { fault: null, saved: 'none' };

  static getDerivedStateFromError(fault: unknown): Partial<ScreenFaultState> {
    return { fault: fault instanceof Error ? fault : new Error(String(fault)) };
  }

  override componentDidCatch(fault: unknown, info: ErrorInfo): void {
    console.error('A screen failed while it was drawn', fault, info.componentStack);
    const { saveWork } = this.props;
    if (!saveWork) return;
    this.setState({ saved: 'saving' });
    saveWork().then(
      () => this.setState({ saved: 'saved' }),
      () => this.setState({ saved: 'failed' }),
    );
  }

  private recover = () => {
    this.setState({ fault: null, saved: 'none' });
    this.props.onRecover();
  };

  override render() {
    const { fault, saved } = this.state;
    if (fault === null) return this.props.children;
    const { t, recoverKey } = this.props;
    const saved_line =
      saved === 'saving'
        ? t('fault.saving')
        : saved === 'saved'
          ? t('fault.saved')
          : saved === 'failed'
            ? t('history.saveError')
            : '';
    return (
      <section
        className="screen-fault pane"
        role="alert"
        aria-labelledby="screen-fault-title"
        data-testid="screen-fault"
      >
        <h2 id="screen-fault-title">{t('fault.title')}</h2>
        <p>{t('fault.text')}</p>
        <p
          role="status"
          className={saved === 'failed' ? 'screen-fault-saved screen-fault-unsaved' : 'screen-fault-saved'}
          data-testid="screen-fault-saved"
        >
          {saved_line}
        </p>
        <button type="button" className="button-primary" onClick={this.recover} disabled={saved === 'saving'}>
          {t(recoverKey)}
        </button>
        <details className="screen-fault-details">
          <summary>{t('fault.details')}</summary>
          <code className="selectable">{`${fault.name}: ${fault.message}`}</code>
        </details>
      </section>
    );
  }
}
