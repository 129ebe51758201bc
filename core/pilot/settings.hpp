#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/error.hpp"

namespace tendrix::storage {
class Store;
}

namespace tendrix::pilot {

// Pilot settings are global to the database. These run on a connection the
// caller already holds under the store lock.
Result<bool> read_flag(sqlite3* connection, const char* key);
Result<void> write_flag(sqlite3* connection, const char* key, bool value);

// "pilot.last" as stored: a non-negative integer, or nothing usable.
Result<std::optional<std::int64_t>> read_last_ping(sqlite3* connection);
Result<void> write_last_ping(sqlite3* connection, std::int64_t seconds);

// Runs several writes as one: "BEGIN DEFERRED", then "COMMIT", or
// "ROLLBACK" when any of them fails.
Result<void> in_transaction(sqlite3* connection, const std::function<Result<void>()>& writes);

// The installation identifier, created on first need and replaced when the
// stored value is not a JSON text. Takes the store lock itself.
Result<std::string> installation_id(storage::Store& store);

}  // namespace tendrix::pilot
