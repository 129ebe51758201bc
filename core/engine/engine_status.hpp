#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace tendrix::engine {

// What the settings page shows about document reading: the server found and
// where, the model file in use with its name and size (never its content),
// why model reading cannot start (the key an extraction would fail with, or
// null), and the places looked at, as this running program sees them.
//   {"server": {"path", "onSearchPath"} or null,
//    "model": {"path", "name", "bytes" (null when unusable), "chosen"} or null,
//    "missing": key or null,
//    "looked": {"server": path or null, "searchPath": [folders], "model": path or null}}
nlohmann::ordered_json engine_status(const std::filesystem::path& resource_folder,
                                     const std::optional<std::filesystem::path>& chosen_model,
                                     std::string_view search_path);

}  // namespace tendrix::engine
