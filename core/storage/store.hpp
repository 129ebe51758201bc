#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.hpp"
#include "storage/broken_lock.hpp"
#include "storage/clock.hpp"

namespace tendrix::storage {

using Json = nlohmann::ordered_json;

// Starts the file manager on a folder; the default is the platform's.
using FolderOpener = std::function<Result<void>(const std::filesystem::path&)>;

// The local store: the one SQLite connection, the signed-in user and the
// sign-in throttle, each behind its own lock. When more than one lock is
// held they are taken in this order only: attempts, store, user.
class Store {
 public:
  // Creates the data folder, opens and migrates "tendrix.sqlite3", restores
  // the last signed-in user and resets the throttle.
  static Result<std::unique_ptr<Store>> open(const std::filesystem::path& data_folder);
  static Result<std::unique_ptr<Store>> open(const std::filesystem::path& data_folder, Clocks clocks);

  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  const std::filesystem::path& database_path() const { return database_path_; }

  // The signed-in user's id; "error.loginRequired" when nobody is signed in,
  // "error.storage" when a lock is broken. Holds no lock on return.
  Result<std::int64_t> require_user();

  // Runs `work(sqlite3*)` under the store lock and returns its Result;
  // "error.storage" when the lock is broken or the work throws (which
  // breaks the lock for good).
  template <class F>
  auto with_connection(F&& work) {
    return contained([&] { return store_lock_.hold([&] { return std::forward<F>(work)(connection_); }); });
  }

  // Accounts.
  Result<void> create_account(std::string_view name, std::string_view username, std::string_view password);
  Result<void> login(std::string_view username, std::string_view password);
  Result<void> logout();

  // Settings and the desktop state.
  Result<Json> desktop_state();
  Result<void> set_preference(std::string_view key, const Json& value);
  // The command handler checks sign-in before these two.
  Result<void> finish_onboarding();
  Result<void> open_data_folder(const FolderOpener& opener = {});

  // Comparisons.
  // `offers_in_force`: what the page's correction rules made of each quote
  // (see check_offers_in_force); the offers and the price history record those
  // values. Null when the document holds no corrections.
  Result<void> save_comparison(const Json& document, const Json& offers_in_force = Json());
  Result<Json> list_comparisons();
  // The JSON text of the history list: the summary of each of the user's
  // comparisons, most recently saved first, each with `id` and `updatedAt`,
  // put together without taking the kept summaries apart.
  Result<std::string> comparison_summaries_text();
  // One of the user's comparison documents with `updatedAt`; null when the id
  // names none of them.
  Result<Json> load_comparison(std::string_view id);
  Result<Json> comparison_revisions(std::string_view id);
  Result<Json> supplier_history();

 private:
  Store(std::filesystem::path database_path, sqlite3* connection, Clocks clocks);
  void restore_user();

  struct LoginAttempts {
    std::uint32_t failures = 0;
    std::chrono::steady_clock::time_point last_failure;
  };

  const std::filesystem::path database_path_;
  sqlite3* connection_;
  Clocks clocks_;
  std::optional<std::int64_t> current_user_;
  LoginAttempts login_attempts_;
  BrokenLock attempts_lock_;
  BrokenLock store_lock_;
  BrokenLock user_lock_;
};

// Inserts or replaces the list summary of a comparison saved at `saved_at`.
// The caller holds the store lock.
Result<void> write_comparison_summary(sqlite3* connection, std::string_view comparison_id, std::int64_t saved_at,
                                      std::string_view summary_text);

// The raw JSON text of a setting; empty when there is no row.
// The caller holds the store lock.
Result<std::optional<std::string>> read_setting(sqlite3* connection, std::string_view key);

// Inserts or replaces a setting with the given JSON text.
// The caller holds the store lock.
Result<void> write_setting(sqlite3* connection, std::string_view key, std::string_view json_text);

// A setting's parsed value; a missing row, a failing statement and text that
// is not JSON all count as absent.
std::optional<Json> get_setting(sqlite3* connection, std::string_view key);

// Writes a setting as compact JSON text; "error.storage" on failure.
Result<void> put_setting(sqlite3* connection, std::string_view key, const Json& value);

}  // namespace tendrix::storage
