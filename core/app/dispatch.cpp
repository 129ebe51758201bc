#include "app/dispatch.hpp"

#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "base/error_keys.hpp"
#include "base/try.hpp"
#include "platform/diagnostic_log.hpp"
#include "storage/store.hpp"

namespace tendrix {

namespace {

bool has_type(const Json& value, ArgumentType type) {
  switch (type) {
    case ArgumentType::string:
      return value.is_string();
    case ArgumentType::boolean:
      return value.is_boolean();
    case ArgumentType::object:
      return value.is_object();
    case ArgumentType::any:
      return true;
  }
  return false;
}

// Store failures are the only ones a command cannot describe itself; an
// escaping fault is reported as one.
constexpr const char* internal_failure_key = error_keys::storage;

// The one place that checks sign-in: a command marked for it does not run
// while nobody is signed in.
Result<Json> run_signed_in(const Command& command, CommandContext& context, const Json& arguments) {
  if (command.sign_in == SignIn::required) TRY(context.store.require_user());
  return command.run(context, arguments);
}

}  // namespace

std::optional<std::string> refusal(const Command* command, const Json& arguments) {
  // Keys only: the caller's text (a name of any length, control characters
  // included) is never repeated back.
  if (!command) return std::string(error_keys::unknown_command);
  if (!arguments.is_object()) return std::string(error_keys::argument_type);
  for (const Argument& argument : command->arguments) {
    auto found = arguments.find(argument.name);
    if (found == arguments.end()) return std::string(error_keys::argument_missing);
    if (!has_type(*found, argument.type)) return std::string(error_keys::argument_type);
  }
  return std::nullopt;
}

Answer run_guarded(const Command& command, CommandContext& context, const Json& arguments) {
  // The log names the command, never its arguments: they may hold a
  // password or a quote.
  try {
    Result<Json> result = run_signed_in(command, context, arguments);
    if (result) {
      Answer answer(std::move(*result));
      answer.json_text = command.answers_json_text && answer->is_string();
      return answer;
    }
    platform::log_failure(command.name, result.error());
    return std::unexpected(std::move(result.error().key));
  } catch (const std::exception& exception) {
    // Only the kind: an exception's text may quote the input it failed on.
    platform::log_failure(command.name, Error{std::string(internal_failure_key), typeid(exception).name()});
  } catch (...) {
    platform::log_failure(command.name, Error{std::string(internal_failure_key), "an unknown exception"});
  }
  return std::unexpected(std::string(internal_failure_key));
}

CommandHandler::CommandHandler(CommandTable table, BackgroundRunner run_in_background)
    : table_(std::move(table)), run_in_background_(std::move(run_in_background)) {
  for (const Command& command : table_) by_name_.emplace(command.name, &command);
}

void CommandHandler::handle(std::string name, Json arguments, Reply reply) {
  // A command without arguments may arrive without an argument object.
  if (arguments.is_null()) arguments = Json::object();
  Call call{std::move(name), std::move(arguments), std::move(reply)};
  if (!context_) {
    waiting_.push_back(std::move(call));
    return;
  }
  dispatch(std::move(call));
}

void CommandHandler::finish_setup(CommandContext context) {
  context_.emplace(context);
  while (!waiting_.empty()) {
    Call next = std::move(waiting_.front());
    waiting_.pop_front();
    dispatch(std::move(next));
  }
}

void CommandHandler::dispatch(Call call) {
  auto found = by_name_.find(call.name);
  const Command* command = found == by_name_.end() ? nullptr : found->second;
  if (auto refused = refusal(command, call.arguments)) {
    call.reply(std::unexpected(std::move(*refused)));
    return;
  }
  if (command->runs == Runs::immediate) {
    call.reply(run_guarded(*command, *context_, call.arguments));
    return;
  }
  // The context's states live until the process ends; the copy only holds
  // references to them.
  run_in_background_(
      [command, context = *context_, arguments = std::move(call.arguments)]() mutable {
        return run_guarded(*command, context, arguments);
      },
      std::move(call.reply));
}

}  // namespace tendrix
