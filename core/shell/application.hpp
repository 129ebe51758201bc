#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/dispatch.hpp"
#include "shell/handover.hpp"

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

// Takes over the handed window (shown, with the splash), runs set-up, puts
// the web view under the splash and runs the event loop until the window is
// closed. Returns the process's exit status; a failed start has been written
// to standard error.
int run_shell(const ShellOptions& options, const Handover& handover, CommandHandler& handler, const ShellHooks& hooks);

}  // namespace tendrix::shell
