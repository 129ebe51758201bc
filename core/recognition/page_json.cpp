/*
 * Turns a recognised page into ordered JSON whose keys keep the order in which they are inserted.
 */
#include "recognition/page_json.hpp"

#include <cmath>

namespace tendrix::recognition {

nlohmann::ordered_json page_json(const RecognisedPage& page) {
  auto words = nlohmann::ordered_json::array();
  for (const Word& word : page.words) {
    // Confidence is rounded to one decimal: 87.46 becomes round(874.6) / 10 = 87.5.
    words.push_back({{"text", word.text},
                     {"left", word.left},
                     {"top", word.top},
                     {"width", word.width},
                     {"height", word.height},
                     {"baseline", word.baseline},
                     {"confidence", std::round(word.confidence * 10) / 10},
                     {"lineEnd", word.line_end}});
  }
  // The page size and the word boxes stay in pixels of the page image.
  return {{"width", page.width}, {"height", page.height}, {"language", page.language}, {"words", std::move(words)}};
}

}  // namespace tendrix::recognition
