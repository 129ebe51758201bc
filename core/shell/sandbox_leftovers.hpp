#pragma once

#include <filesystem>

namespace tendrix::shell {

// WebKit's sandbox records each helper process it starts in a folder of its
// own, "webkit-<program's process id>-<count>", under ".flatpak" in the
// user's runtime folder (the cache folder when there is none), and never
// removes it. Removes those of the process `process_id` under `runtime_folder`;
// other programs' folders are left alone.
void remove_sandbox_leftovers(const std::filesystem::path& runtime_folder, long process_id);

}  // namespace tendrix::shell
