// Figures for the extraction engine against the stand-in llama-server:
// the cost of a cold start (process start plus readiness polling at the
// program's own 250 ms interval), of a warm extraction, and of building a
// request and reading an answer of the largest sizes.
//
//   build/bench/engine_bench <folder holding the stand-in llama-server>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/extraction.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// The duration is converted to double milliseconds, so times under a millisecond keep their
// fraction instead of truncating to zero.
double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The vector is taken by value so that sorting leaves the caller's vector alone. With an even
// count it picks the upper middle: 10 values give index 5, the sixth smallest. It needs at least
// one value.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// This is the wall time of a single call on the steady clock, so adjustments to the system clock
// do not affect it.
template <class F>
double timed(F&& work) {
  const auto start = Clock::now();
  work();
  return milliseconds(Clock::now() - start);
}

// A fixed header is followed by a repeated line until the size is reached, then cut to exactly
// `characters`: 1000 gives a 1000-character text, usually ending mid-line.
std::string quote_text(std::size_t characters) {
  std::string text = "Supplier: Acme Fasteners GmbH\nQuote number: Q-1\nUnit price: EUR 0.42 / pcs\n";
  while (text.size() < characters) text += "Line item with a description of the goods and their grade.\n";
  text.resize(characters);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder holding the stand-in llama-server>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  // The process id in the name keeps parallel runs apart. The copied server and an empty model
  // file sit in the folder passed to every extract call.
  const fs::path resources = fs::temp_directory_path() / ("tendrix-engine-bench-" + std::to_string(getpid()));
  fs::create_directories(resources / "runtime");
  fs::copy_file(fs::path(argv[1]) / "llama-server", resources / "runtime" / "llama-server");
  std::ofstream(resources / "workspace.gguf").flush();
  // This is set before any Engine exists, so every server process started below inherits it.
  setenv("TENDRIX_MODEL_SERVER_ANSWER", "quote", 1);

  using namespace tendrix::engine;
  const std::string small = quote_text(1000);
  const std::string largest = quote_text(24000);

  std::vector<double> cold, cold_fast_poll, warm_small, warm_largest;
  for (int run = 0; run < 5; ++run) {
    // A fresh engine each run makes the first extraction pay the cold start; the 20 extractions
    // after it reuse the running server. This gives 5 cold and 50 warm samples of each size.
    Engine engine;  // the program's timing: 250 ms between readiness checks
    cold.push_back(timed([&] { (void)extract(engine, resources, small); }));
    for (int i = 0; i < 10; ++i) warm_small.push_back(timed([&] { (void)extract(engine, resources, small); }));
    for (int i = 0; i < 10; ++i) warm_largest.push_back(timed([&] { (void)extract(engine, resources, largest); }));
  }
  for (int run = 0; run < 5; ++run) {
    // This is the same work with 10 ms polling, so the difference from the cold figures is the
    // time spent waiting between readiness checks.
    Engine engine({.startup_budget = std::chrono::seconds(90), .poll_interval = std::chrono::milliseconds(10)});
    cold_fast_poll.push_back(timed([&] { (void)extract(engine, resources, small); }));
  }

  std::vector<double> body_build, answer_read;
  std::string answer = R"({"choices":[{"finish_reason":"stop","message":{"content":"{\"a\":\")";
  // The closing part appended below is 8 bytes, so the answer is exactly 262,144 bytes long.
  answer += std::string(262144 - answer.size() - 8, 'x');
  answer += R"(\"}"}}]})";
  // Both steps are timed alternately, 50 times each, with no server involved.
  for (int i = 0; i < 50; ++i) {
    body_build.push_back(timed([&] { (void)request_body(largest); }));
    answer_read.push_back(timed([&] { (void)read_answer(answer); }));
  }

  std::printf("engine: cold start and first extraction (250 ms polling)  median %8.2f ms\n", median(cold));
  std::printf("engine: cold start and first extraction (10 ms polling)   median %8.2f ms\n", median(cold_fast_poll));
  std::printf("engine: warm extraction, 1,000 characters                 median %8.2f ms\n", median(warm_small));
  std::printf("engine: warm extraction, 24,000 characters                median %8.2f ms\n", median(warm_largest));
  std::printf("engine: request body for 24,000 characters                median %8.3f ms\n", median(body_build));
  std::printf("engine: reading a 262,144-byte answer                     median %8.3f ms\n", median(answer_read));
  // A ratio above 1 is time lost to the 250 ms interval; for example, medians of 600 ms and 350 ms
  // give 1.71.
  std::printf("engine: polling share of a cold start                      ratio %8.2f\n",
              median(cold) / median(cold_fast_poll));
  fs::remove_all(resources);
  return 0;
}
