/*
 * Verifies minisign signatures with libsodium's Ed25519. The public key arrives as Base64 of a
 * whole key file, so it is decoded, split into lines, and its second line is decoded again into
 * algorithm, key id and key. verify_signature checks the content signature and then the global
 * signature over signature and trusted comment. verified_trusted_comment checks only the global
 * one, so the signed version can be read before the package is downloaded. Both entry points call
 * sodium_init first, which libsodium allows to be called repeatedly.
 */
#include "updates/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "updates/updates.hpp"

namespace tendrix::updates {

namespace {

constexpr std::size_t key_id_size = 8;

std::optional<std::vector<unsigned char>> from_base64(std::string_view text) {
  // Every 4 Base64 characters give at most 3 bytes, plus room for a partial group; 12 characters
  // get a 12-byte buffer and decode to at most 9 bytes.
  std::vector<unsigned char> bytes(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  // No characters are ignored, and `end` must reach the end of the text, so any trailing character
  // that is not Base64 fails the decoding.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

// The lines of a minisign file, without their line ends.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // A final line without '\n' is kept, and a text ending in '\n' adds no empty last line.
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A decoded key: the 8-byte id that must match the signature's, and the Ed25519 public key.
struct PublicKey {
  std::array<unsigned char, key_id_size> id;
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key;
};

std::optional<PublicKey> read_public_key(std::string_view file_base64) {
  const auto file = from_base64(file_base64);
  if (!file) return std::nullopt;
  const std::string text(file->begin(), file->end());
  const auto lines = lines_of(text);
  if (lines.size() < 2 || !lines[0].starts_with("untrusted comment:")) return std::nullopt;
  const auto bytes = from_base64(lines[1]);
  // Expected size: 2 algorithm bytes + 8 id bytes + 32 key bytes = 42.
  if (!bytes || bytes->size() != 2 + key_id_size + crypto_sign_PUBLICKEYBYTES) return std::nullopt;
  // Only the "Ed" algorithm is accepted for keys.
  if ((*bytes)[0] != 'E' || (*bytes)[1] != 'd') return std::nullopt;
  PublicKey key;
  std::copy_n(bytes->begin() + 2, key_id_size, key.id.begin());
  std::copy_n(bytes->begin() + 2 + key_id_size, key.key.size(), key.key.begin());
  return key;
}

// trusted_comment points into the file text given to read_signature, so a Signature must not
// outlive that text; verified_trusted_comment copies it before returning.
struct Signature {
  bool prehashed;
  std::array<unsigned char, key_id_size> key_id;
  std::array<unsigned char, crypto_sign_BYTES> signature;
  std::string_view trusted_comment;
  std::array<unsigned char, crypto_sign_BYTES> global_signature;
};

std::optional<Signature> read_signature(std::string_view file) {
  constexpr std::string_view trusted_prefix = "trusted comment: ";
  const auto lines = lines_of(file);
  // Line order: untrusted comment, signature, trusted comment, global signature; further lines are
  // ignored.
  if (lines.size() < 4 || !lines[0].starts_with("untrusted comment:") || !lines[2].starts_with(trusted_prefix)) {
    return std::nullopt;
  }
  const auto bytes = from_base64(lines[1]);
  // Expected size: 2 algorithm bytes + 8 id bytes + 64 signature bytes = 74.
  if (!bytes || bytes->size() != 2 + key_id_size + crypto_sign_BYTES) return std::nullopt;
  const auto global = from_base64(lines[3]);
  if (!global || global->size() != crypto_sign_BYTES) return std::nullopt;

  Signature signature{};
  if ((*bytes)[0] != 'E') return std::nullopt;
  // "ED" marks a signature over the BLAKE2b-512 digest of the content, and "Ed" one over the
  // content itself.
  if ((*bytes)[1] == 'D') {
    signature.prehashed = true;
  } else if ((*bytes)[1] == 'd') {
    signature.prehashed = false;
  } else {
    return std::nullopt;
  }
  std::copy_n(bytes->begin() + 2, key_id_size, signature.key_id.begin());
  std::copy_n(bytes->begin() + 2 + key_id_size, crypto_sign_BYTES, signature.signature.begin());
  // Everything after "trusted comment: " is what the global signature covers, and it is where
  // signed_version looks for "version:".
  signature.trusted_comment = lines[2].substr(trusted_prefix.size());
  std::copy_n(global->begin(), crypto_sign_BYTES, signature.global_signature.begin());
  return signature;
}

// The trusted comment is covered by the global signature over the content
// signature followed by the comment.
bool trusted_comment_verifies(const Signature& signature, const PublicKey& key) {
  // The signed message is the 64 content-signature bytes followed by the comment's bytes.
  std::vector<unsigned char> signed_comment(signature.signature.begin(), signature.signature.end());
  signed_comment.insert(signed_comment.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
  return crypto_sign_verify_detached(signature.global_signature.data(), signed_comment.data(), signed_comment.size(),
                                     key.key.data()) == 0;
}

}  // namespace

Result<std::string> verified_trusted_comment(std::string_view signature_file, std::string_view public_key_file_base64) {
  if (sodium_init() < 0) return failure(keys::signature);
  const auto key = read_public_key(public_key_file_base64);
  const auto signature = read_signature(signature_file);
  // A key id mismatch is reported the same as a malformed file, without trying the key.
  if (!key || !signature || key->id != signature->key_id || !trusted_comment_verifies(*signature, *key)) {
    return failure(keys::signature, "the trusted comment does not verify");
  }
  return std::string(signature->trusted_comment);
}

Result<void> verify_signature(std::string_view content, std::string_view signature_file,
                              std::string_view public_key_file_base64) {
  if (sodium_init() < 0) return failure(keys::signature);
  const auto key = read_public_key(public_key_file_base64);
  const auto signature = read_signature(signature_file);
  if (!key || !signature || key->id != signature->key_id) {
    return failure(keys::signature, "a malformed key or signature, or another key");
  }

  const auto* content_bytes = reinterpret_cast<const unsigned char*>(content.data());
  int verified = -1;
  if (signature->prehashed) {
    // crypto_generichash_BYTES_MAX is 64 bytes, BLAKE2b's largest output, which "ED" signatures
    // are made over.
    std::array<unsigned char, crypto_generichash_BYTES_MAX> digest;
    if (crypto_generichash(digest.data(), digest.size(), content_bytes, content.size(), nullptr, 0) != 0) {
      return failure(keys::signature);
    }
    verified = crypto_sign_verify_detached(signature->signature.data(), digest.data(), digest.size(), key->key.data());
  } else {
    verified = crypto_sign_verify_detached(signature->signature.data(), content_bytes, content.size(), key->key.data());
  }
  if (verified != 0) return failure(keys::signature, "the package does not verify");
  // The global signature is checked only after the content verifies, so each failure gets its own
  // message.
  if (!trusted_comment_verifies(*signature, *key))
    return failure(keys::signature, "the trusted comment does not verify");
  return {};
}

}  // namespace tendrix::updates
