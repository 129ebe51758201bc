#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "shell/handover.hpp"

namespace tendrix::shell {

inline constexpr char core_library_name[] = "libtendrix-core.so";

// Where the core library may be, in this order: beside the program (a build
// folder) and in ../lib/tendrix from the program's folder (an installed
// package, the program in .../bin). Only these fixed places, found from the
// program's own file, never from the environment.
std::filesystem::path core_library_beside(const std::filesystem::path& program);
std::filesystem::path core_library_installed(const std::filesystem::path& program);

// Loads the running program's core library and binds everything in it, then
// checks that it was built with this program. Safe to call from a worker
// thread. Fails with a sentence for the terminal saying what is wrong.
std::expected<CoreRun, std::string> load_core_library();

}  // namespace tendrix::shell
