// One line of the shell's error panel. It keeps the message key (and the file it
// concerns) rather than a text, so the panel reads in whichever language is current.

import type { Translator } from '../../catalogue';

export interface ErrorLine {
  key: string;
  file?: string;
}

export function error_line_text(line: ErrorLine, t: Translator): string {
  return line.file === undefined ? t(line.key) : `${line.file}: ${t(line.key)}`;
}
