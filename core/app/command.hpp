#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/error.hpp"

namespace tendrix {

namespace storage { class Store; }
namespace engine { class Engine; }

using Json = nlohmann::ordered_json;

// What a command receives besides its arguments: the shared states and the
// folder of files installed beside the program.
struct CommandContext {
  storage::Store& store;
  engine::Engine& engine;
  std::filesystem::path resource_folder;
};

enum class Runs { immediate, background };

enum class ArgumentType { string, boolean, object, any };

struct Argument {
  std::string name;
  ArgumentType type;
};

// One entry of the command table. The shell checks the declared arguments
// before `run` is called, so `run` may read them without further checks.
struct Command {
  std::string name;
  std::vector<Argument> arguments;
  Runs runs;
  std::function<Result<Json>(CommandContext&, const Json& arguments)> run;
};

using CommandTable = std::vector<Command>;

// Each subsystem adds its commands; the table is assembled once at start.
void add_account_commands(CommandTable& table);
void add_settings_commands(CommandTable& table);
void add_comparison_commands(CommandTable& table);
void add_engine_commands(CommandTable& table);
void add_pilot_commands(CommandTable& table);
void add_update_commands(CommandTable& table);
void add_export_commands(CommandTable& table);

CommandTable command_table();

}  // namespace tendrix
