#pragma once

#include <atomic>
#include <mutex>
#include <type_traits>
#include <utility>

#include "base/error.hpp"

namespace tendrix::storage {

// A mutex that remembers when a holder ended abnormally. An exception that
// escapes while the lock is held marks it broken for the rest of the process;
// every later holder is refused with "error.storage" and runs nothing. The
// exception itself travels on, so that each enclosing lock is marked too.
class BrokenLock {
 public:
  template <class F>
  auto hold(F&& work) -> std::invoke_result_t<F> {
    using Outcome = std::invoke_result_t<F>;
    std::unique_lock guard(mutex_);
    if (broken_.load()) return Outcome(failure(error_keys::storage));
    try {
      return std::forward<F>(work)();
    } catch (...) {
      broken_.store(true);
      throw;
    }
  }

  bool broken() const { return broken_.load(); }

 private:
  std::mutex mutex_;
  std::atomic<bool> broken_{false};
};

// Runs an operation that takes one or more locks and turns an escaping
// exception into "error.storage": nothing thrown leaves the store.
template <class F>
auto contained(F&& work) -> std::invoke_result_t<F> {
  using Outcome = std::invoke_result_t<F>;
  try {
    return std::forward<F>(work)();
  } catch (...) {
    return Outcome(failure(error_keys::storage));
  }
}

}  // namespace tendrix::storage
