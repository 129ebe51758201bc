#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/dispatch.hpp"

namespace tendrix::shell {

struct ShellOptions {
  // Lets WebKitWebDriver drive the real window.
  bool automation = false;
  // Where the web view keeps its local storage; nothing is kept without one.
  std::optional<std::filesystem::path> web_data_folder;
};

// The application's part in the shell's life: the set-up step, run once on
// the main thread before the first command is handled, and the exit event.
struct ShellHooks {
  std::function<Result<CommandContext>()> set_up;
  std::function<void()> on_exit;
};

// Builds the window, runs set-up and the event loop until the window is
// closed. Returns the process's exit status; a failed start has been written
// to standard error.
int run_shell(const ShellOptions& options, CommandHandler& handler, const ShellHooks& hooks);

}  // namespace tendrix::shell
