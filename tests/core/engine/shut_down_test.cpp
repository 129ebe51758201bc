// Closing the program: the server is stopped, which ends the running
// extraction, and no extraction waiting behind it starts another.
#include <signal.h>

#include <thread>

#include "engine/extraction.hpp"
#include "stand_in_server.hpp"

namespace tendrix::engine {
namespace {

using namespace testing;

class EngineShutDown : public StandInServer {};

TEST_F(EngineShutDown, EndsTheRunningExtractionAndStartsNoServerAfterwards) {
  behave("ANSWER_DELAY_MS", "30000");
  Engine engine(quick);
  Result<Json> running;
  Result<Json> waiting;
  std::thread first([&] { running = extract(engine, folder, sample_quote()); });
  while (requests("/v1/chat/completions").empty()) std::this_thread::sleep_for(10ms);
  // Waits for the engine behind the running extraction.
  std::thread second([&] { waiting = extract(engine, folder, sample_quote()); });
  std::this_thread::sleep_for(100ms);

  engine.shut_down();
  first.join();
  second.join();
  const pid_t server = events("start").at(0)["pid"];
  EXPECT_EQ(kill(server, 0), -1);
  ASSERT_FALSE(running);
  EXPECT_EQ(running.error().key, "error.engineTimeout");
  ASSERT_FALSE(waiting);
  EXPECT_EQ(waiting.error().key, "error.engineStart");
  EXPECT_EQ(events("start").size(), 1u);

  // And the same for a call that comes after.
  const auto later = extract(engine, folder, sample_quote());
  ASSERT_FALSE(later);
  EXPECT_EQ(later.error().key, "error.engineStart");
  EXPECT_EQ(events("start").size(), 1u);
}

}  // namespace
}  // namespace tendrix::engine
