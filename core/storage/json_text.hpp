#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tendrix::storage {

using Json = nlohmann::ordered_json;

// Compact JSON text (no insignificant white space); empty when the value
// holds text that is not valid UTF-8.
std::optional<std::string> compact_text(const Json& value);

// The parsed value; empty when the text is not valid JSON.
std::optional<Json> parse_text(std::string_view text);

}  // namespace tendrix::storage
