// Whether this computer reads scanned quotes, for the pages that say which PDFs
// an import takes. Until the core has answered, only text PDFs are promised.

import { useEffect, useState } from 'react';
import { recognition_support } from '../../platform';

export function useScansReadable(): boolean {
  const [readable, set_readable] = useState(false);
  useEffect(() => {
    let current = true;
    void recognition_support().then(
      (support) => current && set_readable(support.available && support.installed.length > 0),
    );
    return () => {
      current = false;
    };
  }, []);
  return readable;
}
