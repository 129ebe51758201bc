/*
 * Reads the installation's model list from "models.json" and turns each JSON entry into a
 * ModelOffer, dropping any entry that lacks a required field, carries a malformed hash, or names
 * an address or file name that the checks refuse. Both public checks, acceptable_address and
 * file_name_of, go through parse, which relies on libcurl's URL parser and refuses any address
 * that carries a user name or password. read_model_list caps the file size before parsing, and
 * offer_json gives the page the fields it shows.
 */
#include "models/model_list.hpp"

#include <curl/curl.h>

#include <fstream>
#include <memory>

namespace tendrix::models {
namespace {

// The list is read whole, so a file larger than 256 KiB (262144 bytes) yields no offers at all
// rather than a partial list.
constexpr std::uintmax_t largest_list_bytes = 256 * 1024;

// Accepts exactly 64 lower-case hex digits, the written form of a SHA-256 digest; the same digits
// in upper case are refused, so the list must pin hashes in lower case.
bool hex_digest(const std::string& text) {
  if (text.size() != 64) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

struct UrlParts {
  std::string scheme;
  std::string host;
  std::string path;
};

// Returns nothing when libcurl cannot parse the text or when the scheme, host or path is absent.
std::optional<UrlParts> parse(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  // Each part is copied into a std::string and libcurl's copy is freed at once; an absent part
  // makes curl_url_get fail, which maps to nothing.
  auto part = [&](CURLUPart which) -> std::optional<std::string> {
    char* text = nullptr;
    if (curl_url_get(handle.get(), which, &text, 0) != CURLUE_OK || text == nullptr) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
  };
  auto scheme = part(CURLUPART_SCHEME);
  auto host = part(CURLUPART_HOST);
  auto path = part(CURLUPART_PATH);
  if (!scheme || !host || !path) return std::nullopt;
  // Credentials in a shared list would be readable by everyone.
  if (part(CURLUPART_USER) || part(CURLUPART_PASSWORD)) return std::nullopt;
  return UrlParts{*scheme, *host, *path};
}

// Required fields are non-empty strings for name, url and licence, a non-zero unsigned size_bytes,
// a positive memory_gb and a languages array of strings. Any violation drops the whole entry.
std::optional<ModelOffer> offer_from(const nlohmann::json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto text = [&](const char* key) -> std::optional<std::string> {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
      return std::nullopt;
    }
    return found->get<std::string>();
  };
  ModelOffer offer;
  auto name = text("name");
  auto url = text("url");
  auto licence = text("licence");
  if (!name || !url || !licence) return std::nullopt;
  offer.name = *name;
  offer.url = *url;
  offer.licence = *licence;
  auto size = entry.find("size_bytes");
  auto memory = entry.find("memory_gb");
  // is_number_unsigned refuses negative and fractional numbers, so "size_bytes" of -1 or 1.5 drops
  // the entry, and 0 does too.
  if (size == entry.end() || !size->is_number_unsigned() || size->get<std::uint64_t>() == 0) return std::nullopt;
  if (memory == entry.end() || !memory->is_number() || memory->get<double>() <= 0) return std::nullopt;
  offer.size_bytes = size->get<std::uint64_t>();
  offer.memory_gb = memory->get<double>();
  auto languages = entry.find("languages");
  if (languages == entry.end() || !languages->is_array()) return std::nullopt;
  for (const auto& language : *languages) {
    if (!language.is_string()) return std::nullopt;
    offer.languages.push_back(language.get<std::string>());
  }
  // An explicit null counts as no hash, but a hash that is present must be 64 lower-case hex
  // digits, or else the entry is dropped.
  if (auto hash = entry.find("sha256"); hash != entry.end() && !hash->is_null()) {
    if (!hash->is_string() || !hex_digest(hash->get<std::string>())) return std::nullopt;
    offer.sha256 = hash->get<std::string>();
  }
  if (auto source = text("source")) offer.source = *source;
  // A seconds_per_quote that is not a number is ignored and does not drop the entry.
  if (auto seconds = entry.find("seconds_per_quote"); seconds != entry.end() && seconds->is_number()) {
    offer.seconds_per_quote = seconds->get<double>();
  }
  // The pinned hash decides whether plain http is allowed, so this check has to come after sha256
  // is read.
  if (!acceptable_address(offer.url, offer.sha256.has_value()) || !file_name_of(offer.url)) return std::nullopt;
  return offer;
}

}  // namespace

bool acceptable_address(const std::string& url, bool hash_pinned) {
  auto parts = parse(url);
  if (!parts) return false;
  if (parts->scheme == "https") return true;
  if (parts->scheme != "http") return false;
  const bool this_computer = parts->host == "127.0.0.1" || parts->host == "localhost" || parts->host == "[::1]";
  return this_computer || hash_pinned;
}

std::optional<std::string> file_name_of(const std::string& url) {
  auto parts = parse(url);
  if (!parts) return std::nullopt;
  const std::string& path = parts->path;
  // When there is no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
  // taken; "/models/tiny.gguf" gives "tiny.gguf".
  const std::string name = path.substr(path.find_last_of('/') + 1);
  // The shortest accepted name, "a.gguf", has six characters. The loop below allows only letters,
  // digits, dot, hyphen and underscore, so no path separator can reach the folder.
  if (name.size() < 6 || name.size() > 200 || !name.ends_with(".gguf") || name.front() == '.') return std::nullopt;
  for (char c : name) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    if (!plain) return std::nullopt;
  }
  return name;
}

// An empty folder path, a missing file or a failed size query gives an empty list; parsing without
// exceptions yields a discarded value on malformed JSON.
std::vector<ModelOffer> read_model_list(const std::filesystem::path& resource_folder) {
  std::vector<ModelOffer> offers;
  if (resource_folder.empty()) return offers;
  const auto file = resource_folder / "models.json";
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > largest_list_bytes) return offers;
  std::ifstream input(file, std::ios::binary);
  const auto list = nlohmann::json::parse(input, nullptr, false);
  if (list.is_discarded() || !list.is_array()) return offers;
  for (const auto& entry : list) {
    if (auto offer = offer_from(entry)) offers.push_back(std::move(*offer));
  }
  return offers;
}

// secondsPerQuote stays null unless it is known, and the pinned hash is not passed to the page.
nlohmann::ordered_json offer_json(const ModelOffer& offer) {
  nlohmann::ordered_json json = {
      {"name", offer.name},          {"url", offer.url},          {"sizeBytes", offer.size_bytes},
      {"memoryGb", offer.memory_gb}, {"licence", offer.licence},  {"languages", offer.languages},
      {"source", offer.source},      {"secondsPerQuote", nullptr}};
  if (offer.seconds_per_quote) json["secondsPerQuote"] = *offer.seconds_per_quote;
  return json;
}

}  // namespace tendrix::models
