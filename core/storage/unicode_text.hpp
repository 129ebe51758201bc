#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tendrix::storage {

// The text without characters of the Unicode White_Space property at either end.
std::string trim_white_space(std::string_view text);

// The Unicode default lower-case mapping of every character.
std::string to_lower_case(std::string_view text);

// The number of Unicode scalar values; a malformed byte counts as one.
std::size_t count_characters(std::string_view text);

// The text with every malformed UTF-8 sequence replaced by U+FFFD.
std::string valid_utf8(std::string_view text);

}  // namespace tendrix::storage
