#include "pilot/endpoint.hpp"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tendrix::pilot {

namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

bool has_part(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  const CURLUcode code = curl_url_get(url, part, &value, 0);
  curl_free(value);
  return code == CURLUE_OK;
}

}  // namespace

std::optional<std::string> usable_endpoint(std::string text) {
  while (!text.empty() && text.back() == '/') text.pop_back();
  if (text.empty()) return std::nullopt;
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url) return std::nullopt;
  // No default scheme: a relative or scheme-less text is not an address.
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  char* scheme = nullptr;
  if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return std::nullopt;
  const bool https = std::string(scheme) == "https";
  curl_free(scheme);
  // libcurl lower-cases the scheme; the written text must say "https" exactly.
  if (!https || text.rfind("https:", 0) != 0) return std::nullopt;
  if (!has_part(url.get(), CURLUPART_HOST)) return std::nullopt;
  for (CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
    if (has_part(url.get(), part)) return std::nullopt;
  }
  // "https://@host", "https://host?" and "https://host#" leave empty parts
  // that libcurl drops; the address must not carry them at all.
  if (text.find_first_of("?#") != std::string::npos) return std::nullopt;
  const std::size_t path_start = text.find('/', 8);
  const std::string authority = text.substr(8, path_start == std::string::npos ? std::string::npos : path_start - 8);
  if (authority.find('@') != std::string::npos) return std::nullopt;
  return text;
}

std::optional<std::string> read_endpoint(const std::filesystem::path& resource_folder) {
  // Without the program's own folder there is no configuration: a relative
  // path would read whatever the working folder holds.
  if (!resource_folder.is_absolute()) return std::nullopt;
  std::ifstream file(resource_folder / "cloud-config.json", std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  if (file.bad()) return std::nullopt;
  const auto config = nlohmann::json::parse(contents.str(), nullptr, false);
  if (config.is_discarded() || !config.is_object()) return std::nullopt;
  const auto endpoint = config.find("endpoint");
  if (endpoint == config.end() || !endpoint->is_string()) return std::nullopt;
  return usable_endpoint(endpoint->get<std::string>());
}

}  // namespace tendrix::pilot
