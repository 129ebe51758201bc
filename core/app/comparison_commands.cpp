/*
 * Adds the commands over the signed-in user's comparisons. Only saving runs at once; every reading
 * command runs in the background. Each answers with the store's result or its error key, and the
 * summaries command hands back the store's JSON text as it was written.
 */
#include "app/command.hpp"
#include "base/try.hpp"
#include "storage/store.hpp"

namespace tendrix {

// Every comparison command works on the signed-in user's data: each first
// asks for the user, and the store asks again under its own lock order.
void add_comparison_commands(CommandTable& table) {
  table.push_back(
      {"save_comparison",
       {{"data", ArgumentType::object}},
       Runs::immediate,
       SignIn::required,
       [](CommandContext& context, const Json& arguments) -> Result<Json> {
         // The values in force come with every save of a corrected comparison.
         const auto offers = arguments.find("offers");
         // The "offers" argument is optional and not type-checked. When it is absent, a null Json
         // reaches the store; any store error returns at once through TRY.
         TRY(context.store.save_comparison(arguments.at("data"), offers == arguments.end() ? Json() : *offers));
         return Json(nullptr);
       }});
  table.push_back(
      {"list_comparisons",
       {},
       Runs::background,
       SignIn::required,
       [](CommandContext& context, const Json&) -> Result<Json> { return context.store.list_comparisons(); }});
  // The store's text is wrapped as a JSON string. The trailing true marks the command as one that
  // answers with JSON text, and the handler sets the answer's json_text flag only when the result
  // really is a string.
  table.push_back({"comparison_summaries",
                   {},
                   Runs::background,
                   SignIn::required,
                   [](CommandContext& context, const Json&) -> Result<Json> {
                     return Json(TRY(context.store.comparison_summaries_text()));
                   },
                   true});
  table.push_back({"load_comparison",
                   {{"id", ArgumentType::string}},
                   Runs::background,
                   SignIn::required,
                   [](CommandContext& context, const Json& arguments) -> Result<Json> {
                     // The id is checked as a string by the shell before this runs, so get_ref
                     // passes it on without copying.
                     return context.store.load_comparison(arguments.at("id").get_ref<const std::string&>());
                   }});
  table.push_back({"comparison_revisions",
                   {{"id", ArgumentType::string}},
                   Runs::background,
                   SignIn::required,
                   [](CommandContext& context, const Json& arguments) -> Result<Json> {
                     return context.store.comparison_revisions(arguments.at("id").get_ref<const std::string&>());
                   }});
  // The supplier history takes no arguments and is read in the background, like the other reading
  // commands.
  table.push_back(
      {"supplier_history",
       {},
       Runs::background,
       SignIn::required,
       [](CommandContext& context, const Json&) -> Result<Json> { return context.store.supplier_history(); }});
}

}  // namespace tendrix
