/*
 * Draws bytes from the kernel's random source and renders 32 of them as hexadecimal text.
 */
#include "platform/random.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>

namespace tendrix::platform {

bool random_bytes(std::span<unsigned char> bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    // getrandom may fill fewer bytes than asked or be interrupted by a signal, so the loop resumes
    // at the first unfilled byte.
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

Result<std::string> random_hex_32() {
  std::array<unsigned char, 32> bytes{};
  if (!random_bytes(bytes)) return failure(error_keys::storage);
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(64);
  for (unsigned char byte : bytes) {
    // High nibble first: the byte 0xa7 gives "a7".
    text.push_back(digits[byte >> 4]);
    text.push_back(digits[byte & 0x0f]);
  }
  return text;
}

}  // namespace tendrix::platform
