#pragma once

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/command.hpp"
#include "engine/engine.hpp"
#include "storage/store.hpp"
#include "temporary_folder.hpp"

namespace tendrix::testing {

// The program's two shared states on a data folder of their own, with a
// sign-in clock that stands still unless a test moves it.
class SharedStates {
 public:
  SharedStates() {
    storage::Clocks clocks{[this] { return now_; }, [] { return std::int64_t{1'800'000'000}; }};
    auto opened = storage::Store::open(folder_ / "com.tendrix.desktop", clocks);
    if (!opened) throw std::runtime_error("the store did not open: " + opened.error().key);
    store_ = std::move(*opened);
  }
  ~SharedStates() { store_.reset(); }

  CommandContext context() { return CommandContext{*store_, engine_, folder_ / "resources"}; }
  storage::Store& store() { return *store_; }
  void advance(std::chrono::seconds by) { now_ += by; }

 private:
  TemporaryFolder temporary_folder_{"app"};
  std::filesystem::path folder_ = temporary_folder_.path();
  std::chrono::steady_clock::time_point now_{std::chrono::hours(1000)};
  std::unique_ptr<storage::Store> store_;
  engine::Engine engine_;
};

}  // namespace tendrix::testing
