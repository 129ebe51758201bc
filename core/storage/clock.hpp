#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace tendrix::storage {

// The two clocks the store reads. Tests replace them so that nothing sleeps.
struct Clocks {
  // Monotonic time, for the sign-in throttle.
  std::function<std::chrono::steady_clock::time_point()> monotonic;
  // Whole seconds since 1970-01-01 00:00 UTC for rows written; never negative.
  std::function<std::int64_t()> unix_seconds;

  static Clocks system();
};

}  // namespace tendrix::storage
