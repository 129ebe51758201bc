// One line of the frame's error panel. It keeps the message key (and the file it
// concerns) rather than a text, so the panel reads in whichever language is current.

import type { Translator } from '../../catalogue';
import { reason_text } from './error-text';

export interface ErrorLine {
  key: string;
  file?: string;
}

export function error_line_text(line: ErrorLine, t: Translator): string {
  const text = reason_text(line.key, t);
  return line.file === undefined ? text : `${line.file}: ${text}`;
}
