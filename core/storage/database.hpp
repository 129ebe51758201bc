#pragma once

#include <sqlite3.h>

#include <filesystem>

#include "base/error.hpp"

namespace tendrix::storage {

// Opens the database file read-write (creating it), sets the busy timeout,
// refuses a newer schema version without writing anything, and runs the
// schema script. The caller owns the returned connection.
Result<sqlite3*> open_database(const std::filesystem::path& database_path);

}  // namespace tendrix::storage
