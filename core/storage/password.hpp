#pragma once

#include <string>
#include <string_view>

#include "base/error.hpp"

namespace tendrix::storage {

// Argon2id (version 19, 19456 KiB, 2 passes, 1 lane, 32-byte hash) with a
// fresh 16-byte random salt, as a PHC string. "error.storage" when it cannot
// be computed.
Result<std::string> hash_password(std::string_view password);

// Checks a password against a stored PHC string, using the algorithm,
// version and parameters recorded in it. A string that cannot be read never
// verifies.
bool verify_password(std::string_view password, const std::string& phc_string);

}  // namespace tendrix::storage
