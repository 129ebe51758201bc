/*
 * Opens the local store and answers who is signed in. Opening creates a private data folder and
 * database file and opens the connection. It then makes a best-effort attempt to restore the user
 * recorded in the "auth.lastUser" setting, provided that user still exists. Each piece of shared
 * state is reached only through a BrokenLock hold callback wrapped in contained. restore_user
 * takes the store lock and then the user lock inside it, keeping the declared order.
 */
#include "storage/store.hpp"

#include <system_error>

#include "base/config.hpp"
#include "base/try.hpp"
#include "platform/private_files.hpp"
#include "storage/database.hpp"
#include "storage/statement.hpp"

namespace tendrix::storage {

Clocks Clocks::system() {
  return Clocks{
      [] { return std::chrono::steady_clock::now(); },
      [] {
        // Wall-clock seconds before the epoch are clamped to zero, so saved times are never
        // negative.
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        return seconds < 0 ? std::int64_t{0} : static_cast<std::int64_t>(seconds);
      },
  };
}

Store::Store(std::filesystem::path database_path, sqlite3* connection, Clocks clocks)
    : database_path_(std::move(database_path)), connection_(connection), clocks_(std::move(clocks)) {
  // The throttle's timing starts from the moment the store opens.
  login_attempts_.last_failure = clocks_.monotonic();
}

// sqlite3_close_v2 puts off the close until any statements still open are finalized.
Store::~Store() { sqlite3_close_v2(connection_); }

Result<std::unique_ptr<Store>> Store::open(const std::filesystem::path& data_folder) {
  return open(data_folder, Clocks::system());
}

Result<std::unique_ptr<Store>> Store::open(const std::filesystem::path& data_folder, Clocks clocks) {
  std::filesystem::path database_path = data_folder / config::database_file_name;
  const std::filesystem::path folder = database_path.parent_path();
  // A path with no parent folder cannot be made private, so opening fails before anything is
  // created.
  if (folder.empty()) return failure(error_keys::storage);
  // Password hashes and quotes are for this user alone.
  TRY(platform::create_private_folder(folder));
  TRY(platform::make_private_file(database_path));

  auto connection = TRY(open_database(database_path));
  // The constructor is private, so std::make_unique cannot reach it; hence the plain new.
  std::unique_ptr<Store> store(new Store(std::move(database_path), connection, std::move(clocks)));
  store->restore_user();
  return store;
}

Result<std::int64_t> Store::require_user() {
  return contained([&]() -> Result<std::int64_t> {
    auto user = TRY(user_lock_.hold([&]() -> Result<std::int64_t> {
      // Read under the user lock alone, which is released before the store lock is taken.
      if (!current_user_) return failure(error_keys::login_required);
      return *current_user_;
    }));
    // Takes and releases the store lock at once, only so that a broken store lock is reported; no
    // lock is held on return.
    TRY(store_lock_.hold([]() -> Result<void> { return {}; }));
    return user;
  });
}

void Store::restore_user() {
  // Any problem here leaves nobody signed in; start-up goes on.
  auto restored = contained([&]() -> Result<void> {
    return store_lock_.hold([&]() -> Result<void> {
      const auto last_user = get_setting(connection_, "auth.lastUser");
      if (!last_user || !last_user->is_number_integer()) return {};
      // Ids above INT64_MAX are held as unsigned and would wrap when read as int64, so they are
      // ignored.
      if (last_user->is_number_unsigned() && last_user->get<std::uint64_t>() > INT64_MAX) return {};
      const auto id = last_user->get<std::int64_t>();
      auto statement = Statement::prepare(connection_, "SELECT EXISTS(SELECT 1 FROM users WHERE id=?)");
      if (!statement) return {};
      statement->bind(id);
      auto row = statement->step();
      // A failed step, a missing row or a zero result means the user is gone, and nobody is
      // restored.
      if (!row || !*row || statement->integer(0) != 1) return {};
      // The user lock is taken inside the store lock, following the declared order.
      return user_lock_.hold([&]() -> Result<void> {
        current_user_ = id;
        return {};
      });
    });
  });
  (void)restored;
}

}  // namespace tendrix::storage
