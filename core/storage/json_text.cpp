#include "storage/json_text.hpp"

#include <limits>

#include "base/ordered_parse.hpp"

namespace tendrix::storage {

std::optional<std::string> compact_text(const Json& value) {
  try {
    return value.dump();
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::optional<Json> parse_text(std::string_view text) {
  // Stored text was checked when it was saved: no limit on its members.
  auto value = ordered_parse::parse(text, std::numeric_limits<std::size_t>::max());
  if (!value) return std::nullopt;
  return std::move(*value);
}

}  // namespace tendrix::storage
