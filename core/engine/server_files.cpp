/*
 * Finds the model server executable and the model file before model reading starts, then turns
 * what was found into a message key. locate_server_files prefers the installed server under the
 * resource folder and tries the search path only when nothing stands there. It records the model
 * with chosen, usable and present flags. missing_files_key reads those flags in a fixed order of
 * checks.
 */
#include "engine/server_files.hpp"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "base/error_keys.hpp"

namespace tendrix::engine {
namespace {

constexpr std::string_view server_name = "llama-server";

// symlink_status reports a link as a link, not as its target. The error_code overload gives none
// or not_found instead of throwing.
std::filesystem::file_type own_type(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type();
}

// Follows links, and any error counts as not a regular file.
bool regular_after_links(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// Made absolute against the current folder and then normalised, so "res/../res" becomes ".../res".
std::filesystem::path installed_folder(const std::filesystem::path& resource_folder) {
  return std::filesystem::absolute(resource_folder).lexically_normal();
}

// The first match in the folder order wins. It must be a regular file after following links and
// executable by this process (access with X_OK).
std::optional<std::filesystem::path> on_search_path(std::string_view search_path) {
  for (const auto& folder : search_path_folders(search_path)) {
    const std::filesystem::path candidate = (folder / server_name).lexically_normal();
    if (regular_after_links(candidate) && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace

// Relative and empty entries are skipped: they would name files in whatever
// folder the program happens to run in.
std::vector<std::filesystem::path> search_path_folders(std::string_view search_path) {
  std::vector<std::filesystem::path> folders;
  std::size_t start = 0;
  // The loop runs while start <= size, so a trailing colon yields one final empty entry, which is
  // then skipped. Example: "/usr/bin::rel:/bin" gives only "/usr/bin" and "/bin".
  while (start <= search_path.size()) {
    std::size_t end = search_path.find(':', start);
    if (end == std::string_view::npos) end = search_path.size();
    std::filesystem::path folder(search_path.substr(start, end - start));
    if (folder.is_absolute()) folders.push_back(std::move(folder));
    start = end + 1;
  }
  return folders;
}

std::filesystem::path installed_server_path(const std::filesystem::path& resource_folder) {
  return installed_folder(resource_folder) / "runtime" / server_name;
}

std::optional<std::filesystem::path> wanted_model(const std::filesystem::path& resource_folder,
                                                  const std::optional<std::filesystem::path>& chosen_model) {
  // A chosen model is only normalised, not made absolute.
  if (chosen_model) return chosen_model->lexically_normal();
  if (resource_folder.empty()) return std::nullopt;
  return installed_folder(resource_folder) / "workspace.gguf";
}

ServerFiles locate_server_files(const std::filesystem::path& resource_folder,
                                const std::optional<std::filesystem::path>& chosen_model,
                                std::string_view search_path) {
  ServerFiles files;
  const bool beside_known = !resource_folder.empty();
  const std::filesystem::path beside = beside_known ? installed_server_path(resource_folder) : std::filesystem::path();
  const auto beside_type = beside_known ? own_type(beside) : std::filesystem::file_type::not_found;
  // Example: a link or a folder at runtime/llama-server is neither regular nor absent, so the
  // installation counts as damaged.
  if (beside_type == std::filesystem::file_type::regular) {
    files.server = ServerLocation{beside, false};
  } else if (beside_type == std::filesystem::file_type::not_found || beside_type == std::filesystem::file_type::none) {
    if (auto found = on_search_path(search_path)) files.server = ServerLocation{*found, true};
  } else {
    files.server_damaged = true;
  }

  if (auto model = wanted_model(resource_folder, chosen_model)) {
    // The user's own file may be a link; the installed one may not.
    const auto type = own_type(*model);
    const bool present = type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
    // A chosen model may be reached through links. The installed model must itself be a regular
    // file. present counts anything at all, even a dangling link.
    const bool usable = chosen_model ? regular_after_links(*model) : type == std::filesystem::file_type::regular;
    files.model = ModelLocation{*model, chosen_model.has_value(), usable, present};
  }
  return files;
}

std::optional<std::string_view> missing_files_key(const ServerFiles& files) {
  // The order of checks decides the key. Example: with a server found, a deleted chosen model
  // gives engine_model_gone, but a missing installed model gives engine_not_set_up.
  if (!files.model || files.server_damaged) return error_keys::engine_missing;
  const ModelLocation& model = *files.model;
  if (!model.chosen && model.present && !model.usable) return error_keys::engine_missing;
  if (!files.server) return error_keys::engine_not_set_up;
  if (model.usable) return std::nullopt;
  return std::string_view(model.chosen ? error_keys::engine_model_gone : error_keys::engine_not_set_up);
}

// An unset PATH gives an empty string, which search_path_folders turns into no folders.
std::string environment_search_path() {
  const char* value = std::getenv("PATH");
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace tendrix::engine
