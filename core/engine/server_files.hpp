#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tendrix::engine {

// Where the model server was found: installed beside the program, or the
// user's own installation on the search path.
struct ServerLocation {
  std::filesystem::path executable;
  bool on_search_path = false;
};

// The model file the server is to load. `usable` is false when the file is
// missing or not acceptable where it lies.
struct ModelLocation {
  std::filesystem::path file;
  bool chosen = false;
  bool usable = false;
};

struct ServerFiles {
  std::optional<ServerLocation> server;
  std::optional<ModelLocation> model;
};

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

// The program's own PATH.
std::string environment_search_path();

}  // namespace tendrix::engine
