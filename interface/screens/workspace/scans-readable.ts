// Whether this computer reads scanned quotes, for the pages that say which PDFs
// an import takes. Until the core has answered, only text PDFs are promised.

import { useEffect, useState } from 'react';
import { recognitionSupport } from '../../platform';

export function useScansReadable(): boolean {
  const [readable, setReadable] = useState(false);
  useEffect(() => {
    let current = true;
    void recognitionSupport().then(
      (support) => current && setReadable(support.available && support.installed.length > 0),
    );
    return () => {
      current = false;
    };
  }, []);
  return readable;
}
