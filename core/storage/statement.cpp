/*
 * Wraps SQLite prepared statements and transactions in calls that return Result. A Statement is
 * prepared once, and chained bind calls fill its "?" placeholders in order. Then step or run
 * executes it, and the column readers read the current row. A failed bind is remembered and
 * reported only by the next step. Failures in step and execute set a thread-local flag saying
 * whether SQLite reported a busy or locked database; failed_on_busy_file reads it and
 * Transaction::begin clears it. A Transaction rolls back in its destructor unless commit
 * succeeded.
 */
#include "storage/statement.hpp"

#include <utility>

#include "base/try.hpp"

namespace tendrix::storage {
namespace {

// Thread-local, so each thread sees only the outcome of its own statements. It holds the result of
// the latest failing step or execute, and is reset when a transaction begins.
thread_local bool busy_file = false;

// Remembers whether a failure came from another connection's lock.
void note_outcome(int code) { busy_file = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// The failure with SQLite's code and message for the diagnostic log. The
// message names tables and columns, never a bound value.
std::unexpected<Error> sqlite_failure(sqlite3* connection, int code) {
  // sqlite3_errstr gives the generic text for the code. The connection's sqlite3_errmsg adds the
  // message of its last failing call, and is skipped when no connection is known.
  std::string detail = "SQLite " + std::to_string(code) + " " + sqlite3_errstr(code);
  if (connection != nullptr) detail += ": " + std::string(sqlite3_errmsg(connection));
  return failure(error_keys::storage, std::move(detail));
}

}  // namespace

// Reads only this thread's flag. A failure that was not busy or locked sets it back to false.
bool failed_on_busy_file() { return busy_file; }

Result<Statement> Statement::prepare(sqlite3* connection, std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  // The byte length is passed, so the view need not end in a null character.
  if (const int code = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
      code != SQLITE_OK) {
    // sqlite3_finalize accepts a null handle, so this is harmless when preparation produced none.
    sqlite3_finalize(statement);
    return sqlite_failure(connection, code);
  }
  return Statement(statement);
}

// Takes over the handle and leaves the source holding null, so only one destructor finalizes it.
// The bind position and the failure flag move with it.
Statement::Statement(Statement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)),
      next_parameter_(other.next_parameter_),
      bind_failed_(other.bind_failed_) {}

Statement::~Statement() { sqlite3_finalize(statement_); }

// Every bind moves to the next placeholder, even a failing one, so later binds still land on their
// own positions. Example: binding text and then a number fills placeholders 1 and 2.
Statement& Statement::record(int code) {
  if (code != SQLITE_OK) bind_failed_ = true;
  ++next_parameter_;
  return *this;
}

Statement& Statement::bind(std::string_view text) {
  return record(
      sqlite3_bind_text64(statement_, next_parameter_, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}
Statement& Statement::bind(std::int64_t number) {
  return record(sqlite3_bind_int64(statement_, next_parameter_, number));
}
Statement& Statement::bind(double number) { return record(sqlite3_bind_double(statement_, next_parameter_, number)); }
Statement& Statement::bind(std::nullopt_t) { return record(sqlite3_bind_null(statement_, next_parameter_)); }
Statement& Statement::bind(const std::optional<std::string>& text) {
  // An empty optional binds SQL NULL and still uses up one placeholder.
  return text ? bind(std::string_view(*text)) : bind(std::nullopt);
}
Statement& Statement::bind(const std::optional<double>& number) { return number ? bind(*number) : bind(std::nullopt); }
Statement& Statement::bind(const std::optional<std::int64_t>& number) {
  return number ? bind(*number) : bind(std::nullopt);
}

Result<bool> Statement::step() {
  // Refuses to run after any failed bind, because SQLite would leave that parameter as NULL
  // without complaint.
  if (bind_failed_) return failure(error_keys::storage, "a parameter could not be bound");
  const int code = sqlite3_step(statement_);
  switch (code) {
    case SQLITE_ROW:
      return true;
    case SQLITE_DONE:
      return false;
    default:
      note_outcome(code);
      // The connection is recovered from the statement so that its error message can be added.
      return sqlite_failure(sqlite3_db_handle(statement_), code);
  }
}

Result<void> Statement::run() {
  // Only one step is taken, and a row, if one comes back, is ignored.
  TRY(step());
  return {};
}

bool Statement::is_null(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }
double Statement::real(int column) const { return sqlite3_column_double(statement_, column); }
std::string Statement::text(int column) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // sqlite3_column_text gives null for a NULL column, which reads as empty text. The byte count is
  // taken afterwards, so it measures the UTF-8 text just returned.
  if (bytes == nullptr) return {};
  return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

Result<void> execute(sqlite3* connection, const char* sql) {
  const int code = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    note_outcome(code);
    return sqlite_failure(connection, code);
  }
  return {};
}

Result<Transaction> Transaction::begin(sqlite3* connection) {
  // Cleared first, so a busy flag left by earlier work does not carry into this transaction.
  busy_file = false;
  TRY(execute(connection, "BEGIN DEFERRED"));
  return Transaction(connection);
}

Transaction::Transaction(Transaction&& other) noexcept : connection_(std::exchange(other.connection_, nullptr)) {}

Transaction::~Transaction() {
  // A destructor cannot report errors, so the result of the rollback is dropped.
  if (connection_ != nullptr) sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Result<void> Transaction::commit() {
  auto committed = execute(connection_, "COMMIT");
  // A failed COMMIT leaves the transaction open; the destructor rolls it back.
  if (committed) connection_ = nullptr;
  return committed;
}

}  // namespace tendrix::storage
