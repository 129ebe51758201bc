#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "base/error.hpp"

namespace tendrix::platform {

// The longest file name, in bytes, that `folder`'s file system takes.
std::size_t longest_file_name(const std::filesystem::path& folder);

// Writes `target` so that it is either as it was or complete: `fill` writes a
// temporary file beside it, which is then renamed into place. The temporary
// name is short and of fixed length, so any name the folder takes for the
// target can be written. A file that is replaced keeps its mode. Whatever
// goes wrong, no temporary file stays behind. Failures are "error.storage".
Result<void> replace_file(const std::filesystem::path& target,
                          const std::function<Result<void>(const std::filesystem::path& temporary)>& fill);

// The same with the bytes given.
Result<void> replace_file_with_bytes(const std::filesystem::path& target, std::string_view bytes);

}  // namespace tendrix::platform
