#pragma once

#include <deque>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/command.hpp"

namespace tendrix {

// What the page receives for one call: a JSON result, or one error string
// (an error key).
struct Answer : std::expected<Json, std::string> {
  using std::expected<Json, std::string>::expected;
  // The result is a JSON string holding the answer's own JSON text, written by a
  // command that answers with a long text it has put together itself.
  bool json_text = false;

  friend bool operator==(const Answer& left, const Answer& right) {
    using Plain = std::expected<Json, std::string>;
    return static_cast<const Plain&>(left) == static_cast<const Plain&>(right);
  }
};

using Reply = std::function<void(Answer)>;

// Runs `work` on a worker thread and hands its answer to `reply` on the main
// thread.
using BackgroundRunner = std::function<void(std::function<Answer()> work, Reply reply)>;

// The key of the shell's own refusal of a call (an unknown command, or an
// argument missing or of another type), or nothing when the call may run.
std::optional<std::string> refusal(const Command* command, const Json& arguments);

// Runs one command and turns anything that escapes it into an error key, so
// that no exception or system text crosses the command boundary.
Answer run_guarded(const Command& command, CommandContext& context, const Json& arguments);

// Routes calls from the page to the command table. Lives on the main thread.
// Calls that arrive before set-up has finished wait, in arrival order, and
// are handled as soon as `finish_setup` provides the shared states.
class CommandHandler {
 public:
  CommandHandler(CommandTable table, BackgroundRunner run_in_background);

  void handle(std::string name, Json arguments, Reply reply);

  void finish_setup(CommandContext context);

  bool ready() const { return context_.has_value(); }

 private:
  struct Call {
    std::string name;
    Json arguments;
    Reply reply;
  };

  void dispatch(Call call);

  CommandTable table_;
  std::unordered_map<std::string, const Command*> by_name_;
  BackgroundRunner run_in_background_;
  std::optional<CommandContext> context_;
  std::deque<Call> waiting_;
};

}  // namespace tendrix
