#include "app/command.hpp"
#include "engine/engine_status.hpp"
#include "engine/extraction.hpp"
#include "engine/server_files.hpp"
#include "storage/model_preference.hpp"
#include "storage/store.hpp"

namespace tendrix {

void add_engine_commands(CommandTable& table) {
  // Runs in the background: the first call may wait up to 90 s for the
  // model server to load, and every call up to 240 s for its answer.
  table.push_back({"extract_quote",
                   {{"text", ArgumentType::string}},
                   Runs::background,
                   SignIn::required,
                   [](CommandContext& context, const Json& arguments) {
                     return engine::extract_quote(context.store, context.engine, context.resource_folder,
                                                  arguments.at("text").get_ref<const std::string&>());
                   }});
  // Looks at files only; it starts nothing.
  table.push_back({"engine_status",
                   {},
                   Runs::immediate,
                   SignIn::required,
                   [](CommandContext& context, const Json&) -> Result<Json> {
                     return engine::engine_status(context.resource_folder, storage::chosen_model(context.store),
                                                  engine::environment_search_path());
                   }});
}

}  // namespace tendrix
