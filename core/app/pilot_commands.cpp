/*
 * Registers the pilot programme's commands, each a thin bridge to a function of the pilot
 * namespace. Every call builds a fresh system environment from the resource folder and hands it,
 * with the store, to that function. The commands that produce no value answer null through
 * nothing, while pilot_state returns the pilot code's own JSON. Only pilot_state runs immediately;
 * the other four run in the background, and all five need a signed-in user.
 */
#include "app/command.hpp"
#include "base/try.hpp"
#include "pilot/pilot.hpp"

namespace tendrix {

namespace {

// TRY returns the failure of outcome unchanged; only success becomes a null answer for the page.
Result<Json> nothing(Result<void> outcome) {
  TRY(std::move(outcome));
  return Json(nullptr);
}

}  // namespace

void add_pilot_commands(CommandTable& table) {
  table.push_back(
      {"pilot_state", {}, Runs::immediate, SignIn::required, [](CommandContext& context, const Json&) -> Result<Json> {
         // Already a Result of JSON, so it is passed through as it is.
         return pilot::pilot_state(context.store, pilot::system_environment(context.resource_folder));
       }});
  table.push_back({"pilot_consent",
                   {{"enabled", ArgumentType::boolean}},
                   Runs::background,
                   SignIn::required,
                   [](CommandContext& context, const Json& arguments) {
                     // The flag is read as a bool; the command's argument list declares enabled as
                     // boolean.
                     return nothing(pilot::pilot_consent(context.store,
                                                         pilot::system_environment(context.resource_folder),
                                                         arguments.at("enabled").get<bool>()));
                   }});
  table.push_back({"pilot_country_consent",
                   {{"enabled", ArgumentType::boolean}},
                   Runs::background,
                   SignIn::required,
                   [](CommandContext& context, const Json& arguments) {
                     return nothing(pilot::pilot_country_consent(context.store,
                                                                 pilot::system_environment(context.resource_folder),
                                                                 arguments.at("enabled").get<bool>()));
                   }});
  // Takes no arguments; only the store and the environment go to the pilot code.
  table.push_back({"pilot_ping", {}, Runs::background, SignIn::required, [](CommandContext& context, const Json&) {
                     return nothing(
                         pilot::pilot_ping(context.store, pilot::system_environment(context.resource_folder)));
                   }});
  // All three texts are declared as string arguments, so the page must send each of them, even the
  // email, on every call.
  table.push_back(
      {"pilot_feedback",
       {{"message", ArgumentType::string}, {"category", ArgumentType::string}, {"email", ArgumentType::string}},
       Runs::background,
       SignIn::required,
       [](CommandContext& context, const Json& arguments) {
         return nothing(pilot::pilot_feedback(context.store, pilot::system_environment(context.resource_folder),
                                              arguments.at("message").get<std::string>(),
                                              arguments.at("category").get<std::string>(),
                                              arguments.at("email").get<std::string>()));
       }});
}

}  // namespace tendrix
