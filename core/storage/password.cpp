/*
 * Hashes passwords with Argon2id under fixed cost constants and a random salt, and checks
 * passwords against stored PHC strings. hash_password sizes its buffer from the same constants it
 * hashes with, so the encoded text always fits; verify_password only picks the variant from the
 * string's prefix and lets the library read the version, costs and salt from the rest.
 */
#include "storage/password.hpp"

#include <argon2.h>

#include <array>
#include <cstdint>

#include "platform/random.hpp"

namespace tendrix::storage {
namespace {

constexpr std::uint32_t passes = 2;
constexpr std::uint32_t memory_kibibytes = 19456;
constexpr std::uint32_t lanes = 1;
constexpr std::size_t salt_length = 16;
constexpr std::size_t hash_length = 32;

}  // namespace

Result<std::string> hash_password(std::string_view password) {
  std::array<unsigned char, salt_length> salt{};
  if (!platform::random_bytes(salt)) return failure(error_keys::storage);
  // The library's own length for these parameters, used as the buffer size before the hash is
  // written into it.
  const std::size_t encoded_length =
      argon2_encodedlen(passes, memory_kibibytes, lanes, salt_length, hash_length, Argon2_id);
  std::string encoded(encoded_length, '\0');
  const int status = argon2id_hash_encoded(passes, memory_kibibytes, lanes, password.data(), password.size(),
                                           salt.data(), salt.size(), hash_length, encoded.data(), encoded.size());
  if (status != ARGON2_OK) return failure(error_keys::storage);
  // The buffer may be longer than the text written, so it is cut at the first zero byte.
  encoded.resize(encoded.find('\0'));
  return encoded;
}

bool verify_password(std::string_view password, const std::string& phc_string) {
  argon2_type type;
  // "$argon2id$" is not matched by the "$argon2i$" test, as its eighth character differs from '$'.
  if (phc_string.starts_with("$argon2id$")) {
    type = Argon2_id;
  } else if (phc_string.starts_with("$argon2i$")) {
    type = Argon2_i;
  } else if (phc_string.starts_with("$argon2d$")) {
    type = Argon2_d;
  } else {
    // An unknown prefix is refused without calling the library.
    return false;
  }
  return argon2_verify(phc_string.c_str(), password.data(), password.size(), type) == ARGON2_OK;
}

}  // namespace tendrix::storage
