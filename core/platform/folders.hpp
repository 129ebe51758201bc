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

// The folder "resources" beside the running program file.
Result<std::filesystem::path> resource_folder();

}  // namespace tendrix::platform
