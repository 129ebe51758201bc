#include "app/command.hpp"
#include "engine/extraction.hpp"

namespace tendrix {

void add_engine_commands(CommandTable& table) {
  // Runs in the background: the first call may wait up to 90 s for the
  // model server to load, and every call up to 240 s for its answer.
  table.push_back({"extract_quote", {{"text", ArgumentType::string}}, Runs::background,
                   [](CommandContext& context, const Json& arguments) {
                     return engine::extract_quote(context.store, context.engine, context.resource_folder,
                                                  arguments.at("text").get_ref<const std::string&>());
                   }});
}

}  // namespace tendrix
