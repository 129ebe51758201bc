#pragma once

#include <chrono>
#include <thread>

#include "base/try.hpp"

namespace tendrix::storage {

inline constexpr std::chrono::milliseconds busy_timeout{5000};

template <class Body>
Result<void> write_transaction(sqlite3* connection, Body&& body) {
  const auto deadline = std::chrono::steady_clock::now() + busy_timeout;
  while (true) {
    Result<void> outcome = [&]() -> Result<void> {
      auto transaction = TRY(Transaction::begin(connection));
      TRY(body(transaction));
      return transaction.commit();
    }();
    // The failed attempt has been rolled back by now.
    if (outcome || outcome.error().key != error_keys::storage || !failed_on_busy_file() ||
        std::chrono::steady_clock::now() >= deadline)
      return outcome;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace tendrix::storage
