// The quote PDFs the program was started with ("Open with Tendrix" in a file
// manager). The page cannot name a path: the core hands over the files named
// on its command line, once, as bytes.

import { invoke } from './index';

/** One file as the core hands it over: its bytes (Base64), or the reason it was refused. */
export type LaunchedFile =
  | { name: string; size: number; content: string }
  | { name: string; refused: 'notPdf' | 'tooLarge' | 'unreadable' | 'tooMany' };

/** The files named at launch; empty after the first call, and outside the desktop window. */
export async function take_launch_files(): Promise<LaunchedFile[]> {
  const answer = await invoke<{ files: LaunchedFile[] }>('take_launch_files');
  return answer.files;
}
