/*
 * Registers the settings commands, each handing its work to the store and answering what the store
 * returns. desktop_state and set_preference need no sign-in; the store decides for each key of
 * set_preference whether one is needed. Calls that produce no value are turned into an answer
 * through null_when_done.
 */
#include "app/command.hpp"
#include "storage/store.hpp"

namespace tendrix {
void add_settings_commands(CommandTable& table) {
  table.push_back({"desktop_state", {}, Runs::immediate, SignIn::not_needed, [](CommandContext& context, const Json&) {
                     return context.store.desktop_state();
                   }});
  // Signing in is required for every key but "language"; the store checks it.
  table.push_back({"set_preference",
                   {{"key", ArgumentType::string}, {"value", ArgumentType::any}},
                   Runs::immediate,
                   SignIn::not_needed,
                   [](CommandContext& context, const Json& arguments) {
                     // The value may be any JSON type; checking it against the key is left to the
                     // store.
                     return null_when_done(context.store.set_preference(
                         arguments.at("key").get_ref<const std::string&>(), arguments.at("value")));
                   }});
  table.push_back({"finish_onboarding",
                   {},
                   Runs::immediate,
                   SignIn::required,
                   [](CommandContext& context, const Json&) -> Result<Json> {
                     // Needs sign-in before the store is asked.
                     return null_when_done(context.store.finish_onboarding());
                   }});
  table.push_back({"open_data_folder",
                   {},
                   Runs::immediate,
                   SignIn::required,
                   [](CommandContext& context, const Json&) -> Result<Json> {
                     return null_when_done(context.store.open_data_folder());
                   }});
}

}  // namespace tendrix
