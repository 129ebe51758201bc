// A number field that keeps what the user types (such as "0." on the way to "0.5")
// while the document holds the number.

import { useEffect, useState, type InputHTMLAttributes } from 'react';

interface NumberFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'type'> {
  value: number | null;
  onTyped: (typed: string) => void;
}

function text_of(value: number | null): string {
  return value === null || !Number.isFinite(value) ? '' : String(value);
}

export function NumberField({ value, onTyped, className, ...rest }: NumberFieldProps) {
  const [text, set_text] = useState(() => text_of(value));

  // A change from elsewhere (another control, a replaced offer) shows the new number.
  useEffect(() => {
    set_text((current) => {
      const shown = current.trim() === '' ? null : Number(current);
      return shown === value || (shown === null && value === null) ? current : text_of(value);
    });
  }, [value]);

  return (
    <input
      {...rest}
      type="number"
      step="any"
      className={className ?? 'text-field workspace-number'}
      value={text}
      onChange={(event) => {
        set_text(event.currentTarget.value);
        onTyped(event.currentTarget.value);
      }}
    />
  );
}
