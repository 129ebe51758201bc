// A labelled control of a settings section: the label names the control by its id, so a
// click on the label focuses it and a screen reader reads the label with it.

import type { ReactNode } from 'react';

interface SettingsFieldProps {
  label: string;
  /** The id of the control inside, which the label names. */
  controlId: string;
  children: ReactNode;
}

export function SettingsField({ label, controlId, children }: SettingsFieldProps) {
  return (
    <div className="field">
      <label className="field-label" htmlFor={controlId}>
        {label}
      </label>
      {children}
    </div>
  );
}
