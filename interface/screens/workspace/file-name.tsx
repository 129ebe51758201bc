// A file name that wraps between its parts ("supplier_quotation" · ".pdf"), never
// inside a word, when the column is too narrow for it.

import { Fragment } from 'react';

// A break is allowed after "_", "-" and space, and before a dot, so the extension stays whole.
const PARTS = /\.?[^_\-. ]+[_\- ]*/g;

export function FileName({ name }: { name: string }) {
  const found = name.match(PARTS) ?? [];
  const parts = found.join('') === name ? found : [name];
  return (
    <span className="file-name">
      {parts.map((part, position) => (
        <Fragment key={position}>
          {position > 0 && <wbr />}
          {part}
        </Fragment>
      ))}
    </span>
  );
}
