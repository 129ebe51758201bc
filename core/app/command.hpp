#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/error.hpp"

namespace tendrix {

namespace storage {
class Store;
}
namespace engine {
class Engine;
}

using Json = nlohmann::ordered_json;

// What a command receives besides its arguments: the shared states and the
// folder of files installed beside the program.
struct CommandContext {
  storage::Store& store;
  engine::Engine& engine;
  std::filesystem::path resource_folder;
};

enum class Runs { immediate, background };

// Whether a command needs a signed-in user. The handler checks it before the
// command runs and answers "error.loginRequired" otherwise. The store asks
// again where it needs the user's id (the comparisons belong to one user),
// and a user who signs out while a background command waits is refused there.
enum class SignIn { required, not_needed };

enum class ArgumentType { string, boolean, object, any };

struct Argument {
  std::string name;
  ArgumentType type;
};

// One entry of the command table. The shell checks the declared arguments
// and the sign-in before `run` is called, so `run` may rely on both.
struct Command {
  std::string name;
  std::vector<Argument> arguments;
  Runs runs;
  SignIn sign_in;
  std::function<Result<Json>(CommandContext&, const Json& arguments)> run;
  // `run` returns the answer's JSON text as a string rather than a value, sparing a
  // long answer from being taken apart and written again.
  bool answers_json_text = false;
};

using CommandTable = std::vector<Command>;

// The answer of a command that only does something: null once it is done.
inline Result<Json> null_when_done(Result<void> outcome) {
  if (!outcome) return std::unexpected(std::move(outcome.error()));
  return Json(nullptr);
}

// Each subsystem adds its commands; the table is assembled once at start.
void add_account_commands(CommandTable& table);
void add_settings_commands(CommandTable& table);
void add_comparison_commands(CommandTable& table);
void add_engine_commands(CommandTable& table);
void add_pilot_commands(CommandTable& table);
void add_update_commands(CommandTable& table);
void add_export_commands(CommandTable& table);
void add_launch_commands(CommandTable& table);
void add_recognition_commands(CommandTable& table);
void add_model_commands(CommandTable& table);

CommandTable command_table();

}  // namespace tendrix
