// The product mark, drawn inline so it is there at the first render at any size.

interface MarkProps {
  size: number;
  /** Text for assistive technology; without it the mark is decoration. */
  label?: string;
  className?: string;
}

export function Mark({ size, label, className }: MarkProps) {
  return (
    <img
      className={className ? `mark ${className}` : 'mark'}
      src="/tendrix.svg"
      width={size}
      height={size}
      alt={label ?? ''}
      draggable={false}
    />
  );
}
