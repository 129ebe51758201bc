#include <cstdlib>
#include <future>
#include <thread>

#include "app/dispatch.hpp"
#include "engine/engine.hpp"
#include "pilot_fixture.hpp"

namespace tendrix::pilot {
namespace {

using testing::PilotTest;

// Pilot requests run in the background: a hanging service never holds up
// the commands the page sends meanwhile.
TEST_F(PilotTest, ImmediateCommandIsAnsweredWhileFeedbackHangs) {
  ::setenv("CURL_CA_BUNDLE", (testing::test_authority_folder() / "authority.pem").c_str(), 1);
  engine::Engine engine;
  std::vector<std::thread> workers;
  CommandHandler handler(command_table(), [&](std::function<Answer()> work, Reply reply) {
    workers.emplace_back([work = std::move(work), reply = std::move(reply)] { reply(work()); });
  });
  handler.finish_setup(CommandContext{*store_, engine, folder_ / "resources"});

  service_->hang(true);
  std::promise<Answer> feedback;
  handler.handle("pilot_feedback", Json{{"message", "The ranking helped a lot"}, {"category", "idea"}, {"email", ""}},
                 [&](Answer answer) { feedback.set_value(std::move(answer)); });
  while (service_->requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  std::optional<Answer> state;
  handler.handle("pilot_state", Json::object(), [&](Answer answer) { state = std::move(answer); });
  ASSERT_TRUE(state.has_value()) << "answered on the spot";
  ASSERT_TRUE(state->has_value()) << state->error();
  EXPECT_TRUE(state->value().at("configured").get<bool>());
  auto pending = feedback.get_future();
  EXPECT_EQ(pending.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);

  service_->hang(false);
  EXPECT_TRUE(pending.get().has_value());
  for (auto& worker : workers) worker.join();
  ::unsetenv("CURL_CA_BUNDLE");
}

}  // namespace
}  // namespace tendrix::pilot
