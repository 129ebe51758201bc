#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tendrix::models {

// One reading model the installation offers for download ("models.json"
// beside the program): an organisation may point these at its own mirror.
struct ModelOffer {
  std::string name;
  std::string url;
  std::uint64_t size_bytes = 0;
  double memory_gb = 0;
  std::string licence;
  std::vector<std::string> languages;
  // Lower-case hex; when absent the source must state the hash as it sends
  // the file (X-Linked-Etag).
  std::optional<std::string> sha256;
  // Optional: the source's page, and seconds per quote on a 4-core laptop.
  std::string source;
  std::optional<double> seconds_per_quote;
};

// The offers in "models.json" of the resource folder, in its order. A missing
// or unreadable list gives none, and so does an entry that is not a complete,
// acceptable offer: the page then offers the choice of a file by hand alone.
std::vector<ModelOffer> read_model_list(const std::filesystem::path& resource_folder);

// An address a model may come from: https anywhere; plain http only to this
// computer, or with the file's hash pinned in the list, so that nothing on
// the way can change the file unnoticed.
bool acceptable_address(const std::string& url, bool hash_pinned);

// The file name the download lands under: the address's last segment when it
// is a plain ".gguf" name; nothing otherwise.
std::optional<std::string> file_name_of(const std::string& url);

// An offer as the page reads it.
nlohmann::ordered_json offer_json(const ModelOffer& offer);

}  // namespace tendrix::models
