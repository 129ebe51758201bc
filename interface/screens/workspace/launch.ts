// What a start with quote PDFs ("Open with Tendrix") turns into: the files
// chosen for a new comparison, whether it starts at once, and one line for
// each file or rule that kept it from starting.

import type { LaunchedFile } from '../../platform/launch_files';
import type { ErrorLine } from '../frame/error-line';
import { FILE_TOO_LARGE } from '../../intake/read_pdf_text';
import { MAXIMUM_FILES, NOT_PDF_MESSAGE, TOO_MANY_MESSAGE } from './picker';

const MINIMUM_FILES = 2;

interface LaunchedPdf {
  name: string;
  bytes: Uint8Array<ArrayBuffer>;
}

export interface LaunchSelection {
  /** The readable PDFs, in the order given, one per name, at most five. */
  files: LaunchedPdf[];
  /** True when two to five PDFs were given and none was refused. */
  compareAtOnce: boolean;
  /** Why it does not start at once; empty when it does. */
  problems: ErrorLine[];
}

const REFUSAL_KEYS = {
  notPdf: NOT_PDF_MESSAGE,
  tooLarge: FILE_TOO_LARGE,
  unreadable: 'launch.unreadable',
} as const;

function decoded(content: string): Uint8Array<ArrayBuffer> {
  const text = atob(content);
  const bytes = new Uint8Array(text.length);
  for (let index = 0; index < text.length; index += 1) bytes[index] = text.charCodeAt(index);
  return bytes;
}

/** Null when the program was started without files. */
export function launch_selection(launched: readonly LaunchedFile[]): LaunchSelection | null {
  if (launched.length === 0) return null;
  const files: LaunchedPdf[] = [];
  const problems: ErrorLine[] = [];
  let too_many = false;
  for (const file of launched) {
    if ('refused' in file) {
      if (file.refused === 'tooMany') too_many = true;
      else problems.push({ key: REFUSAL_KEYS[file.refused], file: file.name });
    } else if (files.some((chosen) => chosen.name === file.name)) {
      // The picker keeps one file per name.
      continue;
    } else if (files.length === MAXIMUM_FILES) {
      too_many = true;
    } else {
      files.push({ name: file.name, bytes: decoded(file.content) });
    }
  }
  if (too_many) problems.push({ key: TOO_MANY_MESSAGE });
  if (files.length < MINIMUM_FILES) problems.push({ key: 'launch.tooFew' });
  return { files, compareAtOnce: problems.length === 0, problems };
}
