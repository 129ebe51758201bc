/*
 * Converts UTF-8 text to ICU's UTF-16 strings and back so it can be trimmed, lower-cased, counted
 * and repaired, and separately checks whether text is free of control and bidirectional
 * characters. Each function except plain_text goes through from_utf8 and to_utf8. plain_text walks
 * the raw bytes itself with U8_NEXT, so a malformed sequence shows up as a negative value instead
 * of being replaced.
 */
#include "storage/unicode_text.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace tendrix::storage {
namespace {

icu::UnicodeString from_utf8(std::string_view text) {
  // ICU's fromUTF8 puts U+FFFD in place of each ill-formed sequence, which is what valid_utf8 and
  // count_characters rely on.
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string to_utf8(const icu::UnicodeString& text) {
  std::string bytes;
  text.toUTF8String(bytes);
  return bytes;
}

}  // namespace

std::string trim_white_space(std::string_view text) {
  const icu::UnicodeString wide = from_utf8(text);
  std::int32_t begin = 0;
  std::int32_t end = wide.length();
  while (begin < end && u_isUWhiteSpace(wide.char32At(begin))) begin = wide.moveIndex32(begin, 1);
  while (end > begin) {
    // Step back one whole code point from `end`; for "  a " this stops with end at 3, leaving "a".
    const std::int32_t previous = wide.moveIndex32(end, -1);
    if (!u_isUWhiteSpace(wide.char32At(previous))) break;
    end = previous;
  }
  return to_utf8(icu::UnicodeString(wide, begin, end - begin));
}

std::string to_lower_case(std::string_view text) {
  icu::UnicodeString wide = from_utf8(text);
  // The root locale gives the default mapping, without Turkish or other
  // language-specific rules.
  wide.toLower(icu::Locale::getRoot());
  return to_utf8(wide);
}

std::size_t count_characters(std::string_view text) {
  const icu::UnicodeString wide = from_utf8(text);
  return static_cast<std::size_t>(wide.countChar32());
}

bool plain_text(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  // U8_NEXT takes an int32 length, so a text too long for one is refused rather than checked only
  // in part.
  if (static_cast<std::size_t>(length) != text.size()) return false;
  for (std::int32_t at = 0; at < length;) {
    UChar32 character = 0;
    // Advances `at` past the whole sequence; malformed bytes yield a negative value, which the `<
    // 0x20` test below refuses.
    U8_NEXT(bytes, at, length, character);
    if (character < 0x20 || (character >= 0x7f && character <= 0x9f)) return false;  // malformed is negative
    if (character == 0x2028 || character == 0x2029 || character == 0x061c || character == 0x200e ||
        character == 0x200f || (character >= 0x202a && character <= 0x202e) ||
        (character >= 0x2066 && character <= 0x2069)) {
      return false;
    }
  }
  return true;
}

// The round trip through ICU leaves well-formed text unchanged and replaces malformed bytes.
std::string valid_utf8(std::string_view text) { return to_utf8(from_utf8(text)); }

}  // namespace tendrix::storage
