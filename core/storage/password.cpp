#include "storage/password.hpp"

#include <argon2.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace tendrix::storage {
namespace {

constexpr std::uint32_t passes = 2;
constexpr std::uint32_t memory_kibibytes = 19456;
constexpr std::uint32_t lanes = 1;
constexpr std::size_t salt_length = 16;
constexpr std::size_t hash_length = 32;

bool random_bytes(unsigned char* target, std::size_t length) {
  std::size_t filled = 0;
  while (filled < length) {
    const ssize_t got = getrandom(target + filled, length - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

Result<std::string> hash_password(std::string_view password) {
  std::array<unsigned char, salt_length> salt{};
  if (!random_bytes(salt.data(), salt.size())) return failure("error.storage");
  const std::size_t encoded_length =
      argon2_encodedlen(passes, memory_kibibytes, lanes, salt_length, hash_length, Argon2_id);
  std::string encoded(encoded_length, '\0');
  const int status = argon2id_hash_encoded(passes, memory_kibibytes, lanes, password.data(), password.size(),
                                           salt.data(), salt.size(), hash_length, encoded.data(), encoded.size());
  if (status != ARGON2_OK) return failure("error.storage");
  encoded.resize(encoded.find('\0'));
  return encoded;
}

bool verify_password(std::string_view password, const std::string& phc_string) {
  argon2_type type;
  if (phc_string.starts_with("$argon2id$")) {
    type = Argon2_id;
  } else if (phc_string.starts_with("$argon2i$")) {
    type = Argon2_i;
  } else if (phc_string.starts_with("$argon2d$")) {
    type = Argon2_d;
  } else {
    return false;
  }
  return argon2_verify(phc_string.c_str(), password.data(), password.size(), type) == ARGON2_OK;
}

}  // namespace tendrix::storage
