#pragma once

#include <string_view>

#include "app/error.hpp"

namespace tendrix::updates {

// Verifies a minisign signature file over `content` against a public key
// given as the Base64 text of a minisign public-key file. Accepts prehashed
// ("ED", BLAKE2b-512 of the content) and legacy ("Ed") signatures; the key
// ids must match, and the global signature over the signature and its
// trusted comment must verify too. Any failure, a malformed key included, is
// "update.signature".
Result<void> verify_signature(std::string_view content, std::string_view signature_file,
                              std::string_view public_key_file_base64);

}  // namespace tendrix::updates
