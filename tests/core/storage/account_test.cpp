/*
 * Tests the store's account rules against its SQLite file. These cover the single account, the
 * limits on names and passwords, slowing repeated failed sign-ins, checking Argon2 hashes made
 * elsewhere, and remembering the signed-in user across restarts. store() drives the behaviour,
 * while an Inspector on database_path() reads or alters the tables directly. clocks_ supplies both
 * the stored creation time and the throttle's waiting time, and reopen() starts the store again on
 * the same file. Outcomes are compared as the text error_of returns, "success" when a call
 * succeeds.
 */
#include <argon2.h>

#include <regex>

#include "store_fixture.hpp"

namespace tendrix::storage::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* good_password = "correct horse battery";

// Builds exact lengths: repeat("€", 12) is 12 characters but 36 bytes.
std::string repeat(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

class Accounts : public StoreTest {};

TEST_F(Accounts, CreationSignsInAndRemembersTheUser) {
  // Both names lose their outer spaces, but only the user name is lower-cased, as read back below.
  ASSERT_TRUE(store().create_account("  Alice Novák ", "  Alice  ", good_password).has_value());
  auto user = store().require_user();
  ASSERT_TRUE(user.has_value());

  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT name FROM users"), "Alice Novák");
  EXPECT_EQ(inspector.text("SELECT username FROM users"), "alice");
  // created_at must equal the test clock's unix time, not the system clock's.
  EXPECT_EQ(inspector.integer("SELECT created_at FROM users"), clocks_.unix_now);
  // The remembered user is kept as its id in decimal text under auth.lastUser.
  EXPECT_EQ(inspector.text("SELECT value FROM settings WHERE key='auth.lastUser'"), std::to_string(*user));
}

TEST_F(Accounts, StoredHashIsAnArgon2idPhcStringWithTheAgreedParameters) {
  create_signed_in_account();
  Inspector inspector(database_path());
  const std::string hash = inspector.text("SELECT password_hash FROM users");
  // The pattern pins argon2id, version 19, 19456 KiB of memory, two passes and one lane. These are
  // followed by a 22-character salt and a 43-character digest in unpadded base64, that is 16 and
  // 32 bytes.
  EXPECT_TRUE(
      std::regex_match(hash, std::regex(R"(\$argon2id\$v=19\$m=19456,t=2,p=1\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43})")))
      << hash;
}

TEST_F(Accounts, SecondAccountIsRefusedWhateverItsUsername) {
  create_signed_in_account();
  // A new user name is refused as well, so any existing user blocks creation, not only a name
  // clash.
  for (const char* username : {"alice", "bob"}) {
    EXPECT_EQ(error_of(store().create_account("Bob", username, good_password)), "error.accountExists");
  }
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM users"), 1);
}

struct SignInNameCase {
  std::string label;
  std::string created;
  std::string stored;
  std::vector<std::string> accepted_at_sign_in;
};

void PrintTo(const SignInNameCase& value, std::ostream* out) { *out << value.label; }

class SignInNames : public StoreTest, public ::testing::WithParamInterface<SignInNameCase> {};

TEST_P(SignInNames, AreTrimmedAndLowerCased) {
  ASSERT_TRUE(store().create_account("Name", GetParam().created, good_password).has_value());
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT username FROM users"), GetParam().stored);
  // Each spelling must sign in after a logout, so sign-in trims and lowers case the same way
  // creation does.
  for (const auto& attempt : GetParam().accepted_at_sign_in) {
    ASSERT_TRUE(store().logout().has_value());
    EXPECT_EQ(error_of(store().login(attempt, good_password)), "success") << attempt;
  }
}

// The stored forms show Unicode case lowering and trimming of Unicode white space such as U+00A0,
// U+2003 and U+3000, not only ASCII.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignInNames,
    ::testing::Values(SignInNameCase{"ascii", "  Alice  ", "alice", {"ALICE", " alice ", "\talice\n"}},
                      // Accented capitals, a no-break space and an ideographic space at the ends.
                      SignInNameCase{"unicode", "\u00a0ÅSA Ünal\u3000", "åsa ünal", {"ÅSA ÜNAL", "\u2003åsa ünal"}},
                      // A word-final capital sigma becomes the final form.
                      SignInNameCase{"greek_and_cyrillic", "ΟΔΥΣΣΕΑΣ Жуков", "οδυσσεας жуков", {"ΟΔΥΣΣΕΑΣ ЖУКОВ"}},
                      // Inner white space is kept.
                      SignInNameCase{"inner_space", "Jan  Kovac", "jan  kovac", {"JAN  KOVAC"}}),
    [](const auto& info) { return info.param.label; });

struct InputCase {
  std::string label;
  std::string name;
  std::string username;
  std::string password;
  std::string expected;
};

void PrintTo(const InputCase& value, std::ostream* out) { *out << value.label; }

class AccountInput : public StoreTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(AccountInput, IsCheckedBeforeAnythingIsWritten) {
  EXPECT_EQ(error_of(store().create_account(GetParam().name, GetParam().username, GetParam().password)),
            GetParam().expected);
  Inspector inspector(database_path());
  // Only a success may leave a row, so every refusal happens before the user is written. The
  // 101-byte name and 201-byte user name fail although trimming would bring them within 100 and
  // 200 bytes, so these limits apply to the raw input.
  EXPECT_EQ(inspector.integer("SELECT COUNT(*) FROM users"), GetParam().expected == "success" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccountInput,
    ::testing::Values(InputCase{"twelve_characters", "Ann", "ann", "abcdefghijkl", "success"},
                      InputCase{"twelve_spaces", "Ann", "ann", repeat(" ", 12), "success"},
                      InputCase{"twelve_three_byte_characters", "Ann", "ann", repeat("€", 12), "success"},
                      InputCase{"eleven_characters", "Ann", "ann", "abcdefghijk", "error.accountInput"},
                      InputCase{"eleven_three_byte_characters", "Ann", "ann", repeat("€", 11), "error.accountInput"},
                      // 33 bytes but only 11 characters.
                      InputCase{"eleven_characters_many_bytes", "Ann", "ann", repeat("€", 10) + "abc", "success"},
                      InputCase{"password_of_1024_bytes", "Ann", "ann", repeat("p", 1024), "success"},
                      InputCase{"password_of_1025_bytes", "Ann", "ann", repeat("p", 1025), "error.accountInput"},
                      InputCase{"name_of_100_bytes", repeat("n", 100), "ann", good_password, "success"},
                      InputCase{"name_of_101_bytes_ending_in_spaces", repeat("n", 98) + "   ", "ann", good_password,
                                "error.accountInput"},
                      InputCase{"name_of_spaces_only", "   ", "ann", good_password, "error.accountInput"},
                      InputCase{"empty_name", "", "ann", good_password, "error.accountInput"},
                      InputCase{"username_of_200_bytes", "Ann", repeat("u", 200), good_password, "success"},
                      InputCase{"username_of_201_bytes_ending_in_space", "Ann", repeat("u", 200) + " ", good_password,
                                "error.accountInput"},
                      InputCase{"username_of_white_space_only", "Ann", "\u00a0\t\u3000", good_password,
                                "error.accountInput"}),
    [](const auto& info) { return info.param.label; });

class Throttle : public StoreTest {
 protected:
  // Each throttle test starts from one account, signed out, so every login attempt counts.
  void SetUp() override {
    StoreTest::SetUp();
    create_signed_in_account();
    ASSERT_TRUE(store().logout().has_value());
  }
  void fail_times(int count) {
    for (int i = 0; i < count; ++i) ASSERT_EQ(error_of(store().login("alice", "wrong password!")), "error.login");
  }
};

TEST_F(Throttle, FiveFailuresRefuseEvenTheRightPasswordFor30Seconds) {
  fail_times(5);
  EXPECT_EQ(error_of(store().login("alice", good_password)), "error.rateLimit");
  // The wait runs from the fifth failure: 29 s later the right password is still refused, and at
  // 30 s it is accepted.
  clocks_.advance(29s);
  EXPECT_EQ(error_of(store().login("alice", good_password)), "error.rateLimit");
  clocks_.advance(1s);
  EXPECT_EQ(error_of(store().login("alice", good_password)), "success");
  // The counter is back at 0: four more failures do not throttle.
  fail_times(4);
  EXPECT_EQ(error_of(store().login("alice", good_password)), "success");
}

TEST_F(Throttle, RefusalsWhileThrottledDoNotExtendTheWait) {
  // Ten refusals 2 s apart reach 20 s, and 10 s more reach 30 s after the fifth failure, so
  // refusals during the wait neither count nor restart it.
  fail_times(5);
  for (int i = 0; i < 10; ++i) {
    clocks_.advance(2s);
    EXPECT_EQ(error_of(store().login("alice", "wrong password!")), "error.rateLimit");
  }
  clocks_.advance(10s);
  EXPECT_EQ(error_of(store().login("alice", good_password)), "success");
}

TEST_F(Throttle, FailuresSpaced30SecondsApartNeverThrottle) {
  // Eight failures each 30 s apart never add up to a throttle.
  for (int i = 0; i < 8; ++i) {
    fail_times(1);
    clocks_.advance(30s);
  }
  EXPECT_EQ(error_of(store().login("alice", good_password)), "success");
}

TEST_F(Throttle, UnknownUsernameCountsLikeAWrongPassword) {
  // Failures are not counted per name: five misses on an unknown name throttle the real account
  // too.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(error_of(store().login("mallory", good_password)), "error.login");
  EXPECT_EQ(error_of(store().login("alice", good_password)), "error.rateLimit");
}

TEST_F(Throttle, OversizedInputIsRefusedWithoutCounting) {
  fail_times(4);
  // A user name over 200 bytes or a password over 1024 bytes fails like a wrong password. After
  // four real failures, ten such tries still leave the next sign-in allowed.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(error_of(store().login(repeat("a", 201), good_password)), "error.login");
    EXPECT_EQ(error_of(store().login("alice", repeat("p", 1025))), "error.login");
  }
  EXPECT_EQ(error_of(store().login("alice", good_password)), "success");
}

TEST_F(Throttle, RestartResetsTheCounter) {
  fail_times(5);
  // The failure count does not carry across reopen.
  reopen();
  EXPECT_EQ(error_of(store().login("alice", good_password)), "success");
}

// Makes a hash with costs other than the store's own (t=3, m=4096 KiB, two lanes) and a fixed
// 16-byte salt. argon2_hash writes a null-terminated encoded string into the 256-byte buffer, and
// resize cuts it at that null.
std::string foreign_hash(argon2_type type, std::uint32_t version, const std::string& password) {
  const std::string salt = "somesaltsomesalt";
  std::string encoded(256, '\0');
  const int status = argon2_hash(3, 4096, 2, password.data(), password.size(), salt.data(), salt.size(), nullptr, 32,
                                 encoded.data(), encoded.size(), type, version);
  if (status != ARGON2_OK) throw std::runtime_error(argon2_error_message(status));
  encoded.resize(encoded.find('\0'));
  return encoded;
}

struct StoredHashCase {
  std::string label;
  std::string hash;
  bool verifies;
};

void PrintTo(const StoredHashCase& value, std::ostream* out) { *out << value.label; }

class StoredHashes : public StoreTest, public ::testing::WithParamInterface<StoredHashCase> {};

TEST_P(StoredHashes, VerifyWithTheParametersRecordedInThem) {
  {
    Inspector inspector(database_path());
    sqlite3_stmt* statement = nullptr;
    // The row goes straight into the table, so login must take type, version and costs from the
    // stored string.
    sqlite3_prepare_v2(inspector.connection(),
                       "INSERT INTO users(name,username,password_hash,created_at) VALUES('Old','old',?,1)", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, GetParam().hash.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
  }
  EXPECT_EQ(error_of(store().login("old", good_password)), GetParam().verifies ? "success" : "error.login");
  // For a hash that verifies, a different password afterwards must still fail.
  if (GetParam().verifies) {
    ASSERT_TRUE(store().logout().has_value());
    EXPECT_EQ(error_of(store().login("old", "another password")), "error.login");
  }
}

// Each Argon2 variant verifies in both versions 0x10 and 0x13, while plain text, an empty string
// and another algorithm's string are refused like a failed sign-in.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredHashes,
    ::testing::Values(
        StoredHashCase{"argon2i_version_19", foreign_hash(Argon2_i, ARGON2_VERSION_13, good_password), true},
        StoredHashCase{"argon2i_version_16", foreign_hash(Argon2_i, ARGON2_VERSION_10, good_password), true},
        StoredHashCase{"argon2id_version_16", foreign_hash(Argon2_id, ARGON2_VERSION_10, good_password), true},
        StoredHashCase{"argon2d_version_19", foreign_hash(Argon2_d, ARGON2_VERSION_13, good_password), true},
        StoredHashCase{"not_a_phc_string", "plain text", false}, StoredHashCase{"empty", "", false},
        StoredHashCase{"unknown_algorithm", "$scrypt$ln=4,r=8,p=1$c2FsdA$aGFzaA", false}),
    [](const auto& info) { return info.param.label; });

// A sign-in by an upper-cased name is restored after reopen; a logout is also kept across reopen.
TEST_F(Accounts, SignInSurvivesARestartAndSignOutDoesToo) {
  create_signed_in_account();
  ASSERT_TRUE(store().logout().has_value());
  ASSERT_TRUE(store().login("ALICE", good_password).has_value());
  reopen();
  EXPECT_TRUE(store().require_user().has_value());

  ASSERT_TRUE(store().logout().has_value());
  EXPECT_EQ(error_of(store().require_user()), "error.loginRequired");
  reopen();
  EXPECT_EQ(error_of(store().require_user()), "error.loginRequired");
}

// Logging out with no one signed in succeeds, both before any account exists and twice in a row.
TEST_F(Accounts, LogoutWhileSignedOutSucceeds) {
  EXPECT_EQ(error_of(store().logout()), "success");
  create_signed_in_account();
  ASSERT_TRUE(store().logout().has_value());
  EXPECT_EQ(error_of(store().logout()), "success");
}

class RememberedUser : public StoreTest, public ::testing::WithParamInterface<std::pair<std::string, bool>> {};

TEST_P(RememberedUser, IsRestoredOnlyWhenItNamesAnExistingUser) {
  create_signed_in_account();
  const auto id = store().require_user();
  ASSERT_TRUE(id.has_value());
  // "ID" stands for the real user's id, and every other value is written as is. Only that exact
  // decimal id restores a session; an absent id, quotes, a fraction, an exponent, an oversize
  // number or broken text do not.
  std::string stored = GetParam().first;
  if (stored == "ID") stored = std::to_string(*id);
  {
    Inspector inspector(database_path());
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(inspector.connection(), "UPDATE settings SET value=? WHERE key='auth.lastUser'", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, stored.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
  }
  reopen();
  EXPECT_EQ(store().require_user().has_value(), GetParam().second) << stored;
  // The setting is left as it was.
  Inspector inspector(database_path());
  EXPECT_EQ(inspector.text("SELECT value FROM settings WHERE key='auth.lastUser'"), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RememberedUser,
    ::testing::Values(std::pair<std::string, bool>{"ID", true}, std::pair<std::string, bool>{"999", false},
                      std::pair<std::string, bool>{"\"1\"", false}, std::pair<std::string, bool>{"1.0", false},
                      std::pair<std::string, bool>{"true", false}, std::pair<std::string, bool>{"null", false},
                      std::pair<std::string, bool>{"18446744073709551615", false},
                      std::pair<std::string, bool>{"1e3", false}, std::pair<std::string, bool>{"{broken", false}));

TEST_F(Accounts, RemovedAccountIsNotRestored) {
  // Deleting the user row directly leaves a stale auth.lastUser. After reopen no user is restored,
  // and desktop_state reports user as null instead of failing.
  create_signed_in_account();
  {
    Inspector inspector(database_path());
    inspector.run("DELETE FROM users");
  }
  reopen();
  EXPECT_EQ(error_of(store().require_user()), "error.loginRequired");
  auto state = store().desktop_state();
  ASSERT_TRUE(state.has_value());
  EXPECT_TRUE((*state)["user"].is_null());
}

}  // namespace
}  // namespace tendrix::storage::testing
