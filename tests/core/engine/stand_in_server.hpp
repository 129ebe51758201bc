#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "temporary_folder.hpp"

namespace tendrix::engine::testing {

using namespace std::chrono_literals;

// Fast timing for tests: the program itself keeps 90 s and 250 ms.
inline constexpr Timing quick{
    .startup_budget = 5s, .poll_interval = 20ms, .readiness_timeout = 2s, .request_timeout = 240s};

// A resource folder holding the stand-in server as runtime/llama-server and
// an empty workspace.gguf, a record file the stand-in appends to, and the
// environment variables that choose its behaviour (cleared afterwards).
class StandInServer : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets TENDRIX_MODEL_SERVER_<name> for servers started from now on.
  void behave(const std::string& name, const std::string& value);

  // The recorded events of one kind ("start", "request", "refused"...).
  std::vector<nlohmann::json> events(const std::string& kind) const;
  std::vector<nlohmann::json> requests(const std::string& path) const;

  std::optional<::tendrix::testing::TemporaryFolder> scratch;
  std::filesystem::path folder;  // the "resources" folder
  std::filesystem::path record_file;
  std::filesystem::path search_folder;  // the only folder on PATH, empty
  std::optional<std::string> saved_path;
  std::vector<std::string> set_names;
};

// True once the process has ended (reaped, or a zombie nobody reaps).
bool ended(pid_t process);

// Waits up to `limit` for `ended`.
bool ends_within(pid_t process, std::chrono::milliseconds limit);

// A document text with labelled lines, as a quote PDF gives it.
std::string sample_quote();

}  // namespace tendrix::engine::testing
