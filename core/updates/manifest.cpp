/*
 * Parses "X.Y.Z" versions, reads the service's JSON manifest into an Update, and finds the version
 * named in a signature's trusted comment. read_manifest and signed_version both rely on
 * parse_version. The three-part arrays compare lexicographically, so 0.10.0 ranks above 0.9.9.
 */
#include "updates/manifest.hpp"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace tendrix::updates {

std::optional<std::array<unsigned long, 3>> parse_version(std::string_view text) {
  std::array<unsigned long, 3> parts{};
  const char* position = text.data();
  const char* end = text.data() + text.size();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    if (index > 0) {
      if (position == end || *position != '.') return std::nullopt;
      ++position;
    }
    // A digit must come first, so an empty part such as in "1..2" fails; leading zeros pass, and
    // "01.2.3" reads as {1,2,3}.
    if (position == end || *position < '0' || *position > '9') return std::nullopt;
    auto [next, error] = std::from_chars(position, end, parts[index]);
    // A part too large for unsigned long gives result_out_of_range and is refused.
    if (error != std::errc()) return std::nullopt;
    position = next;
  }
  // Anything after the third number, as in "1.2.3-beta", is refused.
  if (position != end) return std::nullopt;
  return parts;
}

Result<std::optional<Update>> read_manifest(std::string_view body, std::string_view running_version) {
  // With exceptions off, a parse error gives a discarded value instead of throwing.
  const auto manifest = nlohmann::json::parse(body, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object()) return failure(keys::invalid);
  for (const char* member : {"version", "url", "signature"}) {
    if (!manifest.contains(member) || !manifest[member].is_string()) return failure(keys::invalid);
  }
  // A null "notes" is accepted and read as empty text, the same as an absent one.
  if (manifest.contains("notes") && !manifest["notes"].is_string() && !manifest["notes"].is_null()) {
    return failure(keys::invalid);
  }
  Update update{
      manifest["version"].get<std::string>(), manifest["url"].get<std::string>(),
      manifest["signature"].get<std::string>(),
      manifest.contains("notes") && manifest["notes"].is_string() ? manifest["notes"].get<std::string>() : ""};

  const auto offered = parse_version(update.version);
  const auto running = parse_version(running_version);
  if (!offered || !running) return failure(keys::invalid);
  // The package travels over TLS as well as being signed.
  if (!update.url.starts_with("https://")) return failure(keys::invalid);
  // An offer equal to the running version is not an update.
  if (*offered <= *running) return std::optional<Update>();
  return std::optional<Update>(std::move(update));
}

std::optional<std::array<unsigned long, 3>> signed_version(std::string_view trusted_comment) {
  constexpr std::string_view prefix = "version:";
  constexpr std::string_view white_space = " \t";
  std::optional<std::array<unsigned long, 3>> found;
  // For "timestamp:1 file:x version:0.3.4" the result is {0,3,4}; a second "version:" word, even
  // an equal one, or one such as "version:abc", gives nothing.
  while (!trusted_comment.empty()) {
    const auto start = trusted_comment.find_first_not_of(white_space);
    if (start == std::string_view::npos) break;
    trusted_comment.remove_prefix(start);
    // The last word has no white space after it; min turns npos into the remaining length.
    const auto end = std::min(trusted_comment.find_first_of(white_space), trusted_comment.size());
    const std::string_view word = trusted_comment.substr(0, end);
    trusted_comment.remove_prefix(end);
    if (!word.starts_with(prefix)) continue;
    const auto version = parse_version(word.substr(prefix.size()));
    if (!version || found) return std::nullopt;
    found = version;
  }
  return found;
}

}  // namespace tendrix::updates
