#include "storage/database.hpp"

#include <array>

#include "base/try.hpp"
#include "storage/statement.hpp"

namespace tendrix::storage {
namespace {

// Runs at every start; on a database already at version 1 it changes nothing.
// Some tables (settings, comparison_revisions, the summaries) are
// inserted into by position, so their column order is part of the file format.
constexpr std::array schema_script = {
    "PRAGMA foreign_keys=ON",
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY,value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY,name TEXT NOT NULL,username TEXT NOT NULL "
    "UNIQUE,password_hash TEXT NOT NULL,created_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS comparisons(id TEXT PRIMARY KEY,user_id INTEGER NOT NULL REFERENCES users(id),title "
    "TEXT NOT NULL,created_at INTEGER NOT NULL,updated_at INTEGER NOT NULL,base_currency TEXT,requested_quantity "
    "REAL,selected_offer_id TEXT,decision_summary TEXT,warnings TEXT,data TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS suppliers(id INTEGER PRIMARY KEY,name TEXT UNIQUE NOT NULL,country TEXT,notes TEXT NOT "
    "NULL DEFAULT '',created_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS offers(id TEXT PRIMARY KEY,comparison_id TEXT NOT NULL REFERENCES "
    "comparisons(id),supplier_id INTEGER REFERENCES suppliers(id),offer_number TEXT,currency TEXT,quantity REAL,unit "
    "TEXT,unit_price REAL,goods_total REAL,shipping REAL,calculated_total REAL,moq REAL,delivery TEXT,payment_terms "
    "TEXT,validity TEXT,incoterm TEXT,product TEXT,specification TEXT,source_file TEXT,extracted_data TEXT NOT "
    "NULL,warnings TEXT,created_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS supplier_prices(id TEXT PRIMARY KEY,offer_id TEXT NOT NULL REFERENCES "
    "offers(id),supplier_id INTEGER NOT NULL REFERENCES suppliers(id),product TEXT,price REAL,currency TEXT,unit "
    "TEXT,quantity REAL,timestamp INTEGER NOT NULL,extracted_data TEXT NOT NULL)",
    // The technical attributes the analysis read from a price's quote: the price
    // history compares them instead of sending every quote's document text.
    "CREATE TABLE IF NOT EXISTS supplier_price_specifications(price_id TEXT PRIMARY KEY REFERENCES "
    "supplier_prices(id),specification TEXT NOT NULL)",
    // Prices the purchaser entered in place of the one read from the document. A
    // table of its own, so a database written before it opens unchanged.
    "CREATE TABLE IF NOT EXISTS supplier_price_entries(price_id TEXT PRIMARY KEY REFERENCES supplier_prices(id))",
    "CREATE TABLE IF NOT EXISTS comparison_revisions(comparison_id TEXT NOT NULL REFERENCES "
    "comparisons(id),revision_number INTEGER NOT NULL,timestamp INTEGER NOT NULL,data TEXT NOT NULL,PRIMARY "
    "KEY(comparison_id,revision_number))",
    // What the history list needs of each comparison, kept small beside the
    // whole document; rewritten by every save.
    "CREATE TABLE IF NOT EXISTS comparison_summaries(comparison_id TEXT PRIMARY KEY REFERENCES "
    "comparisons(id),updated_at INTEGER NOT NULL,summary TEXT NOT NULL)",
    // The same with the purchaser's entries for the names the list shows. A
    // table of its own: the summaries above, kept by earlier versions, lack
    // them, and those versions still keep and read their own.
    "CREATE TABLE IF NOT EXISTS corrected_comparison_summaries(comparison_id TEXT PRIMARY KEY REFERENCES "
    "comparisons(id),updated_at INTEGER NOT NULL,summary TEXT NOT NULL)",
    "PRAGMA user_version=1",
};

Result<std::int64_t> user_version(sqlite3* connection) {
  auto statement = TRY(Statement::prepare(connection, "PRAGMA user_version"));
  auto row = TRY(statement.step());
  if (!row) return failure(error_keys::storage);
  return statement.integer(0);
}

Result<void> prepare_connection(sqlite3* connection) {
  if (sqlite3_busy_timeout(connection, static_cast<int>(busy_timeout.count())) != SQLITE_OK)
    return failure(error_keys::storage);
  // Reading the version is the first access to the file: a text file or a
  // damaged header fails here, before anything is written.
  auto version = TRY(user_version(connection));
  if (version >= 2) return failure(error_keys::database_version);
  for (const char* sql : schema_script) {
    TRY(execute(connection, sql));
  }
  return {};
}

}  // namespace

Result<sqlite3*> open_database(const std::filesystem::path& database_path) {
  sqlite3* connection = nullptr;
  // The store lock serialises every use of the connection, so SQLite's own
  // locking between threads is not needed.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (const int code = sqlite3_open_v2(database_path.c_str(), &connection, flags, nullptr); code != SQLITE_OK) {
    sqlite3_close_v2(connection);
    return failure(error_keys::storage,
                   "SQLite " + std::to_string(code) + " " + sqlite3_errstr(code) + " opening the database");
  }
  if (auto prepared = prepare_connection(connection); !prepared) {
    sqlite3_close_v2(connection);
    return std::unexpected(prepared.error());
  }
  return connection;
}

}  // namespace tendrix::storage
