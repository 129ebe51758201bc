/*
 * Keeps program-wide settings as JSON text through storage::read_setting and
 * storage::write_setting, so every reader parses the stored text and every writer stores a JSON
 * literal. Flags, the last ping time and the installation identifier are each read through one
 * parser that turns a missing or unparsable value into JSON null. Each function except
 * installation_id works on a connection the caller already holds, and in_transaction groups
 * several of those writes into one commit.
 */
#include "pilot/settings.hpp"

#include <nlohmann/json.hpp>

#include "base/try.hpp"
#include "platform/random.hpp"
#include "storage/store.hpp"

namespace tendrix::pilot {

namespace {

// A storage failure still propagates through TRY; only absence and malformed text become null, so
// callers treat them as "not set".
Result<nlohmann::json> read_value(sqlite3* connection, const char* key) {
  auto stored = TRY(storage::read_setting(connection, key));
  if (!stored) return nlohmann::json();  // missing reads as null
  auto value = nlohmann::json::parse(*stored, nullptr, false);
  if (value.is_discarded()) return nlohmann::json();
  return value;
}

}  // namespace

Result<bool> read_flag(sqlite3* connection, const char* key) {
  auto value = TRY(read_value(connection, key));
  // Only the JSON value true puts a consent in force.
  return value.is_boolean() && value.get<bool>();
}

Result<void> write_flag(sqlite3* connection, const char* key, bool value) {
  return storage::write_setting(connection, key, value ? "true" : "false");
}

Result<std::optional<std::int64_t>> read_last_ping(sqlite3* connection) {
  auto value = TRY(read_value(connection, "pilot.last"));
  // A stored "1700000000" parses as unsigned and is returned as is; "-5" is a negative integer,
  // "3.5" is not an integer, and both give an empty optional.
  if (value.is_number_unsigned()) {
    const auto seconds = value.get<std::uint64_t>();
    if (seconds <= static_cast<std::uint64_t>(INT64_MAX)) return std::optional<std::int64_t>(seconds);
  }
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0) {
    return std::optional<std::int64_t>(value.get<std::int64_t>());
  }
  return std::optional<std::int64_t>();
}

Result<void> write_last_ping(sqlite3* connection, std::int64_t seconds) {
  return storage::write_setting(connection, "pilot.last", std::to_string(seconds));
}

Result<void> in_transaction(sqlite3* connection, const std::function<Result<void>()>& writes) {
  if (sqlite3_exec(connection, "BEGIN DEFERRED", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return failure(error_keys::storage);
  }
  auto result = writes();
  // The result of writes is returned only when it succeeded and COMMIT also succeeded.
  if (result && sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return result;
  sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  // A failed COMMIT turns a success into a storage failure; a failure from writes is passed on
  // unchanged after the rollback.
  return result ? failure(error_keys::storage) : result;
}

Result<std::string> installation_id(storage::Store& store) {
  return store.with_connection([](sqlite3* connection) -> Result<std::string> {
    auto value = TRY(read_value(connection, "pilot.id"));
    if (value.is_string()) return value.get<std::string>();
    auto fresh = TRY(platform::random_hex_32());
    // dump() stores the identifier as a quoted JSON string, so the next read_value finds a string
    // and returns it instead of generating a new one.
    TRY(storage::write_setting(connection, "pilot.id", nlohmann::json(fresh).dump()));
    return fresh;
  });
}

}  // namespace tendrix::pilot
