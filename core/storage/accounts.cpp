/*
 * Creates the store's single account, signs in with a throttle on repeated failures, and signs
 * out. Each operation runs inside contained, so an escaping exception becomes a storage error.
 * store_lock_ guards the database and user_lock_ guards current_user_, always taken inside
 * store_lock_; login takes attempts_lock_ outside both. Usernames are trimmed and lower-cased
 * before they are stored or looked up. A successful create or login records the user id under the
 * "auth.lastUser" setting, and logout deletes it.
 */
#include <chrono>

#include "base/try.hpp"
#include "storage/json_text.hpp"
#include "storage/password.hpp"
#include "storage/statement.hpp"
#include "storage/store.hpp"
#include "storage/unicode_text.hpp"

namespace tendrix::storage {
namespace {

constexpr std::size_t largest_name_bytes = 100;
constexpr std::size_t largest_username_bytes = 200;
constexpr std::size_t largest_password_bytes = 1024;
// Counted with count_characters, unlike the byte limits above it.
constexpr std::size_t shortest_password_characters = 12;
// Five failures in a row throttle sign-in until thirty seconds after the last failure.
constexpr std::uint32_t failures_before_throttle = 5;
constexpr std::chrono::seconds throttle_period{30};

// Lengths are measured on the text as received, before trimming.
bool account_input_acceptable(std::string_view name, std::string_view username, std::string_view password) {
  return name.size() <= largest_name_bytes && !trim_white_space(name).empty() && plain_text(name) &&
         plain_text(username) && username.size() <= largest_username_bytes && !trim_white_space(username).empty() &&
         password.size() <= largest_password_bytes && count_characters(password) >= shortest_password_characters;
}

// Stored and looked-up names share this form: "  Ana " becomes "ana".
std::string sign_in_name(std::string_view username) { return to_lower_case(trim_white_space(username)); }

}  // namespace

Result<void> Store::create_account(std::string_view name, std::string_view username, std::string_view password) {
  if (!account_input_acceptable(name, username, password)) return failure(error_keys::account_input);
  const std::string trimmed_name = trim_white_space(name);
  const std::string stored_username = sign_in_name(username);

  return contained([&]() -> Result<void> {
    return store_lock_.hold([&]() -> Result<void> {
      std::int64_t id = 0;
      // The id is only set inside the transaction, and current_user_ is set after it, so a failed
      // write signs nobody in.
      TRY(write_transaction(connection_, [&](Transaction&) -> Result<void> {
        auto count = TRY(Statement::prepare(connection_, "SELECT COUNT(*) FROM users"));
        auto row = TRY(count.step());
        if (!row) return failure(error_keys::storage);
        // Any existing row refuses a new account, so there is at most one.
        if (count.integer(0) != 0) return failure(error_keys::account_exists);

        auto hash = TRY(hash_password(password));

        auto insert = TRY(Statement::prepare(
            connection_, "INSERT INTO users(name,username,password_hash,created_at) VALUES(?,?,?,?)"));
        insert.bind(trimmed_name).bind(stored_username).bind(hash).bind(clocks_.unix_seconds());
        TRY(insert.run());
        id = sqlite3_last_insert_rowid(connection_);

        return put_setting(connection_, "auth.lastUser", Json(id));
      }));

      return user_lock_.hold([&]() -> Result<void> {
        current_user_ = id;
        return {};
      });
    });
  });
}

Result<void> Store::login(std::string_view username, std::string_view password) {
  // Oversized input is refused without counting towards the throttle.
  if (username.size() > largest_username_bytes || password.size() > largest_password_bytes) {
    return failure(error_keys::login);
  }
  const std::string lookup_name = sign_in_name(username);

  return contained([&]() -> Result<void> {
    return attempts_lock_.hold([&]() -> Result<void> {
      const auto now = clocks_.monotonic();
      const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - login_attempts_.last_failure);
      // Refused before the password is looked at, so even the right one waits.
      if (login_attempts_.failures >= failures_before_throttle && elapsed < throttle_period) {
        return failure(error_keys::rate_limit);
      }
      // Thirty quiet seconds start the count again: after five failures and a pause, the next
      // wrong password counts as one.
      if (elapsed >= throttle_period) login_attempts_.failures = 0;

      const auto count_failure = [&]() -> Result<void> {
        login_attempts_.failures += 1;
        // Refused attempts return above without reaching this line, so they do not move the
        // throttle window. Only counted failures restart it.
        login_attempts_.last_failure = clocks_.monotonic();
        return failure(error_keys::login);
      };

      return store_lock_.hold([&]() -> Result<void> {
        auto statement = TRY(Statement::prepare(connection_, "SELECT id,password_hash FROM users WHERE username=?"));
        statement.bind(lookup_name);
        auto row = TRY(statement.step());
        // An unknown username computes no hash and answers like a wrong password.
        if (!row) return count_failure();
        const std::int64_t id = statement.integer(0);
        if (!verify_password(password, statement.text(1))) return count_failure();

        TRY(put_setting(connection_, "auth.lastUser", Json(id)));
        // Cleared only after the setting is written; a failed write leaves the count as it was.
        login_attempts_.failures = 0;
        return user_lock_.hold([&]() -> Result<void> {
          current_user_ = id;
          return {};
        });
      });
    });
  });
}

Result<void> Store::logout() {
  return contained([&]() -> Result<void> {
    return store_lock_.hold([&]() -> Result<void> {
      // The setting is removed first; if that fails, the user stays signed in.
      if (auto forgotten = execute(connection_, "DELETE FROM settings WHERE key='auth.lastUser'"); !forgotten) {
        return forgotten;
      }
      return user_lock_.hold([&]() -> Result<void> {
        current_user_.reset();
        return {};
      });
    });
  });
}

}  // namespace tendrix::storage
