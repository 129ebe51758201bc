/*
 * Keeps settings as compact JSON text under a key in the settings table, and builds the desktop's
 * start-up state from them. read_setting and write_setting move raw text; get_setting and
 * put_setting add parsing and serialising on top. desktop_state reads under the store lock and
 * falls back to defaults for values that are absent, unreadable or of the wrong shape;
 * set_preference checks each value by its key before writing. Only "language" can be set without a
 * signed-in user.
 */
#include <algorithm>
#include <array>
#include <string>

#include "base/config.hpp"
#include "base/try.hpp"
#include "platform/open_folder.hpp"
#include "storage/json_text.hpp"
#include "storage/model_preference.hpp"
#include "storage/statement.hpp"
#include "storage/store.hpp"
#include "storage/stored_shape.hpp"
#include "storage/unicode_text.hpp"

namespace tendrix::storage {
namespace {

// Limit on the compact text of any preference, checked before the per-key checks.
constexpr std::size_t largest_preference_bytes = 4096;
constexpr std::string_view remembered_rates_key = "rates.remembered";
// The only codes "language" accepts.
constexpr std::array<std::string_view, 6> languages = {"en", "cs", "sk", "de", "it", "es"};

// Handed back when no stored comparison defaults exist or they fail comparison_defaults_shape.
Json default_comparison_settings() {
  Json defaults = Json::object();
  defaults["currency"] = "EUR";
  defaults["rates"] = Json::object();
  return defaults;
}

}  // namespace

// An empty optional means no row; a failed query is an error instead.
Result<std::optional<std::string>> read_setting(sqlite3* connection, std::string_view key) {
  auto statement = TRY(Statement::prepare(connection, "SELECT value FROM settings WHERE key=?"));
  statement.bind(key);
  auto row = TRY(statement.step());
  if (!row) return std::optional<std::string>();
  return std::optional<std::string>(statement.text(0));
}

// Inserts by position, so it depends on settings keeping the column order (key, value).
Result<void> write_setting(sqlite3* connection, std::string_view key, std::string_view json_text) {
  auto statement = TRY(Statement::prepare(
      connection, "INSERT INTO settings VALUES(?,?) ON CONFLICT(key) DO UPDATE SET value=excluded.value"));
  statement.bind(key).bind(json_text);
  return statement.run();
}

// Collapses a query error, a missing row and unparsable text into the same empty result.
std::optional<Json> get_setting(sqlite3* connection, std::string_view key) {
  auto text = read_setting(connection, key);
  if (!text || !*text) return std::nullopt;
  return parse_text(**text);
}

// Fails with "error.storage" when the value cannot be serialised, such as text that is not valid
// UTF-8.
Result<void> put_setting(sqlite3* connection, std::string_view key, const Json& value) {
  const auto text = compact_text(value);
  if (!text) return failure(error_keys::storage);
  return write_setting(connection, key, *text);
}

Result<Json> Store::desktop_state() {
  return contained([&]() -> Result<Json> {
    return store_lock_.hold([&]() -> Result<Json> {
      auto accounts = TRY(Statement::prepare(connection_, "SELECT EXISTS(SELECT 1 FROM users)"));
      auto account_row = TRY(accounts.step());
      if (!account_row) return failure(error_keys::storage);
      const bool has_account = accounts.integer(0) != 0;

      // Taken inside the store lock, so here the user lock nests within it.
      auto signed_in = TRY(user_lock_.hold([&]() -> Result<std::optional<std::int64_t>> { return current_user_; }));

      // A missing or unreadable row of the signed-in user reads as nobody.
      Json user = nullptr;
      if (signed_in) {
        auto statement = Statement::prepare(connection_, "SELECT name,username FROM users WHERE id=?");
        if (statement) {
          statement->bind(*signed_in);
          auto row = statement->step();
          if (row && *row) user = Json{{"name", statement->text(0)}, {"username", statement->text(1)}};
        }
      }

      Json state = Json::object();
      // "en" and false stand in when the setting is absent or unreadable.
      state["language"] = get_setting(connection_, "language").value_or(Json("en"));
      state["hasAccount"] = has_account;
      state["onboarded"] = get_setting(connection_, "onboarded").value_or(Json(false));
      state["user"] = std::move(user);
      state["database"] = valid_utf8(database_path_.native());
      // Defaults stored before they were checked are handed back only in their shape.
      auto defaults = get_setting(connection_, "comparison");
      state["defaults"] =
          defaults && comparison_defaults_shape(*defaults) ? std::move(*defaults) : default_comparison_settings();
      auto remembered = get_setting(connection_, remembered_rates_key);
      state["rememberedRates"] =
          remembered && remembered_rates_shape(*remembered) ? std::move(*remembered) : Json::object();
      state["version"] = std::string(config::version);
      state["build"] = std::string(config::build_label);
      return state;
    });
  });
}

Result<void> Store::set_preference(std::string_view key, const Json& value) {
  if (key != "language") {
    TRY(require_user());
    if (key != "comparison" && key != remembered_rates_key && key != model_preference_key) {
      return failure(error_keys::input);
    }
  }
  const auto text = compact_text(value);
  // The size is checked on the serialised text, so {"currency":"EUR", ...} counts its quotes and
  // commas too.
  if (!text || text->size() > largest_preference_bytes) return failure(error_keys::input);
  if (key == "language") {
    if (!value.is_string()) return failure(error_keys::input);
    const auto& code = value.get_ref<const std::string&>();
    // A string such as "fr" passes the size check but is refused here.
    if (std::find(languages.begin(), languages.end(), code) == languages.end()) return failure(error_keys::input);
  }
  if (key == "comparison" && !comparison_defaults_shape(value)) return failure(error_keys::input);
  if (key == remembered_rates_key && !remembered_rates_shape(value)) return failure(error_keys::input);
  // Requires an existing absolute ".gguf" file that starts with the GGUF magic, or null.
  if (key == model_preference_key) TRY(check_model_preference(value));
  // Writes the text already measured, so the stored bytes are the ones that passed the limit.
  return with_connection([&](sqlite3* connection) { return write_setting(connection, key, *text); });
}

// Needs no signed-in user and can be repeated: the upsert just rewrites true.
Result<void> Store::finish_onboarding() {
  return with_connection([&](sqlite3* connection) { return put_setting(connection, "onboarded", Json(true)); });
}

Result<void> Store::open_data_folder(const FolderOpener& opener) {
  const std::filesystem::path folder = database_path_.parent_path();
  // A database path with no directory part has an empty parent and is refused.
  if (folder.empty()) return failure(error_keys::storage);
  // A given opener replaces the platform call.
  return contained([&]() -> Result<void> { return opener ? opener(folder) : platform::open_folder(folder); });
}

}  // namespace tendrix::storage
