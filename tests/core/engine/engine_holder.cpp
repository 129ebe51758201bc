// A program that starts the model server from a short-lived thread, says
// "ready" and then waits to be killed: the test kills it with SIGKILL and
// checks that the server goes with it.
#include <unistd.h>

#include <cstdio>
#include <thread>

#include "engine/engine.hpp"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  using namespace std::chrono_literals;
  tendrix::engine::Engine engine(
      {.startup_budget = 5s, .poll_interval = 20ms, .readiness_timeout = 2s, .request_timeout = 240s});
  bool ready = false;
  std::thread([&] { ready = engine.acquire(argv[1]).has_value(); }).join();
  if (!ready) return 1;
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  for (;;) pause();
}
