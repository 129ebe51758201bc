#pragma once

#include <nlohmann/json.hpp>

#include "recognition/recognition.hpp"

namespace tendrix::recognition {

// A recognised page as the interface reads it: its size in pixels, the language
// that read it and its words with their boxes, confidence to one decimal.
nlohmann::ordered_json page_json(const RecognisedPage& page);

}  // namespace tendrix::recognition
