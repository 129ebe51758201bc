#pragma once

#include <filesystem>

#include "base/error.hpp"

namespace tendrix::platform {

// Creates `folder` and every missing folder above it readable by the owner
// only (0700). A folder that exists keeps its mode: it is never widened.
// Fails with "error.storage".
Result<void> create_private_folder(const std::filesystem::path& folder);

// Makes sure `file` exists and only its owner can read or write it: created
// 0600 when missing; group and other permissions taken away when present.
// SQLite gives a database's journal files the mode of the database itself.
// Fails with "error.storage".
Result<void> make_private_file(const std::filesystem::path& file);

}  // namespace tendrix::platform
