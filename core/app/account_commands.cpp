/*
 * Adds the account commands to the table. Each runs at once and needs no sign-in. Each passes its
 * string arguments to the store and answers null on success or the store's error key on failure.
 */
#include "app/command.hpp"
#include "storage/store.hpp"

namespace tendrix {
void add_account_commands(CommandTable& table) {
  table.push_back(
      {"create_account",
       {{"name", ArgumentType::string}, {"username", ArgumentType::string}, {"password", ArgumentType::string}},
       Runs::immediate,
       SignIn::not_needed,
       [](CommandContext& context, const Json& arguments) {
         // The shell checks the arguments before run is called, so they are present strings, and
         // get_ref reads them without copying.
         return null_when_done(context.store.create_account(arguments.at("name").get_ref<const std::string&>(),
                                                            arguments.at("username").get_ref<const std::string&>(),
                                                            arguments.at("password").get_ref<const std::string&>()));
       }});
  table.push_back({"login",
                   {{"username", ArgumentType::string}, {"password", ArgumentType::string}},
                   Runs::immediate,
                   SignIn::not_needed,
                   [](CommandContext& context, const Json& arguments) {
                     return null_when_done(context.store.login(arguments.at("username").get_ref<const std::string&>(),
                                                               arguments.at("password").get_ref<const std::string&>()));
                   }});
  // The logout command declares no arguments and needs no sign-in, so it is accepted even while
  // nobody is signed in.
  table.push_back({"logout", {}, Runs::immediate, SignIn::not_needed, [](CommandContext& context, const Json&) {
                     return null_when_done(context.store.logout());
                   }});
}

}  // namespace tendrix
