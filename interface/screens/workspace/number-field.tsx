// A number field that keeps what the user types (such as "0." on the way to "0.5")
// while the document holds the number.

import { useEffect, useState, type InputHTMLAttributes } from 'react';

interface NumberFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'type'> {
  value: number | null;
  onTyped: (typed: string) => void;
}

function textOf(value: number | null): string {
  return value === null || !Number.isFinite(value) ? '' : String(value);
}

export function NumberField({ value, onTyped, className, ...rest }: NumberFieldProps) {
  const [text, setText] = useState(() => textOf(value));

  // A change from elsewhere (another control, a replaced offer) shows the new number.
  useEffect(() => {
    setText((current) => {
      const shown = current.trim() === '' ? null : Number(current);
      return shown === value || (shown === null && value === null) ? current : textOf(value);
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
        setText(event.currentTarget.value);
        onTyped(event.currentTarget.value);
      }}
    />
  );
}
