// The program's command table behind the handler: names are exact, and a
// refused call never reaches the store.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dispatch.hpp"
#include "states_fixture.hpp"

namespace tendrix {
namespace {

class CommandTableTest : public ::testing::Test {
 protected:
  testing::SharedStates states;
  CommandHandler handler{command_table(), [](std::function<Answer()> work, Reply reply) { reply(work()); }};

  void SetUp() override { handler.finish_setup(states.context()); }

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

TEST_F(CommandTableTest, NamesAreUniqueAndTheAccountAndSettingsCommandsArePresent) {
  std::set<std::string> names;
  for (const Command& command : command_table()) {
    EXPECT_TRUE(names.insert(command.name).second) << "twice: " << command.name;
    EXPECT_TRUE(command.run) << command.name;
  }
  for (const char* name : {"desktop_state", "set_preference", "create_account", "login", "logout",
                           "finish_onboarding", "open_data_folder"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
}

TEST_F(CommandTableTest, ANameInAnotherCaseIsNotFound) {
  for (const char* name : {"Login", "LOGIN", "Desktop_state", "desktop_state "}) {
    Answer answer = call(name, Json{{"username", "dana"}, {"password", "correct horse battery"}});
    ASSERT_FALSE(answer.has_value()) << name;
    EXPECT_NE(answer.error().find("Unknown command"), std::string::npos) << answer.error();
  }
}

TEST_F(CommandTableTest, LogoutWhileSignedOutAnswersNull) {
  EXPECT_EQ(call("logout"), Answer(Json(nullptr)));
  EXPECT_EQ(call("logout"), Answer(Json(nullptr)));
}

TEST_F(CommandTableTest, ALoginWithoutItsPasswordIsRefusedAndNotCountedByTheThrottle) {
  ASSERT_TRUE(call("create_account",
                   Json{{"name", "Dana"}, {"username", "dana"}, {"password", "correct horse battery"}})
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
      EXPECT_FALSE(answer.error().starts_with("error.")) << answer.error();
    }
  }
  EXPECT_EQ(call("login", Json{{"username", "dana"}, {"password", "correct horse battery"}}), Answer(Json(nullptr)));
  EXPECT_EQ(call("desktop_state").value().at("user").at("username"), "dana");
}

TEST_F(CommandTableTest, TheFifthRealFailureDoesThrottle) {
  // The counterpart of the test above: five failures do count.
  ASSERT_TRUE(call("create_account",
                   Json{{"name", "Dana"}, {"username", "dana"}, {"password", "correct horse battery"}})
                  .has_value());
  ASSERT_TRUE(call("logout").has_value());
  for (int failure = 0; failure < 5; ++failure) {
    call("login", Json{{"username", "dana"}, {"password", "wrong password!"}});
  }
  EXPECT_EQ(call("login", Json{{"username", "dana"}, {"password", "correct horse battery"}}),
            Answer(std::unexpected(std::string("error.rateLimit"))));
}

}  // namespace
}  // namespace tendrix
