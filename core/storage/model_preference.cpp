#include "storage/model_preference.hpp"

#include <system_error>

namespace tendrix::storage {

Result<void> check_model_preference(const Json& value) {
  if (value.is_null()) return {};
  if (!value.is_string()) return failure(error_keys::input);
  const std::filesystem::path path(value.get_ref<const std::string&>());
  std::error_code error;
  if (!path.is_absolute() || !std::filesystem::is_regular_file(path, error)) return failure(error_keys::input);
  return {};
}

std::optional<std::filesystem::path> chosen_model(Store& store) {
  auto stored = store.with_connection(
      [](sqlite3* connection) -> Result<std::optional<Json>> { return get_setting(connection, model_preference_key); });
  if (!stored || !*stored || !(*stored)->is_string()) return std::nullopt;
  std::filesystem::path path((*stored)->get_ref<const std::string&>());
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace tendrix::storage
