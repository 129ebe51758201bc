// The core library's entry: the program's second stage, loaded by its first
// once the window shows the splash. It runs the command table, the database
// and the web view in the window it is handed.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/command.hpp"
#include "app/dispatch.hpp"
#include "app/launch_files.hpp"
#include "engine/engine.hpp"
#include "platform/diagnostic_log.hpp"
#include "platform/folders.hpp"
#include "shell/application.hpp"
#include "shell/background.hpp"
#include "shell/core_identity.hpp"
#include "shell/handover.hpp"
#include "storage/store.hpp"

extern "C" __attribute__((visibility("default"))) const char* tendrix_core_identity() {
  return tendrix::shell::core_identity().c_str();
}

extern "C" __attribute__((visibility("default"))) int tendrix_core_run(const tendrix::shell::Handover* handover) {
  using namespace tendrix;

  shell::ShellOptions options;
  options.automation = handover->automation;
  std::vector<std::filesystem::path> quotes(handover->quotes, handover->quotes + handover->quote_count);
  keep_launch_files(std::move(quotes));

  Result<std::filesystem::path> data_folder = platform::data_folder();
  if (data_folder) options.web_data_folder = *data_folder;

  // Both shared states live until the process ends. Background commands
  // hold references to them and to the command table.
  auto engine = std::make_unique<tendrix::engine::Engine>();
  std::unique_ptr<storage::Store> store;
  auto handler = std::make_unique<CommandHandler>(command_table(), shell::run_in_background);

  shell::ShellHooks hooks;
  hooks.set_up = [&]() -> Result<CommandContext> {
    if (!data_folder) return std::unexpected(data_folder.error());
    Result<std::unique_ptr<storage::Store>> opened = storage::Store::open(*data_folder);
    if (!opened) {
      // A failed start leaves the data folder as it was, so its cause goes
      // to the terminal rather than into the log.
      if (!opened.error().detail.empty()) std::fprintf(stderr, "%s\n", opened.error().detail.c_str());
      return std::unexpected(opened.error());
    }
    store = std::move(*opened);
    platform::start_diagnostic_log(*data_folder / "tendrix.log");
    return CommandContext{*store, *engine, platform::resource_folder().value_or(std::filesystem::path())};
  };
  // Stopping the server ends a running extraction at once with its error.
  hooks.on_exit = [&] { engine->shut_down(); };

  const int status = shell::run_shell(options, *handover, *handler, hooks);

  if (!shell::background_work_ended(std::chrono::seconds(2))) {
    // A request still runs on a worker thread (a slow pilot service, an
    // update download) and holds the shared states: end the process without
    // destroying them under it. The database stays consistent; SQLite's
    // journal covers a write cut short.
    platform::log_event("closed with background work still running");
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
