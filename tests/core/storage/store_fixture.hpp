#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "storage/store.hpp"
#include "temporary_folder.hpp"

namespace tendrix::storage::testing {

// A data folder of its own for every test, removed afterwards.
using ::tendrix::testing::TemporaryFolder;

// Clocks that move only when a test moves them.
struct ManualClocks {
  std::chrono::steady_clock::time_point monotonic_now{std::chrono::hours(1000)};
  std::int64_t unix_now = 1'800'000'000;

  void advance(std::chrono::seconds by) {
    monotonic_now += by;
    unix_now += by.count();
  }
  Clocks clocks() {
    return Clocks{[this] { return monotonic_now; }, [this] { return unix_now; }};
  }
};

// A folder, the clocks, and a store opened on them.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { reopen(); }

  void reopen() {
    store_.reset();
    auto opened = Store::open(folder_.path(), clocks_.clocks());
    ASSERT_TRUE(opened.has_value()) << opened.error().key;
    store_ = std::move(*opened);
  }

  Store& store() { return *store_; }
  std::filesystem::path database_path() const { return folder_.path() / "tendrix.sqlite3"; }

  void create_signed_in_account() {
    ASSERT_TRUE(store().create_account("Alice", "alice", "correct horse battery").has_value());
  }

  TemporaryFolder folder_;
  ManualClocks clocks_;
  std::unique_ptr<Store> store_;
};

// A second, independent connection to a database file, for inspection.
class Inspector {
 public:
  explicit Inspector(const std::filesystem::path& path) {
    if (sqlite3_open_v2(path.c_str(), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
      throw std::runtime_error("cannot open");
    }
  }
  ~Inspector() { sqlite3_close_v2(connection_); }
  sqlite3* connection() { return connection_; }

  void run(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      std::string text = message ? message : "?";
      sqlite3_free(message);
      throw std::runtime_error(text);
    }
  }

  // The first column of the first row as text ("" for NULL or no row).
  std::string text(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(connection_));
    }
    std::string value;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return value;
  }

  std::int64_t integer(const std::string& sql) {
    const std::string value = text(sql);
    return value.empty() ? 0 : std::stoll(value);
  }

 private:
  sqlite3* connection_ = nullptr;
};

inline std::string error_of(const auto& result) { return result ? std::string("success") : result.error().key; }

}  // namespace tendrix::storage::testing
