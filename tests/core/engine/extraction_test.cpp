// extract_quote against the stand-in server: every way its answer can fail.
#include "engine/extraction.hpp"

#include <csignal>
#include <cstdlib>
#include <map>

#include "app/dispatch.hpp"
#include "stand_in_server.hpp"
#include "storage/store.hpp"

namespace tendrix::engine {
namespace {

using namespace testing;

struct AnswerCase {
  const char* name;
  std::map<std::string, std::string> behaviour;
  std::string expected;  // an error key, or "object"
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class EngineExtractionAnswer : public StandInServer, public ::testing::WithParamInterface<AnswerCase> {};

// Every setting is applied before the Engine is built, so the server it starts already carries
// them.
TEST_P(EngineExtractionAnswer, MapsTheServersAnswer) {
  for (const auto& [name, value] : GetParam().behaviour) behave(name, value);
  Engine engine(quick);
  const auto fields = extract(engine, folder, sample_quote());
  EXPECT_EQ(fields ? "object" : fields.error().key, GetParam().expected);
  // A failed extraction leaves the server running for the next one.
  const pid_t server = events("start").at(0)["pid"];
  EXPECT_FALSE(ended(server));
}

// A 262144-byte body is read while 262145 bytes is refused, so the limit is inclusive. A status
// 500 maps to error.engineResponse even when its body is over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineExtractionAnswer,
    ::testing::Values(AnswerCase{"status_500", {{"ANSWER", "status-500"}}, "error.engineResponse"},
                      AnswerCase{"body_not_json", {{"ANSWER", "not-json"}}, "error.engineResponse"},
                      AnswerCase{"content_array", {{"ANSWER", "content-array"}}, "error.engineResponse"},
                      AnswerCase{"content_string", {{"ANSWER", "content-string"}}, "error.engineResponse"},
                      AnswerCase{"content_number", {{"ANSWER", "content-number"}}, "error.engineResponse"},
                      AnswerCase{"content_not_text", {{"ANSWER", "content-not-text"}}, "error.engineResponse"},
                      AnswerCase{"length_with_valid_object", {{"ANSWER", "length"}}, "error.engineIncomplete"},
                      AnswerCase{"body_of_exactly_the_limit", {{"BODY_BYTES", "262144"}}, "object"},
                      AnswerCase{"body_one_byte_over_the_limit", {{"BODY_BYTES", "262145"}}, "error.engineResponse"},
                      AnswerCase{"status_500_with_a_large_body",
                                 {{"ANSWER", "status-500"}, {"BODY_BYTES", "300000"}},
                                 "error.engineResponse"}),
    [](const auto& info) { return std::string(info.param.name); });

class EngineExtraction : public StandInServer {};

// The content's members come back in the order the server sent them, at every level, not sorted.
TEST_F(EngineExtraction, ContentObjectIsReturnedWithItsMemberOrderAndValues) {
  behave("ANSWER", "fixed");
  behave("CONTENT", R"({"zeta": 1, "alpha": [true, null], "quote_number": "Q-1", "nested": {"b": 2, "a": 1}})");
  Engine engine(quick);
  const auto fields = extract(engine, folder, sample_quote());
  ASSERT_TRUE(fields) << fields.error().key;
  EXPECT_EQ(fields->dump(), R"({"zeta":1,"alpha":[true,null],"quote_number":"Q-1","nested":{"b":2,"a":1}})");
}

// A refused connection is reported as error.engineTimeout, not as error.engineResponse.
TEST_F(EngineExtraction, RefusedConnectionIsATimeout) {
  behave("ANSWER", "refuse");
  Engine engine(quick);
  const auto fields = extract(engine, folder, sample_quote());
  ASSERT_FALSE(fields);
  EXPECT_EQ(fields.error().key, "error.engineTimeout");
}

// With a 300 ms request timeout against a 5000 ms delay, the request gives up first, and the
// server stays running for later requests.
TEST_F(EngineExtraction, NoAnswerWithinTheRequestTimeOutIsATimeoutAndKeepsTheServer) {
  behave("ANSWER_DELAY_MS", "5000");
  Engine engine({.startup_budget = 5s, .poll_interval = 20ms, .readiness_timeout = 2s, .request_timeout = 300ms});
  const auto fields = extract(engine, folder, sample_quote());
  ASSERT_FALSE(fields);
  EXPECT_EQ(fields.error().key, "error.engineTimeout");
  EXPECT_FALSE(ended(events("start").at(0)["pid"].get<pid_t>()));
}

// Padded with spaces, 19 letters trim to 19 bytes and are refused before any "start" event is
// recorded.
TEST_F(EngineExtraction, WrongTextIsRefusedBeforeAnyServerStarts) {
  Engine engine(quick);
  const auto fields = extract(engine, folder, "   " + std::string(19, 'x') + "   ");
  ASSERT_FALSE(fields);
  EXPECT_EQ(fields.error().key, "error.textLength");
  EXPECT_TRUE(events("start").empty());
}

TEST_F(EngineExtraction, TheCommandChecksSignInBeforeAnyServerStarts) {
  auto store = storage::Store::open(folder.parent_path() / "data");
  ASSERT_TRUE(store) << store.error().key;
  Engine engine(quick);
  // The runner calls the work at once and replies on the same thread, so each handle call has
  // answered by the time it returns.
  CommandHandler handler(command_table(), [](std::function<Answer()> work, Reply reply) { reply(work()); });
  handler.finish_setup(CommandContext{**store, engine, folder});
  const auto extract_by_command = [&](const std::string& text) {
    // This placeholder remains if the handler never replies, and it would then fail the
    // comparisons below.
    Answer received = std::unexpected(std::string("no answer"));
    handler.handle("extract_quote", tendrix::Json{{"text", text}},
                   [&](Answer answer) { received = std::move(answer); });
    return received;
  };
  // The valid text and the short one both get error.loginRequired, so the sign-in check comes
  // before the text check.
  for (const std::string& text : {sample_quote(), std::string("short")}) {
    EXPECT_EQ(extract_by_command(text), Answer(std::unexpected(std::string("error.loginRequired"))));
  }
  EXPECT_TRUE(events("start").empty());

  ASSERT_TRUE((*store)->create_account("Dana Buyer", "dana", "a long enough password"));
  // Creating the account may or may not sign the user in, so the test logs in only when no user is
  // required to be present yet.
  if (!(*store)->require_user()) {
    ASSERT_TRUE((*store)->login("dana", "a long enough password"));
  }
  const Answer fields = extract_by_command(sample_quote());
  ASSERT_TRUE(fields) << fields.error();
  EXPECT_EQ((*fields)["quote_number"], "Q-2026-0142");
}

}  // namespace
}  // namespace tendrix::engine
