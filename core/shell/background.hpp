#pragma once

#include "app/dispatch.hpp"

namespace tendrix::shell {

// Runs the work on GLib's worker threads and calls the reply from the main
// loop once the work is done.
void run_in_background(std::function<Answer()> work, Reply reply);

}  // namespace tendrix::shell
