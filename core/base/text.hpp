#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace tendrix::text {

// Unicode White_Space characters (spaces, tabs, line breaks, the other
// space separators).
constexpr bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

// Decodes the UTF-8 sequence at `position`; returns the code point and its
// length in bytes. A malformed byte counts as one character of its own.
constexpr std::pair<char32_t, std::size_t> decode_at(std::string_view text, std::size_t position) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(position);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
  if (length == 0 || position + length > text.size()) return {0xfffd, 1};
  char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1f) : length == 3 ? (lead & 0x0f) : (lead & 0x07);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(position + i) & 0xc0) != 0x80) return {0xfffd, 1};
    code = (code << 6) | (byte(position + i) & 0x3f);
  }
  return {code, length};
}

// The text without leading and trailing Unicode white space.
constexpr std::string_view trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto [code, length] = decode_at(text, begin);
    if (!is_white_space(code)) break;
    begin += length;
  }
  std::size_t end = begin;
  for (std::size_t position = begin; position < text.size();) {
    const auto [code, length] = decode_at(text, position);
    position += length;
    if (!is_white_space(code)) end = position;
  }
  return text.substr(begin, end - begin);
}

constexpr std::size_t count_code_points(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t position = 0; position < text.size(); ++count) position += decode_at(text, position).second;
  return count;
}

}  // namespace tendrix::text
