#pragma once

#include <filesystem>

#include "base/error.hpp"

namespace tendrix::platform {

// Shows a folder in the desktop's file manager ("xdg-open" with the folder as
// its only argument). The program is started without a shell and not waited
// for. "error.storage" when it cannot be started.
Result<void> open_folder(const std::filesystem::path& folder);

}  // namespace tendrix::platform
