#pragma once

#include <string>

#include "app/error.hpp"

namespace tendrix::platform {

// 32 bytes from the operating system's cryptographic source, written as
// 64 lower-case hexadecimal digits.
Result<std::string> random_hex_32();

}  // namespace tendrix::platform
