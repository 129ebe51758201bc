// Recognising a scanned page in the document's own language. The first page is
// read in the interface language; when its words say the document is in another
// installed language, the page is read once more in that one, and the
// document's later pages are read in it straight away. One language per
// reading: a second one read alongside costs time and, on quotes, lost letters
// that the document's own language keeps.

import { document_language } from './document_language';
import { is_recognised_image, type RecognisedImage } from './recognised_page';
import { recognition_languages } from './recognition_languages';

/** Has the page image recognised with these languages, the first ones reading it. */
export type RecogniseWith = (languages: string[]) => Promise<RecognisedImage>;

/**
 * The page's recognised words, with `language` set to the document's language as
 * far as it is known, for the next page to start from. `known` is the language an
 * earlier page of the same document settled.
 */
export async function recognise_in_document_language(
  recognise_with: RecogniseWith,
  interface_language: string,
  installed: readonly string[],
  known?: string,
): Promise<RecognisedImage> {
  const first = recognition_languages(interface_language, installed, known).slice(0, 1);
  const image = await recognise_with(first);
  const reading = first[0];
  if (!is_recognised_image(image)) return image;
  if (known !== undefined || reading === undefined) return { ...image, language: reading };
  const guessed = document_language(
    image.words.map((word) => word.text),
    installed,
  );
  if (guessed === null || guessed === reading) return { ...image, language: reading };
  const again = await recognise_with([guessed]);
  return { ...again, language: guessed };
}
