#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.hpp"

namespace tendrix::storage {

// One prepared statement with bound parameters. Every failure is reported as
// "error.storage"; SQLite's own text never leaves the store.
class Statement {
 public:
  static Result<Statement> prepare(sqlite3* connection, std::string_view sql);

  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&&) = delete;
  Statement(const Statement&) = delete;
  ~Statement();

  // Binds the next "?" placeholder.
  Statement& bind(std::string_view text);
  Statement& bind(const std::string& text) { return bind(std::string_view(text)); }
  Statement& bind(const char* text) { return bind(std::string_view(text)); }
  Statement& bind(std::int64_t number);
  Statement& bind(double number);
  Statement& bind(std::nullopt_t);
  Statement& bind(const std::optional<std::string>& text);
  Statement& bind(const std::optional<double>& number);
  Statement& bind(const std::optional<std::int64_t>& number);

  // Advances one row: true when a row is ready, false when done.
  Result<bool> step();
  // Runs a statement that returns no rows.
  Result<void> run();

  bool is_null(int column) const;
  std::int64_t integer(int column) const;
  double real(int column) const;
  std::string text(int column) const;

 private:
  explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
  Statement& record(int code);

  sqlite3_stmt* statement_;
  int next_parameter_ = 1;
  bool bind_failed_ = false;
};

// Whether the latest failure on this thread was another connection's lock.
bool failed_on_busy_file();

// Runs one statement without parameters.
Result<void> execute(sqlite3* connection, const char* sql);

// One transaction: "BEGIN DEFERRED" at start, "COMMIT" on `commit`, and
// "ROLLBACK" when it ends without a commit (a failure or an exception).
class Transaction {
 public:
  static Result<Transaction> begin(sqlite3* connection);
  Transaction(Transaction&& other) noexcept;
  Transaction& operator=(Transaction&&) = delete;
  ~Transaction();
  Result<void> commit();

 private:
  explicit Transaction(sqlite3* connection) : connection_(connection) {}
  sqlite3* connection_;
};

// Runs `body(transaction)` as one transaction and commits it when the body
// succeeds. SQLite does not wait for a lock it needs to turn a reading
// transaction into a writing one (waiting could deadlock), so a transaction
// kept out by another process's write lock is rolled back and started again
// until the busy timeout has passed.
template <class Body>
Result<void> write_transaction(sqlite3* connection, Body&& body);

}  // namespace tendrix::storage

#include "storage/write_transaction.ipp"
