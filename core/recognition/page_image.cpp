#include <sodium.h>

#include "recognition/recognition.hpp"

namespace tendrix::recognition {

Result<std::vector<unsigned char>> decoded_image(std::string_view base64) {
  if (base64.empty() || base64.size() > largest_image_text) return failure(std::string(keys::bad_image), "image size");
  std::vector<unsigned char> bytes(base64.size() / 4 * 3 + 3);
  std::size_t length = 0;
  if (sodium_base642bin(bytes.data(), bytes.size(), base64.data(), base64.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    return failure(std::string(keys::bad_image), "not base64");
  }
  bytes.resize(length);
  static constexpr unsigned char png_signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < sizeof png_signature ||
      !std::equal(std::begin(png_signature), std::end(png_signature), bytes.begin())) {
    return failure(std::string(keys::bad_image), "not a PNG image");
  }
  return bytes;
}

}  // namespace tendrix::recognition
