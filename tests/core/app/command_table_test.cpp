// The program's command table behind the handler: names are exact, and a
// refused call never reaches the store.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/dispatch.hpp"
#include "states_fixture.hpp"

namespace tendrix {
namespace {

// Each test gets fresh shared states and a handler whose runner calls the work at once and
// replies, so every reply arrives before handle returns.
class CommandTableTest : public ::testing::Test {
 protected:
  testing::SharedStates states;
  CommandHandler handler{command_table(), [](std::function<Answer()> work, Reply reply) { reply(work()); }};

  // The handler is given the states' context before any command is sent.
  void SetUp() override { handler.finish_setup(states.context()); }

  // Counts the replies and expects exactly one; when none comes, the returned answer is the "no
  // answer" error.
  Answer call(const std::string& name, Json arguments = Json::object()) {
    Answer received = std::unexpected(std::string("no answer"));
    int answers = 0;
    handler.handle(name, std::move(arguments), [&](Answer answer) {
      received = std::move(answer);
      ++answers;
    });
    EXPECT_EQ(answers, 1) << name;
    return received;
  }
};

// Each name may appear only once, and every command must have something to run.
TEST_F(CommandTableTest, NamesAreUniqueAndTheAccountAndSettingsCommandsArePresent) {
  std::set<std::string> names;
  for (const Command& command : command_table()) {
    EXPECT_TRUE(names.insert(command.name).second) << "twice: " << command.name;
    EXPECT_TRUE(command.run) << command.name;
  }
  for (const char* name : {"desktop_state", "set_preference", "create_account", "login", "logout", "finish_onboarding",
                           "open_data_folder"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
}

TEST_F(CommandTableTest, ANameInAnotherCaseIsNotFound) {
  // Lookup neither folds case nor trims: even a trailing space, as in "desktop_state ", is an
  // unknown command.
  for (const char* name : {"Login", "LOGIN", "Desktop_state", "desktop_state "}) {
    Answer answer = call(name, Json{{"username", "dana"}, {"password", "correct horse battery"}});
    ASSERT_FALSE(answer.has_value()) << name;
    EXPECT_EQ(answer.error(), "error.unknownCommand");
  }
}

// A corrected comparison is saved with the values in force beside it; the
// store takes them from the call's "offers" and refuses the save without them.
TEST_F(CommandTableTest, SaveComparisonPassesTheOffersInForceToTheStore) {
  // Creating the account also signs Dana in, which save_comparison and supplier_history need.
  ASSERT_TRUE(
      call("create_account", Json{{"name", "Dana"}, {"username", "dana"}, {"password", "correct horse battery"}})
          .has_value());
  const Json quote = Json::parse(R"({"supplier":"Nrth","unit_price":2,"source":"Quote"})");
  // The correction for quote "0" changes its supplier from "Nrth" to "Foo Bar".
  Json data{{"id", "c-1"}, {"title", "Bolts"}, {"quotes", Json::array({quote})}};
  data["options"] = Json::parse(R"({"corrections":{"0":{"supplier":"Foo Bar"}}})");
  // The offer in force holds every member a purchaser can enter plus calculated_subtotal, all null
  // except the corrected supplier and the quote's unit price, and lists supplier as entered.
  Json offer = Json::object();
  for (const char* name : {"quote_number", "item", "currency", "quantity", "quantity_unit", "total_price", "shipping",
                           "minimum_order_quantity", "lead_time", "payment_terms", "validity", "calculated_subtotal"}) {
    offer[name] = nullptr;
  }
  offer["supplier"] = "Foo Bar";
  offer["unit_price"] = 2;
  offer["entered"] = Json::array({"supplier"});

  // A document with corrections saved without offers, or with offers that are not an array, is
  // refused with error.input.
  EXPECT_EQ(call("save_comparison", Json{{"data", data}}), Answer(std::unexpected(std::string("error.input"))));
  EXPECT_EQ(call("save_comparison", Json{{"data", data}, {"offers", "Foo Bar"}}),
            Answer(std::unexpected(std::string("error.input"))));
  // One offer per quote is accepted, and the save answers null.
  EXPECT_EQ(call("save_comparison", Json{{"data", data}, {"offers", Json::array({offer})}}), Answer(Json(nullptr)));
  const Json history = call("supplier_history").value();
  ASSERT_EQ(history.size(), 1u);
  // The history keeps the corrected supplier, not the "Nrth" the quote was read with.
  EXPECT_EQ(history[0]["supplier"], "Foo Bar");
}

TEST_F(CommandTableTest, LogoutWhileSignedOutAnswersNull) {
  // Nobody is signed in at the start, so both logouts have nothing to end and still answer null.
  EXPECT_EQ(call("logout"), Answer(Json(nullptr)));
  EXPECT_EQ(call("logout"), Answer(Json(nullptr)));
}

TEST_F(CommandTableTest, ALoginWithoutItsPasswordIsRefusedAndNotCountedByTheThrottle) {
  ASSERT_TRUE(
      call("create_account", Json{{"name", "Dana"}, {"username", "dana"}, {"password", "correct horse battery"}})
          .has_value());
  ASSERT_TRUE(call("logout").has_value());

  // Four real failures: one short of the throttle.
  for (int failure = 0; failure < 4; ++failure) {
    EXPECT_EQ(call("login", Json{{"username", "dana"}, {"password", "wrong password!"}}),
              Answer(std::unexpected(std::string("error.login"))));
  }
  // Refused by the shell: they never reach the store, so they count nothing.
  for (const Json& arguments : {Json{{"username", "dana"}}, Json{{"username", "dana"}, {"password", nullptr}},
                                Json{{"username", "dana"}, {"password", 123456789012}}}) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      Answer answer = call("login", arguments);
      ASSERT_FALSE(answer.has_value());
      EXPECT_TRUE(answer.error() == "error.argumentMissing" || answer.error() == "error.argumentType")
          << answer.error();
    }
  }
  // The correct password still signs in, so none of the refused calls counted.
  EXPECT_EQ(call("login", Json{{"username", "dana"}, {"password", "correct horse battery"}}), Answer(Json(nullptr)));
  EXPECT_EQ(call("desktop_state").value().at("user").at("username"), "dana");
}

// Every command of the table with arguments the shell accepts, and whether it
// needs a signed-in user. A command added to the table must be added here.
struct SignInCase {
  std::string name;
  Json arguments;
  SignIn sign_in;
};

// Built once on first use and shared by every test.
const std::vector<SignInCase>& sign_in_cases() {
  static const std::vector<SignInCase> cases = {
      {"desktop_state", Json::object(), SignIn::not_needed},
      {"set_preference", Json{{"key", "language"}, {"value", "de"}}, SignIn::not_needed},
      {"create_account", Json{{"name", "Dana"}, {"username", "dana"}, {"password", "correct horse battery"}},
       SignIn::not_needed},
      {"login", Json{{"username", "nobody"}, {"password", "correct horse battery"}}, SignIn::not_needed},
      {"logout", Json::object(), SignIn::not_needed},
      {"update_check", Json::object(), SignIn::not_needed},
      {"update_install", Json{{"version", "9.9.9"}}, SignIn::not_needed},
      {"update_close", Json{{"version", "9.9.9"}}, SignIn::not_needed},
      {"update_installation", Json::object(), SignIn::not_needed},
      {"finish_onboarding", Json::object(), SignIn::required},
      {"open_data_folder", Json::object(), SignIn::required},
      {"save_comparison", Json{{"data", Json{{"id", "c-1"}, {"title", "Bolts"}, {"quotes", Json::array()}}}},
       SignIn::required},
      {"list_comparisons", Json::object(), SignIn::required},
      {"comparison_summaries", Json::object(), SignIn::required},
      {"load_comparison", Json{{"id", "c-1"}}, SignIn::required},
      {"comparison_revisions", Json{{"id", "c-1"}}, SignIn::required},
      {"supplier_history", Json::object(), SignIn::required},
      {"extract_quote", Json{{"text", "Quotation Q-1 for 1000 hex bolts at 0.42 EUR each"}}, SignIn::required},
      {"engine_status", Json::object(), SignIn::required},
      {"model_offers", Json::object(), SignIn::required},
      {"download_model", Json{{"url", "https://models.example.com/reader.gguf"}}, SignIn::required},
      {"model_download_status", Json::object(), SignIn::required},
      {"pause_model_download", Json::object(), SignIn::required},
      {"cancel_model_download", Json::object(), SignIn::required},
      {"save_export", Json{{"format", "csv"}, {"name", "a.csv"}, {"content", "YQ=="}}, SignIn::required},
      {"print_page", Json::object(), SignIn::required},
      {"take_launch_files", Json::object(), SignIn::required},
      {"recognise_page", Json{{"image", "iVBORw0KGgo="}, {"languages", Json::array({"eng"})}}, SignIn::required},
      {"recognition_languages", Json::object(), SignIn::not_needed},
      {"pilot_state", Json::object(), SignIn::required},
      {"pilot_consent", Json{{"enabled", true}}, SignIn::required},
      {"pilot_country_consent", Json{{"enabled", true}}, SignIn::required},
      {"pilot_ping", Json::object(), SignIn::required},
      {"pilot_feedback", Json{{"message", "The ranking helped a lot"}, {"category", "idea"}, {"email", ""}},
       SignIn::required},
  };
  return cases;
}

const SignInCase* sign_in_case(const std::string& name) {
  const auto found = std::find_if(sign_in_cases().begin(), sign_in_cases().end(),
                                  [&](const SignInCase& entry) { return entry.name == name; });
  // nullptr for a name the list does not classify.
  return found == sign_in_cases().end() ? nullptr : &*found;
}

const Answer login_required = std::unexpected(std::string("error.loginRequired"));

TEST_F(CommandTableTest, EveryCommandSaysWhetherItNeedsASignedInUser) {
  for (const Command& command : command_table()) {
    const SignInCase* expected = sign_in_case(command.name);
    ASSERT_NE(expected, nullptr) << "not classified here: " << command.name;
    EXPECT_EQ(command.sign_in, expected->sign_in) << command.name;
  }
  // With names unique in the table, the equal sizes mean the list keeps no case for a command the
  // table has dropped.
  EXPECT_EQ(sign_in_cases().size(), command_table().size());
}

TEST_F(CommandTableTest, EveryCommandMarkedForSignInRefusesWhileNobodyIsSignedIn) {
  for (const SignInCase& entry : sign_in_cases()) {
    if (entry.sign_in == SignIn::required) {
      // The arguments are ones the shell accepts, so the refusal comes from the sign-in gate and
      // not from argument checks.
      EXPECT_EQ(call(entry.name, entry.arguments), login_required) << entry.name;
    }
  }
  // Refused before running: nothing was saved or finished.
  const Json state = call("desktop_state").value();
  // onboarded still false shows that finish_onboarding was refused before it ran.
  EXPECT_EQ(state.at("onboarded"), false);
  ASSERT_TRUE(call("create_account", sign_in_case("create_account")->arguments).has_value());
  // An empty list shows that the refused save_comparison stored nothing.
  EXPECT_EQ(call("list_comparisons"), Answer(Json::array()));
  // Signing out closes the gate again.
  ASSERT_TRUE(call("logout").has_value());
  EXPECT_EQ(call("list_comparisons"), login_required);
}

TEST_F(CommandTableTest, CommandsOpenToEveryoneWorkWhileNobodyIsSignedIn) {
  // The update check is left out: it reaches the network when the build
  // names an update service.
  const std::vector<std::pair<std::string, Answer>> expected = {
      {"set_preference", Answer(Json(nullptr))},
      {"login", Answer(std::unexpected(std::string("error.login")))},
      {"logout", Answer(Json(nullptr))},
      {"update_install", Answer(std::unexpected(std::string("update.none")))},
      {"update_close", Answer(Json(nullptr))},
      {"create_account", Answer(Json(nullptr))},
  };
  for (const auto& [name, answer] : expected) {
    const SignInCase* entry = sign_in_case(name);
    ASSERT_NE(entry, nullptr) << name;
    ASSERT_EQ(entry->sign_in, SignIn::not_needed) << name;
    if (name == "create_account") {
      const Answer state = call("desktop_state");
      ASSERT_TRUE(state.has_value()) << state.error();
      EXPECT_EQ(state->at("language"), "de");
      EXPECT_TRUE(state->at("user").is_null());
    }
    // login uses the unknown user "nobody" and fails, and update_install of 9.9.9 gives
    // update.none because no update has been offered.
    EXPECT_EQ(call(name, entry->arguments), answer) << name;
  }
}

TEST_F(CommandTableTest, TheFifthRealFailureDoesThrottle) {
  // The counterpart of the test above: five failures do count.
  ASSERT_TRUE(
      call("create_account", Json{{"name", "Dana"}, {"username", "dana"}, {"password", "correct horse battery"}})
          .has_value());
  ASSERT_TRUE(call("logout").has_value());
  // Five wrong passwords; their answers are not checked, only their effect on the throttle.
  for (int failure = 0; failure < 5; ++failure) {
    call("login", Json{{"username", "dana"}, {"password", "wrong password!"}});
  }
  // The sixth attempt is refused with error.rateLimit even though its password is right.
  EXPECT_EQ(call("login", Json{{"username", "dana"}, {"password", "correct horse battery"}}),
            Answer(std::unexpected(std::string("error.rateLimit"))));
}

}  // namespace
}  // namespace tendrix
