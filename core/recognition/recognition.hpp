#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.hpp"

// Reading a scanned page on this machine. The interface renders the page to
// an image and sends it once; the words come back with their boxes so that a
// scan is read as any other page. Nothing is written to disk.
namespace tendrix::recognition {

namespace keys = error_keys::recognition;

// The largest base64 text taken: a grey A3 page at 300 dpi as PNG stays far below.
inline constexpr std::size_t largest_image_text = 48 * 1024 * 1024;
// The largest decoded image: an A3 page at 300 dpi, with room to spare.
inline constexpr std::size_t most_pixels = 40'000'000;
// The longest side of an image taken: an A3 page at 300 dpi is 4,961 pixels.
inline constexpr std::uint32_t longest_side = 12'000;

// A word in pixels of the page image, origin at its top-left corner.
struct Word {
  std::string text;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // The baseline of the word's line at the word, from the top of the image.
  int baseline = 0;
  // Tesseract's confidence, 0 to 100.
  float confidence = 0;
  // The recognised line ends after this word.
  bool line_end = false;
};

struct RecognisedPage {
  int width = 0;
  int height = 0;
  std::vector<Word> words;
  // The language data that read most of the page (a Tesseract code, "eng").
  std::string language;
};

// The PNG bytes of a base64 text, checked for size.
Result<std::vector<unsigned char>> decoded_image(std::string_view base64);

// Whether this build can recognise pages at all.
bool available();

// The folder of Tesseract's language data: TESSDATA_PREFIX, else Debian's.
std::filesystem::path language_folder();

// The installed language data of `folder` among the languages Tesseract is
// asked for, in Tesseract's codes ("eng", "deu"), sorted.
std::vector<std::string> installed_languages(const std::filesystem::path& folder);

// The asked languages (Tesseract codes, in order of preference) that are
// installed, in the same order, each once.
std::vector<std::string> usable_languages(const std::vector<std::string>& asked,
                                          const std::vector<std::string>& installed);

// Recognises one page image (PNG bytes) rendered at `resolution` dots per
// inch. The first two languages read the page; where most of their words are
// doubtful, the other languages read those words again and the one that
// Tesseract is surest of wins.
Result<RecognisedPage> recognise_page(const std::vector<unsigned char>& png, const std::vector<std::string>& languages,
                                      int resolution);

}  // namespace tendrix::recognition
