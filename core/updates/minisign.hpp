#pragma once

#include <string>
#include <string_view>

#include "base/error.hpp"

namespace tendrix::updates {

// Verifies a minisign signature file over `content` against a public key
// given as the Base64 text of a minisign public-key file. Accepts prehashed
// ("ED", BLAKE2b-512 of the content) and legacy ("Ed") signatures; the key
// ids must match, and the global signature over the signature and its
// trusted comment must verify too. Any failure, a malformed key included, is
// "update.signature".
Result<void> verify_signature(std::string_view content, std::string_view signature_file,
                              std::string_view public_key_file_base64);

// The trusted comment of a signature file, once its global signature has
// verified against the key (the package itself is not needed for that).
// "update.signature" when it does not.
Result<std::string> verified_trusted_comment(std::string_view signature_file, std::string_view public_key_file_base64);

}  // namespace tendrix::updates
