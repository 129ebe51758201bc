#include "storage/store.hpp"

namespace tendrix::storage {

Clocks Clocks::system() {
  return Clocks{
      [] { return std::chrono::steady_clock::now(); },
      [] {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
        return seconds < 0 ? std::int64_t{0} : static_cast<std::int64_t>(seconds);
      },
  };
}

Store::Store(std::filesystem::path database_path, sqlite3* connection, Clocks clocks)
    : database_path_(std::move(database_path)), connection_(connection), clocks_(std::move(clocks)) {
  login_attempts_.last_failure = clocks_.monotonic();
}

Store::~Store() { sqlite3_close_v2(connection_); }

Result<std::unique_ptr<Store>> Store::open(const std::filesystem::path& data_folder) {
  return open(data_folder, Clocks::system());
}

Result<std::unique_ptr<Store>> Store::open(const std::filesystem::path&, Clocks) { return failure("error.storage"); }
Result<std::int64_t> Store::require_user() { return failure("error.loginRequired"); }
Result<void> Store::create_account(std::string_view, std::string_view, std::string_view) { return failure("error.storage"); }
Result<void> Store::login(std::string_view, std::string_view) { return failure("error.storage"); }
Result<void> Store::logout() { return failure("error.storage"); }
Result<Json> Store::desktop_state() { return failure("error.storage"); }
Result<void> Store::set_preference(std::string_view, const Json&) { return failure("error.storage"); }
Result<void> Store::finish_onboarding() { return failure("error.storage"); }
Result<void> Store::open_data_folder(const FolderOpener&) { return failure("error.storage"); }
Result<void> Store::save_comparison(const Json&) { return failure("error.storage"); }
Result<Json> Store::list_comparisons() { return failure("error.storage"); }
Result<Json> Store::comparison_revisions(std::string_view) { return failure("error.storage"); }
Result<Json> Store::supplier_history() { return failure("error.storage"); }
Result<std::optional<std::string>> read_setting(sqlite3*, std::string_view) { return failure("error.storage"); }
Result<void> write_setting(sqlite3*, std::string_view, std::string_view) { return failure("error.storage"); }
std::optional<Json> get_setting(sqlite3*, std::string_view) { return std::nullopt; }
Result<void> put_setting(sqlite3*, std::string_view, const Json&) { return failure("error.storage"); }

}  // namespace tendrix::storage
