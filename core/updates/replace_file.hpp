#pragma once

#include <filesystem>
#include <string_view>

#include "base/error.hpp"

namespace tendrix::updates {

// Replaces `target` with `content` in one step: writes a hidden file beside
// it (same folder, so the rename stays on one file system), gives it the
// target's mode, flushes it to disk and renames it over the target, then
// flushes the folder. Fails with "update.install" and leaves the target and
// the folder as they were.
Result<void> replace_file(const std::filesystem::path& target, std::string_view content);

}  // namespace tendrix::updates
