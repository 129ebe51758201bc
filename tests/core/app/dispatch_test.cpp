// The command handler: refusals before a command runs, the order of calls,
// calls waiting for set-up, background answers and the exception boundary.

#include "app/dispatch.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "states_fixture.hpp"

namespace tendrix {
namespace {

// A table whose commands record that they ran.
struct Recorder {
  // Holds the commands that ran, in run order. login also records its username, so tests can tell
  // its calls apart.
  std::vector<std::string> ran;

  // Each entry gives the name, the expected arguments with their types, whether the command runs
  // on the calling thread or on the background runner, whether sign-in is needed, and the
  // function. Between them the commands cover string, any, boolean and object arguments, and a
  // command with no arguments.
  CommandTable table() {
    CommandTable commands;
    commands.push_back({"login",
                        {{"username", ArgumentType::string}, {"password", ArgumentType::string}},
                        Runs::immediate,
                        SignIn::not_needed,
                        [this](CommandContext&, const Json& arguments) -> Result<Json> {
                          ran.push_back("login:" + arguments.at("username").get<std::string>());
                          return Json(nullptr);
                        }});
    commands.push_back({"set_preference",
                        {{"key", ArgumentType::string}, {"value", ArgumentType::any}},
                        Runs::immediate,
                        SignIn::not_needed,
                        [this](CommandContext&, const Json& arguments) -> Result<Json> {
                          ran.push_back("set_preference");
                          // Echoes the value, so a test can see that an "any" argument reaches the
                          // command unchanged, null included.
                          return arguments.at("value");
                        }});
    commands.push_back({"pilot_consent",
                        {{"enabled", ArgumentType::boolean}},
                        Runs::background,
                        SignIn::not_needed,
                        [this](CommandContext&, const Json&) -> Result<Json> {
                          ran.push_back("pilot_consent");
                          // Fails with its own key, so a test can tell this answer apart from keys
                          // the handler makes.
                          return failure("pilot.offline");
                        }});
    commands.push_back({"save_comparison",
                        {{"data", ArgumentType::object}},
                        Runs::immediate,
                        SignIn::not_needed,
                        [this](CommandContext&, const Json&) -> Result<Json> {
                          ran.push_back("save_comparison");
                          return Json(nullptr);
                        }});
    commands.push_back({"desktop_state",
                        {},
                        Runs::immediate,
                        SignIn::not_needed,
                        [this](CommandContext&, const Json&) -> Result<Json> {
                          ran.push_back("desktop_state");
                          return Json{{"hasAccount", false}};
                        }});
    commands.push_back(
        {"faulty", {}, Runs::immediate, SignIn::not_needed, [](CommandContext&, const Json&) -> Result<Json> {
           // The message holds a path and a storage error. The fault test expects only
           // "error.storage" back, so none of this text may reach the answer.
           throw std::runtime_error("/home/someone/secret: disk I/O error");
         }});
    commands.push_back(
        {"faulty_background",
         {},
         Runs::background,
         SignIn::not_needed,
         [](CommandContext&, const Json&) -> Result<Json> { throw std::runtime_error("no such table: users"); }});
    // One immediate and one background command need sign-in, so the sign-in check is tested on
    // both paths.
    const std::pair<std::string, Runs> gated[] = {{"list_comparisons", Runs::immediate},
                                                  {"pilot_ping", Runs::background}};
    for (const auto& entry : gated) {
      // Copied so the lambda keeps its own name; entry refers into a local array that is gone once
      // table() returns.
      const std::string name = entry.first;
      commands.push_back(
          {name, {}, entry.second, SignIn::required, [this, name](CommandContext&, const Json&) -> Result<Json> {
             ran.push_back(name);
             return Json(nullptr);
           }});
    }
    return commands;
  }
};

// Background work waits here until the test lets it run, as a worker
// thread and the main loop would.
struct ManualRunner {
  // Holds one call: work makes the answer and reply delivers it.
  struct Job {
    std::function<Answer()> work;
    Reply reply;
  };
  std::vector<Job> jobs;

  BackgroundRunner runner() {
    // Only queues the call. Nothing runs until run_all, so a test can change state between a call
    // and its background run.
    return [this](std::function<Answer()> work, Reply reply) { jobs.push_back({std::move(work), std::move(reply)}); };
  }
  void run_all() {
    // Runs the jobs in queue order and then clears them, so a second run_all does not replay them.
    for (Job& job : jobs) job.reply(job.work());
    jobs.clear();
  }
};

struct Answers {
  std::vector<Answer> received;
  // Each answer is appended, so received follows the order in which answers arrived, not the order
  // of the calls.
  Reply reply() {
    return [this](Answer answer) { received.push_back(std::move(answer)); };
  }
};

class DispatchTest : public ::testing::Test {
 protected:
  testing::SharedStates states;
  Recorder recorder;
  ManualRunner background;
  Answers answers;
  // Declared after recorder and background, so both exist when the handler takes their table and
  // runner. The table's lambdas point at recorder, which must outlive the handler.
  CommandHandler handler{recorder.table(), background.runner()};

  // Until finish_setup runs, the handler only queues calls, as the set-up test shows.
  void ready() { handler.finish_setup(states.context()); }
};

TEST_F(DispatchTest, RefusesBadCallsWithAKeyThatNeverRepeatsTheCallersTextBeforeTheCommandRuns) {
  ready();
  struct Case {
    std::string name;
    Json arguments;
    std::string key;
  };
  // 1,048,576 characters. The failure message below shows only the first 20.
  const std::string long_name(1 << 20, 'X');
  // Unknown names: a case change, a space, an empty name, a huge name, and a 9-byte name (5 for
  // "login", 1 NUL, 3 for the UTF-8 override character), which a lookup that stopped at the NUL
  // would take for login. After these come missing arguments, wrong types, argument values that
  // are an array or a bare string instead of an object, booleans given as text or numbers, and
  // objects given as an array or as JSON text.
  const std::vector<Case> cases = {
      {"Login", Json{{"username", "dana"}, {"password", "x"}}, "error.unknownCommand"},
      {"log in", Json::object(), "error.unknownCommand"},
      {"", Json::object(), "error.unknownCommand"},
      {long_name, Json::object(), "error.unknownCommand"},
      {std::string("login\0\u202e", 9), Json::object(), "error.unknownCommand"},
      {"login", Json{{"username", "dana"}}, "error.argumentMissing"},
      {"login", Json{{"password", "correct horse battery"}}, "error.argumentMissing"},
      {"login", Json{{"username", "dana"}, {"password", 12}}, "error.argumentType"},
      {"login", Json{{"username", nullptr}, {"password", "x"}}, "error.argumentType"},
      {"login", Json::array({"dana", "x"}), "error.argumentType"},
      {"login", Json("dana"), "error.argumentType"},
      {"pilot_consent", Json{{"enabled", "true"}}, "error.argumentType"},
      {"pilot_consent", Json{{"enabled", 1}}, "error.argumentType"},
      {"save_comparison", Json{{"data", Json::array()}}, "error.argumentType"},
      {"save_comparison", Json{{"data", "{}"}}, "error.argumentType"},
      {"set_preference", Json{{"key", "language"}}, "error.argumentMissing"},
  };
  for (const Case& call : cases) {
    answers.received.clear();
    // Each case gets a fresh reply and must get exactly one refusal.
    handler.handle(call.name, call.arguments, answers.reply());
    const std::string shown = call.name.substr(0, 20) + " " + call.arguments.dump();
    ASSERT_EQ(answers.received.size(), 1u) << shown;
    ASSERT_FALSE(answers.received[0].has_value()) << shown;
    EXPECT_EQ(answers.received[0].error(), call.key) << shown;
  }
  // Every case was refused before any command ran, and nothing was queued for the background
  // runner.
  EXPECT_TRUE(recorder.ran.empty());
  EXPECT_TRUE(background.jobs.empty());
}

TEST_F(DispatchTest, AcceptsWellFormedCallsAndIgnoresExtraKeys) {
  ready();
  // "remember" is not a login argument; it is ignored rather than refused.
  handler.handle("login", Json{{"username", "dana"}, {"password", "x"}, {"remember", true}}, answers.reply());
  // "any" accepts every JSON value, null included.
  handler.handle("set_preference", Json{{"key", "comparison"}, {"value", nullptr}}, answers.reply());
  handler.handle("set_preference", Json{{"key", "comparison"}, {"value", Json{{"currency", "EUR"}}}}, answers.reply());
  // A command without arguments may come without an argument object.
  handler.handle("desktop_state", Json(), answers.reply());
  ASSERT_EQ(answers.received.size(), 4u);
  for (const Answer& answer : answers.received) EXPECT_TRUE(answer.has_value());
  EXPECT_EQ(answers.received[1].value(), Json(nullptr));
  EXPECT_EQ(answers.received[2].value(), (Json{{"currency", "EUR"}}));
  EXPECT_EQ(recorder.ran,
            (std::vector<std::string>{"login:dana", "set_preference", "set_preference", "desktop_state"}));
}

TEST_F(DispatchTest, CallsBeforeSetUpWaitAndRunAfterItInArrivalOrder) {
  // None of these calls runs or is answered before set-up. Even the unknown "Login" waits instead
  // of being refused at once.
  handler.handle("desktop_state", Json::object(), answers.reply());
  handler.handle("login", Json{{"username", "first"}, {"password", "x"}}, answers.reply());
  handler.handle("Login", Json::object(), answers.reply());
  handler.handle("login", Json{{"username", "second"}, {"password", "x"}}, answers.reply());
  EXPECT_FALSE(handler.ready());
  EXPECT_TRUE(recorder.ran.empty());
  EXPECT_TRUE(answers.received.empty());

  ready();

  // "Login" never runs a command, so three names are recorded while four answers arrive. Its
  // refusal is the third answer, in arrival order.
  EXPECT_EQ(recorder.ran, (std::vector<std::string>{"desktop_state", "login:first", "login:second"}));
  ASSERT_EQ(answers.received.size(), 4u);
  EXPECT_EQ(answers.received[0].value(), (Json{{"hasAccount", false}}));
  EXPECT_TRUE(answers.received[1].has_value());
  EXPECT_FALSE(answers.received[2].has_value());
  EXPECT_TRUE(answers.received[3].has_value());

  // After set-up a call runs at once, without waiting for anything.
  handler.handle("login", Json{{"username", "third"}, {"password", "x"}}, answers.reply());
  EXPECT_EQ(recorder.ran.back(), "login:third");
}

TEST_F(DispatchTest, BackgroundCommandsAnswerLaterWhileImmediateOnesGoOn) {
  ready();
  // Queued on the manual runner; it does not run until run_all.
  handler.handle("pilot_consent", Json{{"enabled", true}}, answers.reply());
  handler.handle("desktop_state", Json::object(), answers.reply());
  // The background command has not run; the immediate one has answered.
  EXPECT_EQ(recorder.ran, std::vector<std::string>{"desktop_state"});
  ASSERT_EQ(answers.received.size(), 1u);
  EXPECT_TRUE(answers.received[0].has_value());

  // Only now does the background command run, and its failure key arrives after the immediate
  // answer.
  background.run_all();
  ASSERT_EQ(answers.received.size(), 2u);
  EXPECT_EQ(answers.received[1], (Answer(std::unexpected(std::string("pilot.offline")))));
}

TEST_F(DispatchTest, ACommandMarkedForSignInRunsOnlyWhileSomeoneIsSignedIn) {
  ready();
  const Answer login_required = std::unexpected(std::string("error.loginRequired"));
  const auto call_both = [&] {
    handler.handle("list_comparisons", Json::object(), answers.reply());
    handler.handle("pilot_ping", Json::object(), answers.reply());
    background.run_all();
  };
  // No account exists yet, so both commands are refused with the same key and neither runs.
  call_both();
  EXPECT_TRUE(recorder.ran.empty());
  EXPECT_EQ(answers.received, (std::vector<Answer>{login_required, login_required}));

  // Both commands run after this, so the test relies on create_account leaving the new account
  // signed in.
  ASSERT_TRUE(states.store().create_account("Dana", "dana", "correct horse battery"));
  answers.received.clear();
  call_both();
  EXPECT_EQ(recorder.ran, (std::vector<std::string>{"list_comparisons", "pilot_ping"}));
  EXPECT_EQ(answers.received, (std::vector<Answer>{Answer(Json(nullptr)), Answer(Json(nullptr))}));

  // A sign-out between the call and its background run is seen by the run.
  recorder.ran.clear();
  answers.received.clear();
  // The sign-in check is repeated when the background work runs. pilot_ping is queued while signed
  // in, the logout follows, and the run then refuses it without running the command.
  handler.handle("pilot_ping", Json::object(), answers.reply());
  ASSERT_TRUE(states.store().logout());
  background.run_all();
  EXPECT_TRUE(recorder.ran.empty());
  EXPECT_EQ(answers.received, (std::vector<Answer>{login_required}));
}

// Both commands throw, one on the calling thread and one on the runner. Each answer carries
// "error.storage" only, never the exception's message.
TEST_F(DispatchTest, AFaultInsideACommandBecomesAnErrorKeyAndNothingElse) {
  ready();
  handler.handle("faulty", Json::object(), answers.reply());
  handler.handle("faulty_background", Json::object(), answers.reply());
  background.run_all();
  ASSERT_EQ(answers.received.size(), 2u);
  for (const Answer& answer : answers.received) {
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error(), "error.storage");
  }
  // The handler keeps working after a fault.
  handler.handle("desktop_state", Json::object(), answers.reply());
  EXPECT_TRUE(answers.received.back().has_value());
}

// A command that writes its answer's JSON text itself has the text sent as it
// is; any other command's string result is a string, whatever it holds.
TEST_F(DispatchTest, OnlyACommandThatWritesItsOwnJsonTextIsSentAsThatText) {
  // answers_json_text is passed as the sixth field of Command below.
  struct Case {
    bool answers_json_text;
    Result<Json> result;
    bool sent_as_text;
  };
  // A flagged command returning a string is sent as text. The same string from an unflagged
  // command is not. A flagged array is not text, and a flagged failure stays a failure.
  const std::vector<Case> cases = {
      {true, Json("[{\"id\":\"c-1\"}]"), true},
      {false, Json("[{\"id\":\"c-1\"}]"), false},
      {true, Json::array(), false},
      {true, failure("error.storage"), false},
  };
  // run_guarded is called directly, with no handler, no set-up and no queue.
  CommandContext context = states.context();
  for (const Case& each : cases) {
    // The trace shows either the result's JSON or the failure key.
    SCOPED_TRACE(each.result ? each.result->dump() : each.result.error().key);
    Command command{"listing",
                    {},
                    Runs::immediate,
                    SignIn::not_needed,
                    [&](CommandContext&, const Json&) { return each.result; },
                    each.answers_json_text};
    const Answer answer = run_guarded(command, context, Json::object());
    EXPECT_EQ(answer.json_text, each.sent_as_text);
    EXPECT_EQ(answer.has_value(), each.result.has_value());
  }
}

}  // namespace
}  // namespace tendrix
