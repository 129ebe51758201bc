#pragma once

#include <filesystem>

#include "base/error.hpp"

namespace tendrix::platform {

// The per-user data folder: $XDG_DATA_HOME (or ~/.local/share) joined with
// the application identifier. Fails with "error.storage" when neither
// $XDG_DATA_HOME nor a home folder is known.
Result<std::filesystem::path> data_folder();

// The running program's own file.
Result<std::filesystem::path> program_file();

// The folder of files installed with the program, found the same way
// wherever it is installed: "resources" beside the program file (a build
// folder), else "../share/tendrix" from the program's folder (an installed
// package, the program in .../bin). When neither exists it is the one beside
// the program, so a missing file is reported there.
std::filesystem::path resource_folder_for(const std::filesystem::path& program);

// The resource folder of the running program.
Result<std::filesystem::path> resource_folder();

}  // namespace tendrix::platform
