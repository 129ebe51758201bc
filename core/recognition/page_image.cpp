/*
 * Decodes a base64 page image and accepts it only as a PNG whose header chunk states dimensions
 * within the limits, without decoding any pixels.
 */
#include <sodium.h>

#include <algorithm>
#include <cstdint>

#include "recognition/recognition.hpp"

namespace tendrix::recognition {

Result<std::vector<unsigned char>> decoded_image(std::string_view base64) {
  if (base64.empty() || base64.size() > largest_image_text) return failure(std::string(keys::bad_image), "image size");
  // Every four base64 characters yield at most three bytes; the extra three leave room for a final
  // group, so 8 characters get a 9-byte buffer.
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
  // Measured from the header chunk, which PNG puts first, before anything is
  // decoded: a small file may unpack into gigabytes.
  static constexpr unsigned char header_chunk[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // 8 signature bytes, 8 bytes of chunk length and type, then 8 bytes of width and height: 24 in
  // all.
  constexpr std::size_t header_end = sizeof png_signature + sizeof header_chunk + 8;
  if (bytes.size() < header_end ||
      !std::equal(std::begin(header_chunk), std::end(header_chunk), bytes.begin() + sizeof png_signature)) {
    return failure(std::string(keys::bad_image), "no PNG header chunk");
  }
  const auto side = [&](std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
  };
  // Big-endian fields right after the chunk type: the width is in bytes 16 to 19 and the height in
  // bytes 20 to 23.
  const std::uint32_t width = side(16);
  const std::uint32_t height = side(20);
  // The product is taken in 64 bits; 12,000 by 4,000 passes the side limit, yet its 48,000,000
  // pixels exceed most_pixels.
  if (width == 0 || height == 0 || width > longest_side || height > longest_side ||
      std::uint64_t{width} * height > most_pixels) {
    return failure(std::string(keys::bad_image), "image dimensions");
  }
  return bytes;
}

}  // namespace tendrix::recognition
