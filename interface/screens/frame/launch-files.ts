// A start with quote PDFs ("Open with Tendrix") opens a new comparison with them once the
// frame is first shown. The files are taken from the core once per program start, so a
// later sign-in does not open them again.

import { useEffect } from 'react';
import { take_launch_files } from '../../platform/launch_files';
import { launch_selection, type LaunchSelection } from '../workspace/launch';

let taken: Promise<LaunchSelection | null> | null = null;

export function useLaunchFiles(open: (selection: LaunchSelection) => void): void {
  useEffect(() => {
    let shown = true;
    taken ??= take_launch_files().then(launch_selection, () => null);
    void taken.then((selection) => {
      if (!selection || !shown) return;
      taken = Promise.resolve(null);
      open(selection);
    });
    return () => {
      shown = false;
    };
    // Once per frame: `open` only sets the frame's state.
  }, []);
}
