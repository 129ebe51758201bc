#include <cstdio>
#include <memory>
#include <string_view>

#include "app/command.hpp"
#include "app/dispatch.hpp"
#include "engine/engine.hpp"
#include "shell/application.hpp"
#include "shell/background.hpp"
#include "shell/platform/folders.hpp"
#include "storage/store.hpp"

namespace {

constexpr std::string_view usage = "usage: tendrix [--automation]\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace tendrix;

  // The program's own flags, read before GApplication, which refuses
  // options it does not know.
  shell::ShellOptions options;
  for (int index = 1; index < argc; ++index) {
    std::string_view argument(argv[index]);
    if (argument == "--automation") {
      options.automation = true;
    } else {
      std::fputs(usage.data(), stderr);
      return 2;
    }
  }

  Result<std::filesystem::path> data_folder = platform::data_folder();
  if (data_folder) options.web_data_folder = *data_folder;

  // Both shared states live until the process ends.
  engine::Engine engine;
  std::unique_ptr<storage::Store> store;
  CommandHandler handler(command_table(), shell::run_in_background);

  shell::ShellHooks hooks;
  hooks.set_up = [&]() -> Result<CommandContext> {
    if (!data_folder) return std::unexpected(data_folder.error());
    Result<std::unique_ptr<storage::Store>> opened = storage::Store::open(*data_folder);
    if (!opened) return std::unexpected(opened.error());
    store = std::move(*opened);
    return CommandContext{*store, engine, platform::resource_folder().value_or(std::filesystem::path())};
  };
  hooks.on_exit = [&] { engine.stop(); };

  return shell::run_shell(options, handler, hooks);
}
