#include "storage/model_preference.hpp"

#include <fstream>
#include <string_view>
#include <system_error>

namespace tendrix::storage {

Result<void> check_model_preference(const Json& value) {
  if (value.is_null()) return {};
  if (!value.is_string()) return failure(error_keys::input);
  const std::filesystem::path path(value.get_ref<const std::string&>());
  std::error_code error;
  if (!path.is_absolute() || path.extension() != ".gguf" || !std::filesystem::is_regular_file(path, error))
    return failure(error_keys::input);
  // A model file starts with the GGUF magic: any other file is not read, nor measured.
  std::ifstream file(path, std::ios::binary);
  char magic[4] = {};
  if (!file.read(magic, sizeof magic) || std::string_view(magic, sizeof magic) != "GGUF")
    return failure(error_keys::input);
  return {};
}

std::optional<std::filesystem::path> chosen_model(Store& store) {
  auto stored = store.with_connection(
      [](sqlite3* connection) -> Result<std::optional<Json>> { return get_setting(connection, model_preference_key); });
  if (!stored || !*stored || !(*stored)->is_string()) return std::nullopt;
  std::filesystem::path path((*stored)->get_ref<const std::string&>());
  // A preference stored before it was checked names a model file or nothing.
  if (!path.is_absolute() || path.extension() != ".gguf") return std::nullopt;
  return path;
}

}  // namespace tendrix::storage
