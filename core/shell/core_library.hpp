#pragma once

#include <expected>
#include <span>
#include <string>

#include "shell/handover.hpp"

namespace tendrix::shell {

// Loads the core library the program carries (its bytes, `library`) from an
// anonymous memory file sealed against change, binds everything in it, then
// checks that it was built with this program. Nothing is written to disk and
// nothing is looked up from the environment. Safe to call from a worker
// thread. Fails with a sentence for the terminal saying what is wrong.
std::expected<CoreRun, std::string> load_core_library(std::span<const unsigned char> library);

}  // namespace tendrix::shell
