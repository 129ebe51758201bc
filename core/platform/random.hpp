#pragma once

#include <span>
#include <string>

#include "base/error.hpp"

namespace tendrix::platform {

// Fills `bytes` from the operating system's cryptographic source; false when
// the source fails.
bool random_bytes(std::span<unsigned char> bytes);

// 32 bytes from the operating system's cryptographic source, written as
// 64 lower-case hexadecimal digits.
Result<std::string> random_hex_32();

}  // namespace tendrix::platform
