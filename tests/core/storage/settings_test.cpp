/*
 * Checks the desktop state the store hands out and the rules set_preference applies to each key.
 * The Settings fixture reads state through desktop_state and writes rows straight into the
 * settings table through a separate Inspector, so tests can plant damaged or oddly shaped values
 * the store itself would refuse. Each Preferences case makes one set_preference call and compares
 * the state before and after it. Builder helpers produce values of a chosen serialised length to
 * probe sizes just past 4096 bytes.
 */
#include "store_fixture.hpp"

namespace tendrix::storage::testing {
namespace {

class Settings : public StoreTest {
 protected:
  // A failed read is recorded as a test failure, and a null Json is returned so the calling test
  // can go on.
  Json state() {
    auto result = store().desktop_state();
    if (!result) ADD_FAILURE() << result.error().key;
    return result.value_or(Json());
  }
  // The text is bound as it is, with no JSON encoding or checks, so any string can become a stored
  // value; INSERT OR REPLACE overwrites the row for the same key, and SQLITE_TRANSIENT makes
  // SQLite copy both strings.
  void write_raw_setting(const std::string& key, const std::string& text) {
    Inspector inspector(database_path());
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(inspector.connection(), "INSERT OR REPLACE INTO settings VALUES(?,?)", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, text.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
  }
};

TEST_F(Settings, DesktopStateOfANewDatabaseIsExactlyTheDefaults) {
  // Comparing the dump texts checks every member and value at once; only the database path varies
  // between runs.
  const Json expected = Json::parse(
      R"({"language":"en","hasAccount":false,"onboarded":false,"user":null,)"
      R"("database":")" +
      database_path().string() +
      R"(","defaults":{"currency":"EUR","rates":{}},"rememberedRates":{},"version":"0.3.3","build":"20261001.1"})");
  EXPECT_EQ(state().dump(), expected.dump());
}

TEST_F(Settings, DesktopStateShowsTheSignedInUser) {
  // Name and username are given with surrounding spaces and the username in upper case; the state
  // shows both trimmed and the username in lower case.
  ASSERT_TRUE(store().create_account(" Alice Novák ", " ALICE ", "correct horse battery").has_value());
  Json current = state();
  EXPECT_EQ(current["hasAccount"], true);
  EXPECT_EQ(current["user"].dump(), R"({"name":"Alice Novák","username":"alice"})");
  ASSERT_TRUE(store().logout().has_value());
  current = state();
  // An account still exists after logout, so hasAccount stays true while user becomes null.
  EXPECT_EQ(current["hasAccount"], true);
  EXPECT_TRUE(current["user"].is_null());
}

TEST_F(Settings, StoredValuesAreReturnedUncheckedButTheDefaultsByTheirShape) {
  // Values are stored as JSON text. 5 reads back as a number and "yes" as a string, so language
  // and onboarded are returned as stored, while a comparison row of [1,2] does not have the
  // defaults' shape and is replaced by them.
  write_raw_setting("language", "5");
  write_raw_setting("onboarded", R"("yes")");
  write_raw_setting("comparison", R"([1,2])");
  const Json current = state();
  EXPECT_EQ(current["language"], 5);
  EXPECT_EQ(current["onboarded"], "yes");
  EXPECT_EQ(current["defaults"].dump(), R"({"currency":"EUR","rates":{}})");
}

TEST_F(Settings, DamagedRowReadsAsItsDefaultAndIsReplacedByTheNextWrite) {
  write_raw_setting("language", "{not json");
  // An empty value is not valid JSON either.
  write_raw_setting("comparison", "");
  EXPECT_EQ(state()["language"], "en");
  EXPECT_EQ(state()["defaults"].dump(), R"({"currency":"EUR","rates":{}})");
  ASSERT_TRUE(store().set_preference("language", "cs").has_value());
  EXPECT_EQ(state()["language"], "cs");
  Inspector inspector(database_path());
  // The write stores JSON text, quotes included, replacing the damaged row.
  EXPECT_EQ(inspector.text("SELECT value FROM settings WHERE key='language'"), R"("cs")");
}

// One set_preference call: whether to sign in first, the key and value passed, and what error_of
// must return.
struct PreferenceCase {
  std::string label;
  bool signed_in;
  std::string key;
  Json value;
  std::string expected;
};

void PrintTo(const PreferenceCase& value, std::ostream* out) { *out << value.label; }

class Preferences : public Settings, public ::testing::WithParamInterface<PreferenceCase> {};

TEST_P(Preferences, FollowTheKeyRules) {
  if (GetParam().signed_in) create_signed_in_account();
  const Json before = state();
  EXPECT_EQ(error_of(store().set_preference(GetParam().key, GetParam().value)), GetParam().expected);
  const Json after = state();
  // A refused write is checked against the whole state, so a refusal that changed any other
  // setting also fails.
  if (GetParam().expected != "success") {
    EXPECT_EQ(after.dump(), before.dump());
  } else if (GetParam().key == "language") {
    EXPECT_EQ(after["language"], GetParam().value);
  } else if (GetParam().key == "rates.remembered") {
    EXPECT_EQ(after["rememberedRates"].dump(), GetParam().value.dump());
  } else {
    // The only other key that succeeds in the cases is comparison, whose value shows up as
    // defaults.
    EXPECT_EQ(after["defaults"].dump(), GetParam().value.dump());
  }
}

// A JSON string whose compact text is exactly `bytes` long.
Json text_of_length(std::size_t bytes) { return Json(std::string(bytes - 2, 'x')); }

// The frame is the compact text with an empty note, 39 characters, and the note gets the rest: 100
// gives a 61-character note. Member order does not change the length, and the extra note member
// alone makes the value refused.
Json comparison_defaults_of_length(std::size_t bytes) {
  const std::size_t frame = std::string(R"({"currency":"EUR","rates":{},"note":""})").size();
  Json value = Json::parse(R"({"currency":"EUR","rates":{}})");
  value["note"] = std::string(bytes - frame, 'n');
  return value;
}

// A full timestamp with milliseconds and Z, which the cases accept; a bare date or a word is
// refused.
const std::string moment = "2026-12-14T09:30:00.000Z";

// Builds base, then code, then rate and enteredAt. For the default EUR and GBP pair a second base,
// CZK with USD, is added, so the accepted case holds more than one base.
Json remembered_rates(const std::string& base = "EUR", const std::string& code = "GBP", const Json& rate = 1.17,
                      const std::string& entered_at = moment) {
  Json value = Json::object();
  value[base][code] = Json{{"rate", rate}, {"enteredAt", entered_at}};
  if (base == "EUR" && code == "GBP") value["CZK"]["USD"] = Json{{"rate", 23.4}, {"enteredAt", entered_at}};
  return value;
}

// Remembered rates, one currency after another, whose compact text is at least `bytes` long.
Json remembered_rates_of_length(std::size_t bytes) {
  // Adds EUR rates for XAA, XAB and so on, one at a time, and stops once the dump reaches bytes,
  // so the result is at least that long, not exactly.
  Json value = Json::object();
  for (char first = 'A'; first <= 'Z' && value.dump().size() < bytes; ++first) {
    for (char second = 'A'; second <= 'Z' && value.dump().size() < bytes; ++second) {
      value["EUR"][std::string{'X', first, second}] = Json{{"rate", 1.5}, {"enteredAt", moment}};
    }
  }
  return value;
}

// language accepts only the listed lower-case codes and needs no sign-in. comparison and
// rates.remembered need a signed-in user and an exact shape. Any other key, including language
// with other casing, fails with error.loginRequired when signed out and error.input when signed
// in.
INSTANTIATE_TEST_SUITE_P(
    Cases, Preferences,
    ::testing::Values(
        PreferenceCase{"language_signed_out", false, "language", "de", "success"},
        PreferenceCase{"language_signed_in", true, "language", "es", "success"},
        PreferenceCase{"language_upper_case", false, "language", "EN", "error.input"},
        PreferenceCase{"language_unsupported", false, "language", "fr", "error.input"},
        PreferenceCase{"language_number", false, "language", 1, "error.input"},
        PreferenceCase{"language_null", false, "language", nullptr, "error.input"},
        PreferenceCase{"language_in_array", false, "language", Json::array({"de"}), "error.input"},
        PreferenceCase{"language_oversized", false, "language", text_of_length(4097), "error.input"},
        PreferenceCase{"comparison_signed_out", false, "comparison", Json::parse(R"({"currency":"USD","rates":{}})"),
                       "error.loginRequired"},
        PreferenceCase{"comparison_signed_in", true, "comparison",
                       Json::parse(R"({"currency":"CZK","rates":{"EUR":25.2,"USD":23}})"), "success"},
        // The defaults are kept only in the shape the settings page writes.
        PreferenceCase{"comparison_number", true, "comparison", 42, "error.input"},
        PreferenceCase{"comparison_null", true, "comparison", nullptr, "error.input"},
        PreferenceCase{"comparison_array", true, "comparison", Json::array(), "error.input"},
        PreferenceCase{"comparison_text", true, "comparison", text_of_length(100), "error.input"},
        PreferenceCase{"comparison_another_member", true, "comparison", comparison_defaults_of_length(100),
                       "error.input"},
        PreferenceCase{"comparison_of_4097_bytes", true, "comparison", comparison_defaults_of_length(4097),
                       "error.input"},
        PreferenceCase{"comparison_without_rates", true, "comparison", Json::parse(R"({"currency":"EUR"})"),
                       "error.input"},
        PreferenceCase{"comparison_lower_case_currency", true, "comparison",
                       Json::parse(R"({"currency":"eur","rates":{}})"), "error.input"},
        PreferenceCase{"comparison_negative_rate", true, "comparison",
                       Json::parse(R"({"currency":"EUR","rates":{"USD":-1}})"), "error.input"},
        PreferenceCase{"comparison_huge_rate", true, "comparison",
                       Json::parse(R"({"currency":"EUR","rates":{"USD":1e308}})"), "error.input"},
        PreferenceCase{"comparison_rate_as_text", true, "comparison",
                       Json::parse(R"({"currency":"EUR","rates":{"USD":"1.1"}})"), "error.input"},
        PreferenceCase{"comparison_rate_of_no_code", true, "comparison",
                       Json::parse(R"({"currency":"EUR","rates":{"\u202eDSU":1.1}})"), "error.input"},
        PreferenceCase{"comparison_with_rate_dates", true, "comparison",
                       Json::parse(R"({"currency":"EUR","rates":{"GBP":1.17},)"
                                   R"("rateDates":{"GBP":"2026-12-14T09:30:00.000Z"}})"),
                       "success"},
        PreferenceCase{"comparison_rate_date_of_no_moment", true, "comparison",
                       Json::parse(R"({"currency":"EUR","rates":{"GBP":1.17},)"
                                   R"("rateDates":{"GBP":"yesterday"}})"),
                       "error.input"},
        PreferenceCase{"comparison_rate_dates_as_list", true, "comparison",
                       Json::parse(R"({"currency":"EUR","rates":{},"rateDates":[]})"), "error.input"},
        // The rates typed in comparisons, by base currency and converted currency.
        PreferenceCase{"remembered_signed_out", false, "rates.remembered", remembered_rates(), "error.loginRequired"},
        PreferenceCase{"remembered_signed_in", true, "rates.remembered", remembered_rates(), "success"},
        PreferenceCase{"remembered_none", true, "rates.remembered", Json::object(), "success"},
        PreferenceCase{"remembered_as_list", true, "rates.remembered", Json::array(), "error.input"},
        PreferenceCase{"remembered_base_of_no_code", true, "rates.remembered",
                       remembered_rates("euro", "GBP", 1.17, moment), "error.input"},
        PreferenceCase{"remembered_currency_of_no_code", true, "rates.remembered",
                       remembered_rates("EUR", "gbp", 1.17, moment), "error.input"},
        PreferenceCase{"remembered_base_to_itself", true, "rates.remembered",
                       remembered_rates("EUR", "EUR", 1.0, moment), "error.input"},
        PreferenceCase{"remembered_rate_of_zero", true, "rates.remembered", remembered_rates("EUR", "GBP", 0, moment),
                       "error.input"},
        PreferenceCase{"remembered_rate_negative", true, "rates.remembered",
                       remembered_rates("EUR", "GBP", -1.17, moment), "error.input"},
        PreferenceCase{"remembered_rate_as_text", true, "rates.remembered",
                       remembered_rates("EUR", "GBP", "1.17", moment), "error.input"},
        PreferenceCase{"remembered_rate_huge", true, "rates.remembered", remembered_rates("EUR", "GBP", 1e308, moment),
                       "error.input"},
        PreferenceCase{"remembered_without_date", true, "rates.remembered",
                       Json::parse(R"({"EUR":{"GBP":{"rate":1.17}}})"), "error.input"},
        PreferenceCase{"remembered_date_of_no_moment", true, "rates.remembered",
                       remembered_rates("EUR", "GBP", 1.17, "2026-12-14"), "error.input"},
        PreferenceCase{"remembered_another_member", true, "rates.remembered",
                       Json::parse(R"({"EUR":{"GBP":{"rate":1.17,"enteredAt":")" + moment + R"(","note":"x"}}})"),
                       "error.input"},
        PreferenceCase{"remembered_of_4097_bytes", true, "rates.remembered", remembered_rates_of_length(4097),
                       "error.input"},
        PreferenceCase{"other_key_signed_out", false, "onboarded", true, "error.loginRequired"},
        PreferenceCase{"other_key_signed_in", true, "onboarded", true, "error.input"},
        PreferenceCase{"last_user_signed_in", true, "auth.lastUser", 7, "error.input"},
        PreferenceCase{"key_in_other_case", true, "Language", "de", "error.input"},
        PreferenceCase{"key_in_other_case_signed_out", false, "LANGUAGE", "de", "error.loginRequired"}),
    [](const auto& info) { return info.param.label; });

// Rows planted through the Inspector, including a negative rate and an unknown member, read back
// as the EUR defaults; ON CONFLICT rewrites the same row on each pass.
TEST_F(Settings, DefaultsStoredInAnotherShapeAreNotHandedBack) {
  create_signed_in_account();
  Inspector inspector(database_path());
  for (const std::string text : {"42", R"({"currency":"EUR","rates":{"USD":-5}})", R"({"x":1})", "null"}) {
    inspector.run("INSERT INTO settings VALUES('comparison','" + text +
                  "') ON CONFLICT(key) DO UPDATE SET value=excluded.value");
    EXPECT_EQ(state()["defaults"].dump(), R"({"currency":"EUR","rates":{}})") << text;
  }
}

// Each planted shape, including a bare number where an object with rate and enteredAt belongs,
// reads back as an empty object.
TEST_F(Settings, RememberedRatesStoredInAnotherShapeAreNotHandedBack) {
  create_signed_in_account();
  Inspector inspector(database_path());
  for (const std::string text : {"42", R"({"EUR":{"GBP":{"rate":-1,"enteredAt":"2026-12-14T09:30:00.000Z"}}})",
                                 R"({"EUR":{"GBP":1.17}})", "null", "{not json"}) {
    inspector.run("INSERT INTO settings VALUES('rates.remembered','" + text +
                  "') ON CONFLICT(key) DO UPDATE SET value=excluded.value");
    EXPECT_EQ(state()["rememberedRates"].dump(), "{}") << text;
  }
}

// Both keys hold currency rates, yet writing one leaves the other untouched.
TEST_F(Settings, DefaultsAndRememberedRatesAreKeptApart) {
  create_signed_in_account();
  const Json remembered = Json::parse(R"({"EUR":{"GBP":{"rate":1.17,"enteredAt":"2026-12-14T09:30:00.000Z"}}})");
  ASSERT_EQ(error_of(store().set_preference("rates.remembered", remembered)), "success");
  ASSERT_EQ(error_of(store().set_preference("comparison", Json::parse(R"({"currency":"CZK","rates":{}})"))), "success");
  EXPECT_EQ(state()["rememberedRates"].dump(), remembered.dump());
  EXPECT_EQ(state()["defaults"].dump(), R"({"currency":"CZK","rates":{}})");
}

// The onboarded flag survives logout and reopening, so it is not tied to the session.
TEST_F(Settings, OnboardingStaysFinished) {
  EXPECT_EQ(state()["onboarded"], false);
  create_signed_in_account();
  ASSERT_EQ(error_of(store().finish_onboarding()), "success");
  EXPECT_EQ(state()["onboarded"], true);
  ASSERT_TRUE(store().logout().has_value());
  EXPECT_EQ(state()["onboarded"], true);
  reopen();
  EXPECT_EQ(state()["onboarded"], true);
}

TEST_F(Settings, DataFolderOpensForTheSignedInUser) {
  std::vector<std::filesystem::path> opened;
  // open_data_folder takes its opener as an argument; this one records each call, so the test can
  // check it ran exactly once with the data folder.
  const FolderOpener opener = [&](const std::filesystem::path& folder) -> Result<void> {
    opened.push_back(folder);
    return {};
  };
  create_signed_in_account();
  EXPECT_EQ(error_of(store().open_data_folder(opener)), "success");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front(), folder_.path());

  // The opener's failure key is passed on unchanged.
  const FolderOpener broken = [](const std::filesystem::path&) -> Result<void> { return failure("error.storage"); };
  EXPECT_EQ(error_of(store().open_data_folder(broken)), "error.storage");
}

TEST(DesktopStatePath, BytesWithoutUtf8FormBecomeReplacementCharacters) {
  TemporaryFolder folder;
  // These two bytes are not valid UTF-8; the state replaces each with U+FFFD, so the database
  // entry is still valid text.
  const auto data_folder = folder.path() / std::string("data\xff\xfe");
  auto store = Store::open(data_folder);
  ASSERT_TRUE(store.has_value());
  auto state = (*store)->desktop_state();
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ((*state)["database"], folder.path().string() + "/data\uFFFD\uFFFD/tendrix.sqlite3");
  // The whole state serialises: nothing in it is malformed.
  EXPECT_NO_THROW((void)state->dump());
}

}  // namespace
}  // namespace tendrix::storage::testing
