#include <mutex>
#include <optional>

#include "app/command.hpp"
#include "base/try.hpp"
#include "updates/updates.hpp"

namespace tendrix {

namespace {

// The update found by the last check, kept until the next check or until
// the page releases it; the page names it by its version when installing.
class FoundUpdate {
 public:
  void keep(std::optional<updates::Update> update) {
    std::lock_guard lock(mutex_);
    update_ = std::move(update);
  }
  std::optional<updates::Update> with_version(const std::string& version) const {
    std::lock_guard lock(mutex_);
    if (update_ && update_->version == version) return update_;
    return std::nullopt;
  }
  void release(const std::string& version) {
    std::lock_guard lock(mutex_);
    if (update_ && update_->version == version) update_.reset();
  }

 private:
  mutable std::mutex mutex_;
  std::optional<updates::Update> update_;
};

FoundUpdate& found_update() {
  static FoundUpdate found;
  return found;
}

}  // namespace

void add_update_commands(CommandTable& table) {
  // Whether the package manager updates this installation, so that the page
  // says so instead of offering to install: {packageManaged}.
  table.push_back({"update_installation",
                   {},
                   Runs::immediate,
                   SignIn::not_needed,
                   [](CommandContext&, const Json&) -> Result<Json> {
                     return Json{{"packageManaged", updates::built_in_configuration().package_managed}};
                   }});
  // Answers null when nothing newer is offered, else {version, notes}.
  table.push_back(
      {"update_check", {}, Runs::background, SignIn::not_needed, [](CommandContext&, const Json&) -> Result<Json> {
         found_update().keep(std::nullopt);
         auto found = TRY(updates::check(updates::built_in_configuration()));
         found_update().keep(found);
         if (!found) return Json(nullptr);
         return Json{{"version", found->version}, {"notes", found->notes}};
       }});
  // Downloads, verifies and installs the update the last check found; the
  // new program runs from the next start.
  table.push_back({"update_install",
                   {{"version", ArgumentType::string}},
                   Runs::background,
                   SignIn::not_needed,
                   [](CommandContext&, const Json& arguments) -> Result<Json> {
                     auto update = found_update().with_version(arguments.at("version").get<std::string>());
                     if (!update) return failure(updates::keys::none);
                     TRY(updates::install(updates::built_in_configuration(), *update));
                     found_update().release(update->version);
                     return Json(nullptr);
                   }});
  table.push_back({"update_close",
                   {{"version", ArgumentType::string}},
                   Runs::immediate,
                   SignIn::not_needed,
                   [](CommandContext&, const Json& arguments) -> Result<Json> {
                     found_update().release(arguments.at("version").get<std::string>());
                     return Json(nullptr);
                   }});
}

}  // namespace tendrix
