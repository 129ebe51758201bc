/*
 * Builds the settings page's report on the model server and model file. It locates them as an
 * extraction would, adds the file size only for a usable model, and lists each place that was
 * searched.
 */
#include "engine/engine_status.hpp"

#include <system_error>

#include "engine/server_files.hpp"

namespace tendrix::engine {

nlohmann::ordered_json engine_status(const std::filesystem::path& resource_folder,
                                     const std::optional<std::filesystem::path>& chosen_model,
                                     std::string_view search_path) {
  using Json = nlohmann::ordered_json;
  const ServerFiles files = locate_server_files(resource_folder, chosen_model, search_path);

  Json server = nullptr;
  if (files.server) {
    server = Json::object();
    server["path"] = files.server->executable.string();
    server["onSearchPath"] = files.server->on_search_path;
  }

  Json model = nullptr;
  if (files.model) {
    Json bytes = nullptr;
    // A size that cannot be read leaves "bytes" null, the same as an unusable model.
    if (files.model->usable) {
      std::error_code error;
      const auto size = std::filesystem::file_size(files.model->file, error);
      if (!error) bytes = static_cast<std::uint64_t>(size);
    }
    model = Json::object();
    model["path"] = files.model->file.string();
    model["name"] = files.model->file.filename().string();
    model["bytes"] = std::move(bytes);
    model["chosen"] = files.model->chosen;
  }

  Json looked = Json::object();
  // With no resource folder there is no installed server path to report.
  looked["server"] = resource_folder.empty() ? Json(nullptr) : Json(installed_server_path(resource_folder).string());
  looked["searchPath"] = Json::array();
  for (const auto& folder : search_path_folders(search_path)) looked["searchPath"].push_back(folder.string());
  // This ignores the user's choice, so "looked" shows where the default model would be even when
  // another model is chosen.
  const auto installed_model = wanted_model(resource_folder, std::nullopt);
  looked["model"] = installed_model ? Json(installed_model->string()) : Json(nullptr);

  // This is the same key an extraction would fail with, so the page and the error agree.
  const auto missing = missing_files_key(files);
  Json status = Json::object();
  status["server"] = std::move(server);
  status["model"] = std::move(model);
  status["missing"] = missing ? Json(std::string(*missing)) : Json(nullptr);
  status["looked"] = std::move(looked);
  return status;
}

}  // namespace tendrix::engine
