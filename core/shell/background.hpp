#pragma once

#include <chrono>

#include "app/dispatch.hpp"

namespace tendrix::shell {

// Runs the work on GLib's worker threads and calls the reply from the main
// loop once the work is done.
void run_in_background(std::function<Answer()> work, Reply reply);

// Waits at most `limit` for the work started by run_in_background to end.
// True when none runs any more; then nothing on a worker thread touches the
// shared states, and they may be destroyed.
bool background_work_ended(std::chrono::milliseconds limit);

}  // namespace tendrix::shell
