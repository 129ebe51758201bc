#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tendrix::engine {

// Where the model server was found: installed beside the program, or the
// user's own installation on the search path.
struct ServerLocation {
  std::filesystem::path executable;
  bool on_search_path = false;
};

// The model file the server is to load. `usable` is false when the file is
// missing or not acceptable where it lies; `present` says whether anything
// stands at its place at all.
struct ModelLocation {
  std::filesystem::path file;
  bool chosen = false;
  bool usable = false;
  bool present = false;
};

struct ServerFiles {
  std::optional<ServerLocation> server;
  // Something other than a regular file stands where the installed server
  // belongs: the installation is damaged, and the search path is not tried.
  bool server_damaged = false;
  std::optional<ModelLocation> model;
};

// Why model reading cannot start with these files, as the message key the
// purchaser sees; nothing when both files are usable.
//   "error.engineMissing"   the installation's own files are damaged: the
//                           resource folder is unknown, or something other
//                           than a regular file stands at the installed
//                           server's or model's place
//   "error.engineNotSetUp"  no server was found, or no model file was chosen
//                           and none is installed: nothing was ever set up
//   "error.engineModelGone" the model file the user chose is no longer usable
std::optional<std::string_view> missing_files_key(const ServerFiles& files);

// The model the server should run: the chosen one, else "workspace.gguf" in
// the resource folder; empty when neither is known. Nothing is checked.
std::optional<std::filesystem::path> wanted_model(const std::filesystem::path& resource_folder,
                                                  const std::optional<std::filesystem::path>& chosen_model);

// Finds the server and the model. A server beside the program must be a
// regular file, and when anything stands at its place the search path is not
// tried. Otherwise the first executable "llama-server" in an absolute entry
// of `search_path` (colon-separated) is used; it may be a link.
ServerFiles locate_server_files(const std::filesystem::path& resource_folder,
                                const std::optional<std::filesystem::path>& chosen_model, std::string_view search_path);

// Where the installed server belongs: "runtime/llama-server" in the resource
// folder, made absolute.
std::filesystem::path installed_server_path(const std::filesystem::path& resource_folder);

// The absolute folders of `search_path`, in order, as the server is looked
// for in them.
std::vector<std::filesystem::path> search_path_folders(std::string_view search_path);

// The program's own PATH.
std::string environment_search_path();

}  // namespace tendrix::engine
