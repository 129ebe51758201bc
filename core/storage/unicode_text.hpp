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

// True when the text is well-formed UTF-8 without control characters (C0,
// DEL, C1), line or paragraph separators, or bidirectional controls and marks
// (U+061C, U+200E, U+200F, U+202A–U+202E, U+2066–U+2069): none belongs in a
// name or a title, and the bidirectional ones can make a text read as another.
// Right-to-left letters are welcome.
bool plain_text(std::string_view text);

// The text with every malformed UTF-8 sequence replaced by U+FFFD.
std::string valid_utf8(std::string_view text);

}  // namespace tendrix::storage
