#pragma once

#include <cstddef>
#include <string_view>

namespace tendrix::json_nesting {

// The deepest nesting of arrays and objects a call may carry. Copying and
// comparing a parsed value recurses once per level, so a call nested tens of
// thousands of levels deep would overflow the stack; no document of this
// program comes near this depth.
inline constexpr std::size_t deepest_call = 64;

// True when the JSON text nests arrays and objects deeper than `limit`,
// counted without parsing or recursing: brackets inside strings do not count.
// Malformed text is left for the parser to refuse.
constexpr bool deeper_than(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

}  // namespace tendrix::json_nesting
